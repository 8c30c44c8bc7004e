/*
 * Passes each animation event to one boss method through mainScript, and drops it while that
 * reference is empty. Some names differ between the two sides: Roi, for example, calls RoiXuong.
 */
#include "game/boss/orochi_animation.h"

#include "game/boss/orochi_boss.h"

namespace kv {

void OrochiAnimation::Xien() {
    if (OrochiBoss* b = mainScript.get()) b->Xien();
}
void OrochiAnimation::ChemFx() {
    if (OrochiBoss* b = mainScript.get()) b->XienFx();
}
void OrochiAnimation::Roi() {
    if (OrochiBoss* b = mainScript.get()) b->RoiXuong();
}
// SummonBee clears the attacking flag that OrochiBoss::Summon set, so the summon clip has to raise
// this event at its end or release point.
void OrochiAnimation::GoiQuai() {
    if (OrochiBoss* b = mainScript.get()) b->SummonBee();
}

void OrochiAnimation::Roar() {
    if (OrochiBoss* b = mainScript.get()) b->Roar();
}

void OrochiAnimation::Reflect(ClassBuilder& b) {
    b.field("mainScript", &OrochiAnimation::mainScript)
        .handler("Xien", &OrochiAnimation::Xien)
        .handler("ChemFx", &OrochiAnimation::ChemFx)
        .handler("Roi", &OrochiAnimation::Roi)
        .handler("GoiQuai", &OrochiAnimation::GoiQuai)
        .handler("Roar", &OrochiAnimation::Roar);
}

KV_COMPONENT(OrochiAnimation);

}  // namespace kv
