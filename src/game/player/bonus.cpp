/*
 * Handles the two sides of touching a pickup. Bonus reads the tag of the trigger it meets, calls
 * the matching method on the ninja and destroys the pickup. NinjaCollectible reacts on its own to
 * an object tagged "Player" and plays its burst before it goes.
 */
#include "game/player/bonus.h"

#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace kv {

void Bonus::OnTriggerEnter2D(Collider2D& other) {
    GameObject* o = other.gameObject();
    if (!o) return;
    NinjaMovementScript* ninja = mainScript.get();
    const Vec3 p = other.transform().position();
    if (o->CompareTag("Money")) {
        if (ninja) ninja->AnTien(p);
    } else if (o->CompareTag("TienTo")) {
        if (ninja) ninja->AnTienTo(p);
    } else if (o->CompareTag("BV")) {
        if (ninja) ninja->AnBV();
    } else if (o->CompareTag("Soul")) {
        if (ninja) ninja->AnMau(p);
    } else if (o->CompareTag("DM")) {
        if (ninja) ninja->AnDM(p);
    } else if (o->CompareTag("Scroll")) {
        if (ninja) ninja->AnScroll(p);
    } else {
        // Leaves before the Destroy below, so triggers without a pickup tag survive the touch.
        // Recognised pickups are removed even when mainScript is empty.
        return;
    }
    Scene::Destroy(o);
}

void Bonus::Reflect(ClassBuilder& b) {
    b.field("mainScript", &Bonus::mainScript);
}

KV_COMPONENT(Bonus);

void NinjaCollectible::OnTriggerEnter2D(Collider2D& other) {
    GameObject* o = other.gameObject();
    if (!o || !o->CompareTag("Player") || collected) return;
    // Latched before the effects, so another entry during the delayed destroy cannot repeat the
    // burst.
    collected = true;
    if (GameObject* s = SoulSprites.get()) s->SetActive(false);
    if (ParticleSystem* ps = SoulParticles.get()) ps->Emit(10);
    // The delay keeps the object, and with it the particles, alive after the sprites are hidden.
    Scene::Destroy(gameObject(), 1);
}

void NinjaCollectible::Reflect(ClassBuilder& b) {
    b.field("collected", &NinjaCollectible::collected)
        .field("SoulSprites", &NinjaCollectible::SoulSprites)
        .field("SoulParticles", &NinjaCollectible::SoulParticles)
        .field("MainEventsLog_script", &NinjaCollectible::MainEventsLog_script);
}

KV_COMPONENT(NinjaCollectible);

}  // namespace kv
