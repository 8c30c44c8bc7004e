/*
 * Turns each frame's touches, or the mouse when there are none, into Press, Drag and Release calls
 * for a finger slot. Press and Release look up the collider under the point and message its
 * object. HitTest stores the world point in the static arrays before the message goes out, so a
 * receiver can read its position there by the finger number it is sent.
 */
#include "game/menus/camera_touch_control.h"

#include "platform/input.h"
#include "platform/physics.h"

namespace kv {

void CameraTouchControl::Update() {
    const int n = Input::touchCount();
    if (n > 0) {
        for (int k = 0; k < n; ++k) {
            const Touch t = Input::GetTouch(k);
            const int i = t.fingerId;
            // The finger id indexes arrays of kMaxTouches entries, so ids outside 0 to 19 are
            // ignored.
            if (i < 0 || i >= kMaxTouches) continue;
            if (t.phase == TouchPhase::Began)
                Press(i, t.position);
            else if (t.phase == TouchPhase::Ended)
                Release(i, t.position);
            else if (t.phase == TouchPhase::Moved)
                Drag(i, t.position);
        }
        // With fingers down the mouse is not read, so a contact also reported as a mouse button is
        // not handled twice.
        return;
    }
    const Vec2 m = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) Press(0, m);
    if (Input::GetMouseButtonUp(0))
        Release(0, m);
    else if (Input::GetMouseButton(0))
        Drag(0, m);
}

// The 2D world seen along the camera's axis: what lies under the point.
GameObject* CameraTouchControl::HitTest(int i, Vec2 screenPoint) {
    const Vec2 world = Input::ScreenToWorld(screenPoint);
    Collider2D* c = Physics2D::OverlapPoint(world, IncludeThisLayer);
    if (!c) return nullptr;
    // Written only on a hit; a miss keeps the slot's earlier point.
    inputHitPos[static_cast<size_t>(i)] = world;
    DragPos[static_cast<size_t>(i)] = world;
    return c->gameObject();
}

void CameraTouchControl::Press(int i, Vec2 p) {
    GameObject* hit = HitTest(i, p);
    lastGo = hit;
    if (hit) hit->SendMessage("OnPress_IE", i, SendOptions::DontRequireReceiver);
}

void CameraTouchControl::Release(int i, Vec2 p) {
    GameObject* hit = HitTest(i, p);
    lastGo = hit;
    if (hit) {
        // The OnClick_IE receiver may destroy its own object, so the reference is read again
        // before OnRelease_IE is sent.
        ObjectRef keep(hit);
        hit->SendMessage("OnClick_IE", i, SendOptions::DontRequireReceiver);
        if (GameObject* still = keep.get())
            still->SendMessage("OnRelease_IE", i, SendOptions::DontRequireReceiver);
    }
    lastGo = ObjectRef();
}

void CameraTouchControl::Drag(int i, Vec2 p) {
    const Vec2 world = Input::ScreenToWorld(p);
    // The drag point moves only while over a touchable collider; elsewhere it keeps the last such
    // point.
    if (Physics2D::OverlapPoint(world, IncludeThisLayer)) DragPos[static_cast<size_t>(i)] = world;
}

void CameraTouchControl::Reflect(ClassBuilder& b) {
    b.field("IncludeThisLayer", &CameraTouchControl::IncludeThisLayer)
        .field("lastGo", &CameraTouchControl::lastGo);
}

KV_COMPONENT(CameraTouchControl);

}  // namespace kv
