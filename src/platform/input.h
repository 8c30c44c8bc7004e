#pragma once
// Key state by name ("space", "a", "d", "left", "escape", ...). The window
// front-end and the headless runner's timeline feed the same table.
#include <string_view>

namespace kv::Input {
/// Held this frame.
bool GetKey(std::string_view key);
/// Went down this frame.
bool GetKeyDown(std::string_view key);
/// Went up this frame.
bool GetKeyUp(std::string_view key);
}  // namespace kv::Input
