#pragma once
// The front-end's side of platform/haptics.h: the window installs what
// shakes its open gamepads; nothing is installed headless.
#include <functional>

namespace kv::input {

using Rumbler = std::function<void(float strength, float seconds)>;
/// Installs (or, with an empty function, removes) the rumble backend.
void SetRumbler(Rumbler rumbler);

}  // namespace kv::input
