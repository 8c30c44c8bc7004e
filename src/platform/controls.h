#pragma once
// The player's controls (which keys and pad inputs hold which action), for
// the controls screen: what is bound, rebinding by the next input pressed,
// the defaults back. Every change is written to the player's bindings file
// at once and takes effect at once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace kv::Controls {

enum class Device { Keyboard, Gamepad };

/// Whether the controls can be changed here (a front-end with bindings).
bool available();
/// What players see for the inputs bound to an action: "A", "LEFT ARROW",
/// "D-PAD LEFT", "LEFT STICK LEFT"; empty when it has none.
std::vector<std::string> BoundTo(Action a, Device d);
/// The player-facing name of an action: "Move left", "Jump", "Shuriken".
std::string ActionLabel(Action a);

struct Rebound {
    bool done = false;    // false: cancelled (Escape or another device's input)
    std::string input;    // the new input's label
    std::string message;  // what to tell the player ("K was Dash; Dash is now on J")
};
/// Waits for the next press on the device and binds it to the action alone.
/// Escape cancels a keyboard wait. `then` runs once, after the change.
void Listen(Action a, Device d, std::function<void(const Rebound&)> then);
void CancelListen();
bool listening();
/// Actions of one group sharing an input (a hand-edited file): one text each.
std::vector<std::string> Conflicts(Device d);
/// The shipped layout back, and the player's file rewritten with it.
void ResetToDefaults();

}  // namespace kv::Controls
