#pragma once
// Turns held physical inputs into held actions. Several inputs may hold the
// same action (the A key and the left arrow both hold "a"); an action goes
// down with the first and up with the last, so letting go of one of them
// never cuts the other short. Named actions reach the sink as actions; the
// skill actions also press their on-screen button and "pause" toggles the
// pause board.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kv::input {

/// Where actions land: the key table, the on-screen buttons, the pause board.
class ActionSink {
public:
    virtual ~ActionSink() = default;
    virtual void KeyDown(std::string_view key) = 0;
    virtual void KeyUp(std::string_view key) = 0;
    /// The name after "button:".
    virtual void ButtonDown(std::string_view name) = 0;
    virtual void ButtonUp(std::string_view name) = 0;
    virtual void TogglePause() = 0;
    /// A named action ("jump", "shuriken", ...) went down or up.
    virtual void ActionDown(std::string_view /*name*/) {}
    virtual void ActionUp(std::string_view /*name*/) {}
};

/// The on-screen button of the gameplay controls a skill action presses
/// (so a key plays exactly like a tap): "btnFi" for "shuriken"; empty for
/// actions without one.
std::string_view SkillButton(std::string_view action);

class ActionRouter {
public:
    explicit ActionRouter(ActionSink& sink) : sink_(sink) {}

    /// The source (e.g. "key:left", "pad3:x") starts holding these actions.
    /// Holding a source that is already held does nothing (key repeat).
    void Hold(const std::string& source, const std::vector<std::string>& actions);
    /// Lets go of whatever the source holds.
    void Let(const std::string& source);
    /// Lets go of every source whose id starts with the prefix ("pad3:").
    void LetAllWithPrefix(std::string_view prefix);
    void LetAll();
    bool IsHeld(const std::string& source) const { return sources_.count(source) > 0; }
    /// How many sources hold the action now.
    int HoldCount(const std::string& action) const;

private:
    void Down(const std::string& action);
    void Up(const std::string& action);

    ActionSink& sink_;
    std::map<std::string, std::vector<std::string>, std::less<>> sources_;
    std::map<std::string, int, std::less<>> counts_;
};

}  // namespace kv::input
