/*
 * Carries the swordsman's strike from animation to damage: the relay component forwards the event
 * to the soldier, which announces it to the event hub and casts a ray that may wound.
 */
#include "game/enemies/linh_cam_kiem.h"

#include "game/enemies/soldier_reflect.h"
#include "game/level/main_events_log.h"

namespace kv {

void LinhCamKiem::Chem() {
    if (MainEventsLog* hub = mainEvent.get()) hub->EnemyChemK();
    Vec2 at;
    // The hit point is used only when the ray reports a hit.
    if (StrikeRay(attackDistance, &at)) Wound(at, false);
}

void LinhCamKiem::Reflect(ClassBuilder& b) {
    ReflectCommon<LinhCamKiem>(b, true, false, true);
    b.handler("Chem", &LinhCamKiem::Chem);
}

KV_COMPONENT(LinhCamKiem);

void LinhCamKiemAnimation::Chem() {
    if (LinhCamKiem* s = mainScript.get()) s->Chem();
}

void LinhCamKiemAnimation::Reflect(ClassBuilder& b) {
    b.field("mainScript", &LinhCamKiemAnimation::mainScript)
        .handler("Chem", &LinhCamKiemAnimation::Chem);
}

KV_COMPONENT(LinhCamKiemAnimation);

}  // namespace kv
