#pragma once
// The on-screen buttons and sliders as the pointers see them: hit areas come
// from the interface drawn last frame, so what is hit is what was seen.
#include "engine/input/pointer_router.h"

namespace kv {

namespace render {
class UiRenderer;
}

class UiPointerSurface : public input::PointerSurface {
public:
    explicit UiPointerSurface(const render::UiRenderer& ui) : ui_(ui) {}

    Target HitTest(float x, float y) override;
    void Press(Target t, float x, float y) override;
    void Drag(Target t, float x, float y) override;
    void Release(Target t, float x, float y, bool cancelled) override;

private:
    const render::UiRenderer& ui_;
};

}  // namespace kv
