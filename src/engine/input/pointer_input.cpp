// platform/input.h's touches and mouse, read from the pointer table.
#include "engine/input/pointer_state.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "platform/input.h"

namespace kv {

int Input::touchCount() {
    return static_cast<int>(input::Pointers::Touches().size());
}

// An index outside the list gives a default Touch. The index is a place in this frame's list, not
// a finger id: when the first of two touches is dropped, the second moves from index 1 to 0.
Touch Input::GetTouch(int i) {
    const auto& touches = input::Pointers::Touches();
    if (i < 0 || i >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<size_t>(i)];
}

// Only button 0, the left one, is tracked; other numbers read as not pressed, here and in the two
// edge queries.
bool Input::GetMouseButton(int button) {
    return button == 0 && input::Pointers::MouseHeld();
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && input::Pointers::MouseDownThisFrame();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && input::Pointers::MouseUpThisFrame();
}
Vec2 Input::mousePosition() {
    return input::Pointers::MousePosition();
}

InputDevice Input::lastDevice() {
    return input::Pointers::LastDevice();
}

Vec2 Input::ScreenToWorld(Vec2 screenPoint) {
    const World* w = World::Current();
    // Without a current world a default camera does the conversion.
    const render::Camera2D cam = w ? render::CameraOf(*w) : render::Camera2D{};
    return render::ScreenPointToWorld(cam, screenPoint);
}

}  // namespace kv
