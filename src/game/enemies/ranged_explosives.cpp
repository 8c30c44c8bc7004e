/*
 * Runs two timed explosives that end in the same way: Start cleans the fields and sets the fuse,
 * and Explor sends the blast and removes the object. The exploded_ flag makes further calls to
 * Explor harmless.
 */
#include "game/enemies/ranged_explosives.h"

#include "game/enemies/ranged_common.h"
#include "game/level/effect_controller.h"
#include "platform/reflect.h"

namespace kv {

// --- grenade -----------------------------------------------------------------------

void LuuDan::Start() {
    ExplorRadius = enemies::SaneNonNegative(gameObject(), "ExplorRadius", ExplorRadius, 3);
    Invoke("Explor", 5);
}

void LuuDan::OnCollisionEnter2D(const Collision2D&) {
    Explor();
}

// Once: a contact and the 5 s fuse can both come in the frame it is removed.
void LuuDan::Explor() {
    if (exploded_) return;
    // Set before the blast goes out, so a handler that leads back here finds the work already
    // done.
    exploded_ = true;
    enemies::Explode(transform().position().xy(), ExplorRadius);
    Scene::Destroy(gameObject());
}

void LuuDan::Reflect(ClassBuilder& b) {
    b.field("ExplorRadius", &LuuDan::ExplorRadius).handler("Explor", &LuuDan::Explor);
}

// --- bomb --------------------------------------------------------------------------

void Boom::Start() {
    ExplorRadius = enemies::SaneNonNegative(gameObject(), "ExplorRadius", ExplorRadius, 0);
    // Must come before Invoke, which takes the cleaned value as its delay; a bad time becomes 0.
    timeExplor = enemies::SaneNonNegative(gameObject(), "timeExplor", timeExplor, 0);
    Invoke("Explor", timeExplor);
    if (EffectController* fx = EffectController::Find()) fx->BoomXi();
}

void Boom::Explor() {
    if (exploded_) return;
    exploded_ = true;
    enemies::Explode(transform().position().xy(), ExplorRadius);
    Scene::Destroy(gameObject());
}

// Invoke in Start names "Explor" as a string, so renaming the handler means changing both.
void Boom::Reflect(ClassBuilder& b) {
    b.field("ExplorRadius", &Boom::ExplorRadius)
        .field("timeExplor", &Boom::timeExplor)
        .handler("Explor", &Boom::Explor);
}

KV_COMPONENT(LuuDan);
KV_COMPONENT(Boom);

}  // namespace kv
