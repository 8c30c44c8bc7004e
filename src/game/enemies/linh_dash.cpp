/*
 * Lands this soldier's blow when its animation says so: the relay forwards the event, and a ray of
 * attackDistance decides whether there is a wound.
 */
#include "game/enemies/linh_dash.h"

#include "game/enemies/soldier_reflect.h"

namespace kv {

void LinhDash::Chem() {
    Vec2 at;
    if (StrikeRay(attackDistance, &at)) Wound(at, false);
}

void LinhDash::Reflect(ClassBuilder& b) {
    ReflectCommon<LinhDash>(b, false, false, true);
    b.handler("Chem", &LinhDash::Chem);
}

KV_COMPONENT(LinhDash);

void LinhDashAnimator::Chem() {
    // A relay whose soldier is gone lets the event pass without effect.
    if (LinhDash* s = mainScript.get()) s->Chem();
}

void LinhDashAnimator::Reflect(ClassBuilder& b) {
    b.field("mainScript", &LinhDashAnimator::mainScript).handler("Chem", &LinhDashAnimator::Chem);
}

KV_COMPONENT(LinhDashAnimator);

}  // namespace kv
