#pragma once
// The key table behind platform/input.h. Front-ends press and release keys
// between frames; the runtime calls EndFrame after each tick so that
// "down this frame" and "up this frame" last exactly one frame.
#include <string>
#include <string_view>

namespace kv::InputState {
void Press(std::string_view key);
void Release(std::string_view key);
void ReleaseAll();
/// Named actions (platform/input.h `Action`), by their bindings name.
void PressAction(std::string_view name);
void ReleaseAction(std::string_view name);
void EndFrame();
}  // namespace kv::InputState
