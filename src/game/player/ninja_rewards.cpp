// Pickups the Bonus sensor reports, and the reward for an enemy the ninja
// killed. The hub counts the amounts; the ninja asks for the effects.
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace kv {
namespace {

EffectController* EffectsOf(const Ref<EffectController>& set) {
    return set ? set.get() : EffectController::Find();
}

/// Upward push on a popped diamond: it jumps out of the enemy and falls back.
constexpr Vec2 kDiamondPop{0, 1250};

}  // namespace

void NinjaMovementScript::AnTien(Vec3 p) {
    if (EffectController* fx = EffectsOf(effectController)) fx->AnTien(p.xy());
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->AnTien(0, gameObject());
}

void NinjaMovementScript::AnTienTo(Vec3 p) {
    if (EffectController* fx = EffectsOf(effectController)) fx->AnTien(p.xy());
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->AnTien(1, gameObject());
}

// The effects of these three play at the ninja, not at the pickup.
void NinjaMovementScript::AnMau(Vec3) {
    if (EffectController* fx = EffectsOf(effectController)) fx->AnMau(transform().position().xy());
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->AnMau();
}

void NinjaMovementScript::AnDM(Vec3) {
    if (EffectController* fx = EffectsOf(effectController)) fx->AnDM(transform().position().xy());
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->AnDM(gameObject());
}

void NinjaMovementScript::AnScroll(Vec3) {
    if (EffectController* fx = EffectsOf(effectController))
        fx->AnScroll(transform().position().xy());
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->AnScroll();
}

void NinjaMovementScript::NinjaKilledEnemy(Vec3 p) {
    if (Random::Range(1, 100) < 34) {
        if (GameObject* d = dm.valid() ? Scene::Instantiate(dm, p, Vec3{}) : nullptr)
            if (auto* rb = d->GetComponent<Rigidbody2D>()) rb->AddForce(kDiamondPop);
        if (MainEventsLog* hub = MainEventsLog_script.get()) hub->TingTing();
    }
    NinjaKilledEnemyNoRw(p);
}

void NinjaMovementScript::NinjaKilledEnemyNoRw(Vec3) {
    dashOk += 1;
    if (MainEventsLog* hub = MainEventsLog_script.get()) hub->EnemyDeath();
    // The dead enemy may have been the ground or the wall; the contact
    // handlers and the watchdog set the flags right again.
    GroundedToObjectsList.clear();
    WalledToObjectsList.clear();
}

}  // namespace kv
