/*
 * Gives the rifleman a reload sound and a shot, both timed by animation events that the relay
 * component passes on. The shot shows a flash at the gun's muzzle, plays its clip and then casts
 * the ray that may wound. Both sounds share one audio source, whose clip is swapped before each
 * play.
 */
#include "game/enemies/linh_gac_sung.h"

#include "game/enemies/soldier_moves.h"
#include "game/enemies/soldier_reflect.h"
#include "game/level/effect_controller.h"
#include "platform/audio.h"

namespace kv {

namespace {
void PlayOn(const Ref<AudioSource>& src, const std::string& clip) {
    AudioSource* a = src.get();
    // A missing source or an unset clip name means silence, and the source keeps its earlier clip.
    if (!a || clip.empty()) return;
    a->clip = clip;
    a->Play();
}
}  // namespace

std::string LinhGacSung::ValidateKind() const {
    // Empty text means no complaint; Ban needs this marker to place the muzzle flash.
    return GunHead ? std::string() : "the GunHead marker is missing";
}

void LinhGacSung::Nap() {
    PlayOn(audios, napdan);
}

void LinhGacSung::Ban() {
    if (EffectController* fx = Effects()) fx->FireInTheGun(walker::PointOf(GunHead), dir);
    PlayOn(audios, bandan);
    Vec2 at;
    // Passes true to Wound, where the blade and spear strikes pass false.
    if (StrikeRay(attackDistance, &at)) Wound(at, true);
}

void LinhGacSung::Reflect(ClassBuilder& b) {
    ReflectCommon<LinhGacSung>(b, true, false, true);
    b.field("GunHead", &LinhGacSung::GunHead)
        .field("audios", &LinhGacSung::audios)
        .field("napdan", &LinhGacSung::napdan)
        .field("bandan", &LinhGacSung::bandan)
        .handler("Ban", &LinhGacSung::Ban)
        .handler("Nap", &LinhGacSung::Nap);
}

KV_COMPONENT(LinhGacSung);

void LinhGacSungAnimation::Ban() {
    if (LinhGacSung* s = mainScript.get()) s->Ban();
}

void LinhGacSungAnimation::nap() {
    if (LinhGacSung* s = mainScript.get()) s->Nap();
}

void LinhGacSungAnimation::Reflect(ClassBuilder& b) {
    b.field("mainScript", &LinhGacSungAnimation::mainScript)
        .handler("Ban", &LinhGacSungAnimation::Ban)
        .handler("nap", &LinhGacSungAnimation::nap);
}

KV_COMPONENT(LinhGacSungAnimation);

}  // namespace kv
