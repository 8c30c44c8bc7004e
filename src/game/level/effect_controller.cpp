/*
 * Plays the game's particle bursts and sounds on request. Callers get the controller through Find
 * and name an effect with a world position; the shared helpers move and play a particle system and
 * put a clip on an audio source. Several effects share a source, so a later sound replaces the
 * clip set by an earlier one. The two blood effects also obey a time gate that Crit pushes
 * forward.
 */
#include "game/level/effect_controller.h"

#include "platform/random.h"
#include "platform/reflect.h"
#include "platform/time.h"

namespace kv {

void EffectController::Start() {
    // An AudioSource on this object takes precedence over the one set in the scene.
    if (AudioSource* own = GetComponent<AudioSource>()) AudioS = own;
    // Opens the gate at once, so blood sounds are allowed until the first Crit.
    timeToPlaySound = Time::time();
}

// Searches by tag at each call and may return null, either because no object is tagged or because
// it lacks this component, so callers must check.
EffectController* EffectController::Find() {
    GameObject* obj = Scene::FindWithTag("Effect");
    return obj ? obj->GetComponent<EffectController>() : nullptr;
}

// Each effect has a single particle system that is moved to the spot rather than copied, with z
// set to 0. An unassigned system is skipped, and the caller's sound still plays.
void EffectController::Burst(const Ref<ParticleSystem>& ps, Vec2 p) {
    ParticleSystem* sys = ps.get();
    if (!sys) return;
    sys->transform().SetPosition({p.x, p.y, 0});
    sys->Play();
}

void EffectController::PlayRandom(const std::vector<std::string>& clips,
                                  const Ref<AudioSource>& src) {
    AudioSource* s = src.get();
    if (clips.empty() || !s) return;
    // The upper bound is exclusive: three clips give an index from 0 to 2. The empty check above
    // keeps the range from being empty.
    s->clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
    s->Play();
}

void EffectController::PlayClip(const std::string& clip, const Ref<AudioSource>& src) {
    AudioSource* s = src.get();
    // An empty clip name means no sound, and the source keeps the clip it had.
    if (clip.empty() || !s) return;
    s->clip = clip;
    s->Play();
}

// Blood is throttled so that a critical hit's sound is not drowned by the
// splash of the same hit; no other impact is.
void EffectController::ToeMau(Vec2 p) {
    Burst(MauFiteu, p);
    // Only the sound is held back; the burst above has already played. After a Crit at time 5.0
    // the gate is 5.1, so a splash at 5.05 is silent and one at 5.2 is heard.
    if (Time::time() >= timeToPlaySound) PlayRandom(MauFiteuClips, AudioS);
}

// Uses the same gate as ToeMau, so one Crit quiets both splashes.
void EffectController::ToeMauXanh(Vec2 p) {
    Burst(MauXanh, p);
    if (Time::time() >= timeToPlaySound) PlayRandom(MauXanhClips, AudioS);
}

// Not gated, so it takes over AudioS even within the delay set by Crit.
void EffectController::ToeDat(Vec2 p) {
    Burst(DatDa, p);
    PlayRandom(DatDaClips, AudioS);
}

void EffectController::ToeLua(Vec2 p) {
    Burst(TiaLua, p);
    PlayRandom(TiaLuaClips, AudioS);
}

void EffectController::ToeGo(Vec2 p) {
    Burst(ManhGo, p);
    PlayRandom(ManhGoClips, AudioS);
}

void EffectController::ToeSu(Vec2 p) {
    Burst(ManhSu, p);
    PlayRandom(ManhSuClips, AudioS);
}

void EffectController::ToeTuyet(Vec2 p) {
    Burst(KhoiTuyet, p);
    PlayRandom(KhoiTuyetClips, AudioS);
}

void EffectController::ToeThungGo(Vec2 p) {
    Burst(ManhThungGo, p);
    // Plays whatever clip this source already holds. Being a separate source, it does not cut off
    // a sound on AudioS.
    if (AudioSource* s = AudioSThungGo.get()) s->Play();
}

// Shares AudioS with the impact sounds, so a pickup and an impact close together replace each
// other's clip.
void EffectController::AnTien(Vec2 p) {
    Burst(TienVang, p);
    PlayRandom(TienVangClips, AudioS);
}

// AudioSDM also serves AnScroll and DamBayLong, which keeps these sounds apart from the impacts on
// AudioS.
void EffectController::AnDM(Vec2 p) {
    Burst(DMparticle, p);
    PlayClip(DMClip, AudioSDM);
}

void EffectController::AnScroll(Vec2 p) {
    Burst(LightParticle, p);
    PlayClip(scrollClip, AudioSDM);
}

// audioSRieng is shared with HoiSinh, BoomNo, BoomXi and BV; the latest of these calls decides
// which clip it holds.
void EffectController::AnMau(Vec2 p) {
    Burst(AnMauParticle, p);
    PlayClip(AnMauClip, audioSRieng);
}

void EffectController::HoiSinh(Vec2 p) {
    Burst(HoiSinhParticle, p);
    PlayClip(HoiSinhClip, audioSRieng);
}

// Borrows the particle system of AnScroll and makes no sound. A call to either one moves the same
// system.
void EffectController::SumonBat(Vec2 p) {
    Burst(LightParticle, p);
}

void EffectController::BoomNo(Vec2 p) {
    Burst(BoomNoParticle, p);
    PlayClip(boomNoClip, audioSRieng);
}

// Sound only, on the source BoomNo uses, so a following BoomNo replaces this clip.
void EffectController::BoomXi() {
    PlayClip(boomXiClip, audioSRieng);
}

void EffectController::Crit() {
    PlayRandom(CritClips, AudioS);
    // Must run before the blood effect of the same hit: the gate then lies 0.1 seconds ahead and
    // the splash stays silent. Called afterwards, it would find the splash sound already started.
    timeToPlaySound = Time::time() + 0.1f;
}

void EffectController::EnterCP() {
    PlayClip(enterCpClip, AudioSCP);
}

// Shares AudioSTrapGau with LongRoi, so either sound replaces the other.
void EffectController::DamBayGau() {
    PlayClip(damBayGauClip, AudioSTrapGau);
}

void EffectController::DamBayLong() {
    PlayClip(LinhLongClip, AudioSDM);
}

void EffectController::LongRoi() {
    PlayClip(LongRoiClip, AudioSTrapGau);
}

void EffectController::FireInTheGun(Vec2 pos, Vec2 dir) {
    // Only a gun aimed straight left puts the smoke on the left; a direction
    // is compared the way vectors are compared everywhere, to within 1e-5.
    const bool left = (dir - Vec2{-1, 0}).SqrLength() < 1e-10f;
    // For a gun at x 50, the direction (-1, 0) puts the smoke at x 43 and any other at 57,
    // straight up included. The direction should be of unit length: (-2, 0) would count as not
    // left.
    Burst(BulletSmoke, left ? pos - Vec2{7, 0} : pos + Vec2{7, 0});
}

// Hands t to the ring object by message and leaves its use to the receiver. The clip plays even
// when no ring is assigned.
void EffectController::BV(float t) {
    if (GameObject* ring = vongBaoVe.get())
        ring->SendMessage("BV", t, SendOptions::DontRequireReceiver);
    PlayClip(BVClip, audioSRieng);
}

// Only notifies the ring, with neither burst nor sound; a missing ring or receiver is ignored.
void EffectController::PlayerDie() {
    if (GameObject* ring = vongBaoVe.get())
        ring->SendMessage("playerDie", {}, SendOptions::DontRequireReceiver);
}

// The strings are the names used for lookup by scene data and messages, so they must stay stable
// when a C++ member is renamed. A loaded timeToPlaySound does not last, as Start overwrites it.
void EffectController::Reflect(ClassBuilder& b) {
    b.field("MauFiteu", &EffectController::MauFiteu)
        .field("MauXanh", &EffectController::MauXanh)
        .field("DatDa", &EffectController::DatDa)
        .field("TienVang", &EffectController::TienVang)
        .field("DMparticle", &EffectController::DMparticle)
        .field("TiaLua", &EffectController::TiaLua)
        .field("ManhGo", &EffectController::ManhGo)
        .field("ManhSu", &EffectController::ManhSu)
        .field("KhoiTuyet", &EffectController::KhoiTuyet)
        .field("LightParticle", &EffectController::LightParticle)
        .field("HoiSinhParticle", &EffectController::HoiSinhParticle)
        .field("AnMauParticle", &EffectController::AnMauParticle)
        .field("ManhThungGo", &EffectController::ManhThungGo)
        .field("BoomNoParticle", &EffectController::BoomNoParticle)
        .field("BulletSmoke", &EffectController::BulletSmoke)
        .field("MauFiteuClips", &EffectController::MauFiteuClips)
        .field("CritClips", &EffectController::CritClips)
        .field("MauXanhClips", &EffectController::MauXanhClips)
        .field("DatDaClips", &EffectController::DatDaClips)
        .field("TiaLuaClips", &EffectController::TiaLuaClips)
        .field("ManhGoClips", &EffectController::ManhGoClips)
        .field("ManhSuClips", &EffectController::ManhSuClips)
        .field("KhoiTuyetClips", &EffectController::KhoiTuyetClips)
        .field("TienVangClips", &EffectController::TienVangClips)
        .field("HoiSinhClip", &EffectController::HoiSinhClip)
        .field("AnMauClip", &EffectController::AnMauClip)
        .field("BVClip", &EffectController::BVClip)
        .field("DMClip", &EffectController::DMClip)
        .field("scrollClip", &EffectController::scrollClip)
        .field("boomNoClip", &EffectController::boomNoClip)
        .field("boomXiClip", &EffectController::boomXiClip)
        .field("enterCpClip", &EffectController::enterCpClip)
        .field("damBayGauClip", &EffectController::damBayGauClip)
        .field("LinhLongClip", &EffectController::LinhLongClip)
        .field("LongRoiClip", &EffectController::LongRoiClip)
        .field("AudioS", &EffectController::AudioS)
        .field("audioSRieng", &EffectController::audioSRieng)
        .field("AudioSThungGo", &EffectController::AudioSThungGo)
        .field("AudioSDM", &EffectController::AudioSDM)
        .field("AudioSCP", &EffectController::AudioSCP)
        .field("AudioSTrapGau", &EffectController::AudioSTrapGau)
        .field("vongBaoVe", &EffectController::vongBaoVe)
        .field("timeToPlaySound", &EffectController::timeToPlaySound)
        .handler("ToeMau", &EffectController::ToeMau)
        .handler("ToeMauXanh", &EffectController::ToeMauXanh)
        .handler("ToeDat", &EffectController::ToeDat)
        .handler("ToeLua", &EffectController::ToeLua)
        .handler("ToeGo", &EffectController::ToeGo)
        .handler("ToeSu", &EffectController::ToeSu)
        .handler("ToeTuyet", &EffectController::ToeTuyet)
        .handler("ToeThungGo", &EffectController::ToeThungGo)
        .handler("AnTien", &EffectController::AnTien)
        .handler("AnDM", &EffectController::AnDM)
        .handler("AnScroll", &EffectController::AnScroll)
        .handler("AnMau", &EffectController::AnMau)
        .handler("HoiSinh", &EffectController::HoiSinh)
        .handler("SumonBat", &EffectController::SumonBat)
        .handler("BoomNo", &EffectController::BoomNo)
        .handler("BoomXi", &EffectController::BoomXi)
        .handler("Crit", &EffectController::Crit)
        .handler("EnterCP", &EffectController::EnterCP)
        .handler("DamBayGau", &EffectController::DamBayGau)
        .handler("DamBayLong", &EffectController::DamBayLong)
        .handler("LongRoi", &EffectController::LongRoi)
        .handler("BV", &EffectController::BV)
        .handler("PlayerDie", &EffectController::PlayerDie);
}

KV_COMPONENT(EffectController);

}  // namespace kv
