/*
 * Lets pointers work the on-screen buttons and sliders. HitTest packs a widget's handle into an
 * integer target, which the router hands back to Press, Drag and Release. Each of them resolves it
 * afresh, so a widget that vanished in between is ignored. Buttons react to press and release,
 * sliders to press and drag.
 */
#include "engine/app/ui_pointer_surface.h"

#include "engine/headless/timeline_recorder.h"
#include "engine/render/ui_renderer.h"
#include "platform/ui.h"

namespace kv {
namespace {

// Index in the high 32 bits, generation in the low: index 3, generation 7 becomes 0x300000007.
// Unpack must mirror this.
input::PointerSurface::Target Pack(HandleId id) {
    return (static_cast<input::PointerSurface::Target>(id.index) << 32) | id.generation;
}
HandleId Unpack(input::PointerSurface::Target t) {
    return {static_cast<uint32_t>(t >> 32), static_cast<uint32_t>(t & 0xFFFFFFFFu)};
}
Component* Resolve(input::PointerSurface::Target t) {
    return static_cast<Component*>(handles::Resolve(Unpack(t)));
}

// The slider's value under a pointer: its position across the slider's width.
void SlideTo(Slider& s, float x) {
    if (!s.interactable) return;
    const RectTransform* rt = s.gameObject()->GetComponent<RectTransform>();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!rt || !canvas) return;
    const Rect r = rt->CanvasRect();
    const float scale = canvas->scaleFactor();
    if (r.width <= 0 || scale <= 0) return;
    // Undoes the canvas scale, then measures from the left edge: x 400 at scale 2 is 200, and with
    // r.x 100 and width 200 the value is 0.5. A drag past either end gives a value outside 0 to 1.
    s.SetValue((x / scale - r.x) / r.width);
}

}  // namespace

// The lambda keeps a reference to ui, so the renderer must outlive this surface.
UiPointerSurface::UiPointerSurface(const render::UiRenderer& ui)
    : hit_([&ui](float x, float y) {
          const render::UiHitArea* hit = ui.HitTest(x, y);
          return hit ? hit->target : HandleId{};
      }) {}

input::PointerSurface::Target UiPointerSurface::HitTest(float x, float y) {
    const HandleId id = hit_ ? hit_(x, y) : HandleId{};
    // Index 0 marks the null handle, and target 0 means nothing was hit.
    if (id.index == 0) return 0;
    return Pack(id);
}

void UiPointerSurface::Press(Target t, float x, float) {
    Component* c = Resolve(t);
    if (auto* b = dynamic_cast<Button*>(c)) {
        if (TimelineRecorder::active)
            TimelineRecorder::active->Button(b->gameObject()->name(), "Press");
        b->Press();
    } else if (auto* s = dynamic_cast<Slider*>(c))
        SlideTo(*s, x);
}

void UiPointerSurface::Drag(Target t, float x, float) {
    if (auto* s = dynamic_cast<Slider*>(Resolve(t))) SlideTo(*s, x);
}

void UiPointerSurface::Release(Target t, float x, float y, bool cancelled) {
    auto* b = dynamic_cast<Button*>(Resolve(t));
    if (!b) return;
    // Read before b->Release() runs, so the click is judged on the state the button had while
    // held.
    const bool wasPressed = b->isPressed();
    const bool click = !cancelled && wasPressed && HitTest(x, y) == t;
    if (TimelineRecorder::active) {
        TimelineRecorder::active->Button(b->gameObject()->name(), "Release");
        if (click) TimelineRecorder::active->Button(b->gameObject()->name(), "Click");
    }
    b->Release();
    // A tap that ends on the button it began on is a click.
    if (click) b->Click();
}

}  // namespace kv
