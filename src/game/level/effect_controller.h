#pragma once
// The level's effect spawner (tagged "Effect"). One particle system per kind
// of impact or pickup lives in the scene; every request moves that system to
// the point and replays it, so no effect object is ever created during play.
// Each effect also picks its sound from a clip list (empty: silence).
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

class EffectController : public Component {
public:
    // Particle systems, one per kind, reused in place.
    Ref<ParticleSystem> MauFiteu;         // red blood
    Ref<ParticleSystem> MauXanh;          // green blood
    Ref<ParticleSystem> DatDa;            // earth and stone
    Ref<ParticleSystem> TienVang;         // gold coins
    Ref<ParticleSystem> DMparticle;       // diamond
    Ref<ParticleSystem> TiaLua;           // sparks
    Ref<ParticleSystem> ManhGo;           // wood chips
    Ref<ParticleSystem> ManhSu;           // porcelain shards
    Ref<ParticleSystem> KhoiTuyet;        // snow puff
    Ref<ParticleSystem> LightParticle;    // light burst
    Ref<ParticleSystem> HoiSinhParticle;  // revival
    Ref<ParticleSystem> AnMauParticle;    // life pickup
    Ref<ParticleSystem> ManhThungGo;      // barrel planks
    Ref<ParticleSystem> BoomNoParticle;   // explosion
    Ref<ParticleSystem> BulletSmoke;      // muzzle smoke

    // Clip lists: a random element is played; empty means silence.
    std::vector<std::string> MauFiteuClips, CritClips, MauXanhClips, DatDaClips, TiaLuaClips,
        ManhGoClips, ManhSuClips, KhoiTuyetClips, TienVangClips;
    // Single clips: empty means silence.
    std::string HoiSinhClip, AnMauClip, BVClip, DMClip, scrollClip, boomNoClip, boomXiClip,
        enterCpClip, damBayGauClip, LinhLongClip, LongRoiClip;

    // Sources. AudioS is the spawner's own source, taken at start.
    Ref<AudioSource> AudioS, audioSRieng, AudioSThungGo, AudioSDM, AudioSCP, AudioSTrapGau;

    /// The shield ring; it receives "BV" (seconds) and "playerDie" by name.
    ObjectRef vongBaoVe;

    /// Game time before which blood sounds stay silent (pushed by Crit).
    float timeToPlaySound = 0;

    void Start() override;

    void ToeMau(Vec2 p);
    void ToeMauXanh(Vec2 p);
    void ToeDat(Vec2 p);
    void ToeLua(Vec2 p);
    void ToeGo(Vec2 p);
    void ToeSu(Vec2 p);
    void ToeTuyet(Vec2 p);
    void ToeThungGo(Vec2 p);
    void AnTien(Vec2 p);
    void AnDM(Vec2 p);
    void AnScroll(Vec2 p);
    void AnMau(Vec2 p);
    void HoiSinh(Vec2 p);
    void SumonBat(Vec2 p);
    void BoomNo(Vec2 p);
    void BoomXi();
    void Crit();
    void EnterCP();
    void DamBayGau();
    void DamBayLong();
    void LongRoi();
    /// Muzzle smoke 7 units ahead of pos: to the left only for exactly (-1, 0).
    void FireInTheGun(Vec2 pos, Vec2 dir);
    void BV(float t);
    void PlayerDie();

    /// The spawner of the running scene (tag "Effect"), or null.
    static EffectController* Find();

    static void Reflect(ClassBuilder& b);

private:
    static void Burst(const Ref<ParticleSystem>& ps, Vec2 p);
    static void PlayRandom(const std::vector<std::string>& clips, const Ref<AudioSource>& src);
    static void PlayClip(const std::string& clip, const Ref<AudioSource>& src);
};

}  // namespace kv
