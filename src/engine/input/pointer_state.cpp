/*
 * Keeps the touches and mouse state that game code polls. Events change g_fingers, and Publish
 * then copies it into g_touches, the list readers get. EndFrame has to run after the game has read
 * a tick, since it drops ended touches, ages the others and clears the mouse edges. Positions are
 * flipped on entry, so what is stored has y running up.
 */
#include "engine/input/pointer_state.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "platform/app.h"

namespace kv::input {
namespace {

struct Finger {
    // The id the caller passes in; the game sees the small number in point.fingerId instead.
    std::int64_t sdlId;
    TouchPoint point;
    bool endPending = false;  // lifted in the frame it began: ends next frame
};

std::vector<Finger> g_fingers;
std::vector<TouchPoint> g_touches;  // the view handed out
bool g_mouseHeld = false, g_mouseDown = false, g_mouseUp = false;
Vec2 g_mouse;
std::optional<InputDevice> g_device;

Vec2 Flip(float x, float y) {
    // With a screen 720 high, y = 100 from the top is stored as 620.
    return {x, render::kScreenHeight - y};
}

Finger* Find(std::int64_t id) {
    for (auto& f : g_fingers)
        if (f.sdlId == id && f.point.phase != TouchPhase::Ended && !f.endPending) return &f;
    return nullptr;
}

// The smallest id no finger holds, as phones number their touches.
int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = false;
        // Ended fingers count until EndFrame drops them, so no two touches in a frame share a
        // number. With 0 and 2 taken, this gives 1.
        for (auto& f : g_fingers) used |= f.point.fingerId == id;
        if (!used) return id;
    }
}

void Publish() {
    g_touches.clear();
    for (auto& f : g_fingers) g_touches.push_back(f.point);
}

}  // namespace

void Pointers::UseDevice(InputDevice d) {
    g_device = d;
}

void Pointers::ForgetDevice() {
    g_device.reset();
}

InputDevice Pointers::LastDevice() {
    if (g_device) return *g_device;
    return Application::isAndroid() ? InputDevice::Touch : InputDevice::Keyboard;
}

void Pointers::FingerDown(std::int64_t finger, float x, float y) {
    g_device = InputDevice::Touch;
    // A second down without an up ends the old touch first, so one id never has two live entries.
    if (Find(finger)) FingerUp(finger, x, y);
    Finger f{finger, {FreeFingerId(), Flip(x, y), TouchPhase::Began}};
    g_fingers.push_back(f);
    Publish();
}

void Pointers::FingerMove(std::int64_t finger, float x, float y) {
    Finger* f = Find(finger);
    if (!f || f->endPending) return;
    f->point.position = Flip(x, y);
    // A finger that began this frame stays "began" until the game has seen it.
    if (f->point.phase != TouchPhase::Began) f->point.phase = TouchPhase::Moved;
    Publish();
}

void Pointers::FingerUp(std::int64_t finger, float x, float y) {
    Finger* f = Find(finger);
    if (!f) return;
    f->point.position = Flip(x, y);
    // A tap shorter than a frame still shows its beginning first.
    if (f->point.phase == TouchPhase::Began)
        f->endPending = true;
    else
        f->point.phase = TouchPhase::Ended;
    Publish();
}

void Pointers::MouseDown(float x, float y) {
    g_device = InputDevice::Mouse;
    g_mouse = Flip(x, y);
    // A repeated down while held makes no new edge. A click shorter than a frame leaves both edges
    // set with held already false.
    if (!g_mouseHeld) g_mouseDown = true;
    g_mouseHeld = true;
}

void Pointers::MouseMove(float x, float y) {
    g_mouse = Flip(x, y);
}

void Pointers::MouseUp(float x, float y) {
    g_mouse = Flip(x, y);
    if (g_mouseHeld) g_mouseUp = true;
    g_mouseHeld = false;
}

void Pointers::EndFrame() {
    // Must come before the loop: the other way round, a short tap would be marked ended and erased
    // at once, and the game would never see its end.
    std::erase_if(g_fingers, [](const Finger& f) { return f.point.phase == TouchPhase::Ended; });
    for (auto& f : g_fingers) {
        // A tap within one frame reads Began in that frame and Ended in the next, and the EndFrame
        // after that drops it.
        f.point.phase = f.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        f.endPending = false;
    }
    g_mouseDown = g_mouseUp = false;
    Publish();
}

void Pointers::Clear() {
    // Touches vanish without an Ended phase and the mouse without an up edge; the mouse position
    // and last device are kept.
    g_fingers.clear();
    g_touches.clear();
    g_mouseHeld = g_mouseDown = g_mouseUp = false;
}

const std::vector<TouchPoint>& Pointers::Touches() {
    return g_touches;
}
bool Pointers::MouseHeld() {
    return g_mouseHeld;
}
bool Pointers::MouseDownThisFrame() {
    return g_mouseDown;
}
bool Pointers::MouseUpThisFrame() {
    return g_mouseUp;
}
Vec2 Pointers::MousePosition() {
    return g_mouse;
}

}  // namespace kv::input
