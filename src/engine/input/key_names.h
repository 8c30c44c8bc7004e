#pragma once
// Physical keys and controller inputs under the names the engine's key table
// and the headless input timelines use ("space", "a", "left", "return", ...).
#include <SDL.h>

#include <string>

namespace kv::input {

/// The key at a physical position, named as on a US layout: "space", "a",
/// "left", "return", "escape", "left shift", "f11"; empty for an unknown key.
/// Positions, not letters: the key an AZERTY player presses where QWERTY has
/// A is "a" (it types Q), so every layout gets the same hand positions.
std::string KeyName(SDL_Scancode key);
/// What a player reads for a key position: the label the current layout
/// prints on that key ("Q" for the AZERTY key at "a"), "Space", "Left".
std::string KeyLabel(const std::string& name);
/// What a player reads for a pad input: "A", "LB", "D-pad left", "Stick left".
std::string PadLabel(const std::string& input);
/// "a", "b", "x", "y", "start", "back", "dpleft", "leftshoulder", ...
std::string ControllerButtonName(Uint8 button);
/// "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger".
std::string ControllerAxisName(Uint8 axis);

}  // namespace kv::input
