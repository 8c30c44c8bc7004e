#pragma once
// Touches and the mouse as game code polls them (a touch dispatcher that
// casts rays into the world, the way phone games read their fingers). The
// SDL input feeds this table; after each tick EndFrame ages the phases.
// Positions are reference-screen pixels with the origin at the BOTTOM-left
// (x right, y up), the convention of screen points in game code.
// platform/input.h reads it (touchCount, GetTouch, GetMouseButton*,
// mousePosition).
#include <cstdint>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"

namespace kv::input {

using kv::TouchPhase;
using TouchPoint = kv::Touch;

namespace Pointers {
/// Touch events in logical screen pixels (origin top-left, as SDL gives them).
void FingerDown(std::int64_t finger, float x, float y);
void FingerMove(std::int64_t finger, float x, float y);
void FingerUp(std::int64_t finger, float x, float y);
void MouseDown(float x, float y);
void MouseMove(float x, float y);
void MouseUp(float x, float y);
/// Drops ended touches, turns the rest stationary, clears mouse edges.
void EndFrame();
/// Forgets everything (focus lost).
void Clear();

/// Records the device of an input event (touch and mouse events do it themselves).
void UseDevice(InputDevice d);
/// Back to "no device used yet" (the platform's default), as at launch.
void ForgetDevice();
InputDevice LastDevice();

/// Touches of this frame, in the order they began.
const std::vector<TouchPoint>& Touches();
bool MouseHeld();
bool MouseDownThisFrame();
bool MouseUpThisFrame();
Vec2 MousePosition();
}  // namespace Pointers

}  // namespace kv::input
