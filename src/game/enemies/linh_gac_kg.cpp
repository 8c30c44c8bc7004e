/*
 * Gives the spear guard a shout when a chase begins and a thrust driven by its animation. The
 * relay passes the event to Xien, which casts the ray, plays the sound and then wounds.
 */
#include "game/enemies/linh_gac_kg.h"

#include "game/enemies/soldier_reflect.h"
#include "game/level/main_events_log.h"

namespace kv {

void LinhGacKG::ChaseStep() {
    // Cleared on the first chase step even when there is no hub, so later steps only follow.
    if (speak) {
        if (MainEventsLog* hub = mainEvent.get()) hub->EnemyXienKG();
        speak = false;
    }
    FollowStep();
}

void LinhGacKG::Xien() {
    // The ray is cast before the sound, as the thrust lands.
    Vec2 at;
    const bool hit = StrikeRay(attackDistance, &at);
    if (MainEventsLog* hub = mainEvent.get()) hub->EnemyChem();
    if (hit) Wound(at, false);
}

void LinhGacKG::Reflect(ClassBuilder& b) {
    ReflectCommon<LinhGacKG>(b, true, true, true);
    b.handler("Xien", &LinhGacKG::Xien);
}

KV_COMPONENT(LinhGacKG);

void LinhGacKGAnimator::Xien() {
    if (LinhGacKG* s = mainScript.get()) s->Xien();
}

void LinhGacKGAnimator::Reflect(ClassBuilder& b) {
    b.field("mainScript", &LinhGacKGAnimator::mainScript).handler("Xien", &LinhGacKGAnimator::Xien);
}

KV_COMPONENT(LinhGacKGAnimator);

}  // namespace kv
