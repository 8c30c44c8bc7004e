#pragma once
// Physical keys and controller inputs under the names the engine's key table
// and the headless input timelines use ("space", "a", "left", "return", ...).
#include <SDL.h>

#include <string>

namespace kv::input {

/// Lower-case SDL key name: "space", "a", "left", "return", "escape",
/// "left shift", "f11"; empty for an unknown key.
std::string KeyName(SDL_Keycode key);
/// "a", "b", "x", "y", "start", "back", "dpleft", "leftshoulder", ...
std::string ControllerButtonName(Uint8 button);
/// "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger".
std::string ControllerAxisName(Uint8 axis);

}  // namespace kv::input
