/*
 * Drives two looping menu effects as coroutines. Shining writes a sweep position into the material
 * of an image or sprite frame by frame, rests a second and begins again until its target is gone.
 * itemMoreGame plays one idle-then-rung pass per call of rung(). Both stop their named routine
 * before starting it, so one copy runs at a time.
 */
#include "game/menus/shining.h"

#include "platform/animation.h"
#include "platform/random.h"
#include "platform/time.h"

namespace kv {

// The image wins when both references are set; null means there is nothing to animate.
MaterialFloats* Shining::Material() const {
    if (Image* i = image.get()) return &i->material;
    if (SpriteRenderer* s = sprite.get()) return &s->material;
    return nullptr;
}

void Shining::OnEnable() {
    if (!Material()) return;
    StopRoutine("sweep");
    StartRoutine("sweep", Sweep());
}

Routine Shining::Sweep() {
    for (;;) {
        if (MaterialFloats* m = Material()) m->Set("_Width", width);
        const float start = Time::time();
        for (;;) {
            const float elapsed = Time::time() - start;
            MaterialFloats* m = Material();
            // The target is fetched again each frame because it can vanish while the routine is
            // suspended; the sweep then ends.
            if (!m) co_return;
            // With shiningTime 2, 0.5 s gives 0.25, and a late frame at 2.1 s is capped to 1. A
            // zero or negative time jumps to 1 and leaves the inner loop at once.
            const float t = shiningTime > 0 ? elapsed / shiningTime : 1.0f;
            m->Set("_TimeController", t > 1.0f ? 1.0f : t);
            if (elapsed >= shiningTime) break;
            co_await NextFrame();
        }
        // With a shiningTime of zero this is the only suspension in a pass; without it the loop
        // would never yield.
        co_await WaitSeconds(1.0);
        if (MaterialFloats* m = Material()) m->Set("_Width", 0.0f);
    }
}

void Shining::Reflect(ClassBuilder& b) {
    b.field("width", &Shining::width)
        .field("shiningTime", &Shining::shiningTime)
        .field("image", &Shining::image)
        .field("sprite", &Shining::sprite);
}

void itemMoreGame::Start() {
    rung();
}

void itemMoreGame::rung() {
    StopRoutine("cycle");
    StartRoutine("cycle", Cycle());
}

// Makes a single pass and ends; another needs a new call to rung(), which is also exposed as a
// handler.
Routine itemMoreGame::Cycle() {
    if (Animator* a = _ani.get()) a->Play("idle");
    co_await WaitSeconds(Random::Range(0.8f, 2.0f));
    if (Animator* a = _ani.get()) a->Play("rung");
}

void itemMoreGame::Reflect(ClassBuilder& b) {
    b.field("_ani", &itemMoreGame::_ani).handler("rung", &itemMoreGame::rung);
}

KV_COMPONENT(Shining);
KV_COMPONENT(itemMoreGame);

}  // namespace kv
