#pragma once
// The on-screen buttons and sliders as the pointers see them. The window
// hit-tests the interface drawn last frame, so what is hit is what was seen;
// the headless runner hit-tests the layout (ui::ScanHitAreas).
#include <functional>

#include "engine/input/pointer_router.h"
#include "platform/handle.h"

namespace kv {

namespace render {
class UiRenderer;
}

class UiPointerSurface : public input::PointerSurface {
public:
    /// The widget's button or slider at a logical screen point (top-left
    /// origin), or a null handle.
    using HitFn = std::function<HandleId(float x, float y)>;
    explicit UiPointerSurface(HitFn hit) : hit_(std::move(hit)) {}
    /// Hit-tests what the renderer drew last frame.
    explicit UiPointerSurface(const render::UiRenderer& ui);

    Target HitTest(float x, float y) override;
    void Press(Target t, float x, float y) override;
    void Drag(Target t, float x, float y) override;
    void Release(Target t, float x, float y, bool cancelled) override;

private:
    HitFn hit_;
};

}  // namespace kv
