#pragma once
// The runner's input timeline: one action per line, "STEP ACTION".
//   key down KEY | key up KEY   (a key position, through the bindings)
//   pad down INPUT | pad up INPUT   (a gamepad button or stick direction:
//                                    "a", "start", "dpleft", "leftx-")
//   call OBJECT.Component.Method [ARG]
//   set OBJECT.Component.field VALUE | set OBJECT.position X,Y
//   load SCENE
//   pointer down|move|up X Y [finger N]   (screen pixels, origin top-left;
//                                          without a finger it is the mouse)
//   tap OBJECT    (a name, #Tag or scene path) pointer down and up at the centre of a widget or of a
//                 world object as the camera shows it (what covers it gets it)
// '#' starts a comment. Actions of a step run before that step's tick.
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace kv {

struct TimelineAction {
    enum class Kind { KeyDown, KeyUp, PadDown, PadUp, Call, Set, Load, PointerDown, PointerMove, PointerUp, Tap };
    Kind kind;
    std::string target;  // key name, path, or scene
    std::string value;   // argument text (may be empty)
    float x = 0, y = 0;  // pointer actions
    int finger = -1;     // -1: the mouse
    int line = 0;
};

class InputTimeline {
public:
    /// Throws std::runtime_error naming the line on a malformed action.
    static InputTimeline Parse(std::istream& in, const std::string& fileName);
    const std::vector<TimelineAction>* At(int step) const;
    int LastStep() const { return actions_.empty() ? -1 : actions_.rbegin()->first; }

private:
    std::map<int, std::vector<TimelineAction>> actions_;
};

/// Applies one action to the current world. Returns an error text, or empty.
std::string ApplyAction(const TimelineAction& a);

}  // namespace kv
