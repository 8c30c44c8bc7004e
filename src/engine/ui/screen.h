#pragma once
// The screen the interface is laid out for. The window build sets the
// window's drawable size on start and on every resize; the headless runner
// keeps the 1280x720 reference, so layouts (and pointer tests) repeat.
#include "platform/math.h"

namespace kv::ui {

void SetScreenSize(int width, int height);
/// Pixels of the current screen.
Vec2 ScreenSize();

}  // namespace kv::ui
