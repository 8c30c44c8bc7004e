#pragma once
// Keys by name ("space", "a", "d", "left", "escape", ...), touches and the
// mouse. The window front-end and the headless runner's timeline feed the
// same tables.
//
// Screen points are reference-screen pixels (1280x720) with the origin at
// the BOTTOM-left, x right and y up; ScreenToWorld turns one into the world
// point under it (the camera tagged "Cam" gives the view).
#include <string_view>

#include "platform/math.h"

namespace kv {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    /// Small and stable while the finger is down; reused afterwards.
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player used last: the game names its controls after it.
enum class InputDevice { Keyboard, Mouse, Touch, Gamepad };

/// What the player means, whatever key or pad button they bound to it. The
/// bindings (keyboard and gamepad) decide which physical inputs hold which.
enum class Action { MoveLeft, MoveRight, Jump, Shuriken, Dash, Disguise, Check, Pause, Confirm, Back };
inline constexpr int kActionCount = 10;

namespace Input {
/// Held this frame.
bool GetKey(std::string_view key);
/// Went down this frame.
bool GetKeyDown(std::string_view key);
/// Went up this frame.
bool GetKeyUp(std::string_view key);

/// An action held, gone down or gone up this frame.
bool GetAction(Action a);
bool GetActionDown(Action a);
bool GetActionUp(Action a);
/// The action's name in the bindings file: "move_left", "jump", "check"...
std::string_view ActionName(Action a);

/// Fingers on the screen this frame (ended ones are seen once, then go).
int touchCount();
/// The i-th touch in the order the fingers went down; a default touch when
/// i is out of range.
Touch GetTouch(int i);
/// The left mouse button (the only one the game reads): held, went down
/// this frame, went up this frame. `button` other than 0 reads false.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
/// Where the mouse is now, in screen points.
Vec2 mousePosition();
/// The world point shown at a screen point.
Vec2 ScreenToWorld(Vec2 screenPoint);
/// The device of the last key, click, touch or pad press (touch on phones
/// until something else is used, keyboard on desktop).
InputDevice lastDevice();
}  // namespace Input

}  // namespace kv
