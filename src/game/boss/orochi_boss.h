#pragma once
// The serpent demon Orochi, the last fight of the game. It sleeps until the
// arena trigger wakes it (a story the first time ever, else a short pause),
// then paces its inner borders, chases a ninja it sees inside its outer
// borders and strikes with one of four styles: a stab, a leap with a landing
// blast, a teleport beside the ninja and a lobbed black blast. A soul orb it
// summons hunts the ninja meanwhile. The state machine lives here, the styles
// in orochi_styles.cpp, damage and death in orochi_damage.cpp.
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class AudioSource;
class Image;
class MainEventsLog;
class NinjaMovementScript;
class OrochiSoul;
class ParticleSystem;
class Rigidbody2D;

class OrochiBoss : public Component {
public:
    // Arena markers and pace.
    ObjectRef boderInL, boderInR, boderOutL, boderOutR;
    float speed = 0;
    float speedFollow = 0;
    int hp = 0;
    int maxHP = 0;
    int hpcu = 0;
    float watchDistance = 0;
    /// Ray reach and recovery per style; the styles are those both cover.
    std::vector<float> attackDistance;
    std::vector<float> attackingTime;
    int attackStyle = 0;

    Ref<NinjaMovementScript> PlayerScript;
    ObjectRef player;
    Ref<MainEventsLog> mainEvent;
    bool EnemyDead = true;  // dormant until the fight starts
    bool canSeePlayer = false;
    bool attacking = false;
    ObjectRef startPoint;
    ObjectRef target;
    Vec2 dir{1, 0};
    int layer = 0;

    // The leap.
    ObjectRef jumpDir;
    float force = 0;
    float gocBan = 0;
    float ExplorRadius = 0;

    Ref<Animator> anim;
    ObjectRef MySpriteOBJ;
    Vec3 MySpriteOriginalScale{1, 1, 1};

    // Effects and sounds.
    Ref<ParticleSystem> ChemFx1, ChemFx2, RoiFx, TeleOut, TeleIn, explBlack, trainBlack;
    ObjectRef ChemFxObj;
    ObjectRef skillEff, bl, golemCol, rockCol;
    Ref<AudioSource> skill1, skill2nhay, skill2td, skill3out, skill3in;
    std::vector<std::string> skill1Clip;
    /// Voice cues: stung, roaring (summon, death throes), dying; the blast.
    Ref<AudioSource> hurtAudio, roarAudio, deathAudio, blastAudio;
    std::vector<std::string> hurtClip;

    // Timing.
    float timeToBeDash = 0;
    bool startTrans = false;
    float maxTimeWait = 0;
    float timeWait = 0;
    Vec3 newpos;
    Vec3 ol, targetPosition;
    float lobHeight = 4.0f;
    float lobTime = 1.0f;
    float timeSkill3 = 0;

    Ref<OrochiSoul> soul;
    ObjectRef SummonPoint;
    Ref<Image> hpOrochiFill;
    std::vector<ObjectRef> HpImage;

    bool story = false;
    Ref<Animator> storyAnimationUI;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Messages and delayed calls.
    void Active();
    void ChienLuon();
    void Summon();
    void SummonBee();
    void Hit(Vec2 p);
    void DashOver();
    void HPValueUpdateImage(float v);
    void iDied();
    void loadEnd();

    // Animation events (relayed by OrochiAnimation) and style steps.
    void Xien();
    void XienFx();
    void RoiXuong();
    void TransOut();
    void TransIn();
    void CleanUp();
    void Roar();
    void EndFlash();

    /// Styles the two per-style lists both cover (0 when either is empty).
    int StyleCount() const;
    /// Where a teleport aimed at `ninjaX` with the draw `r` lands.
    float TeleportX(float ninjaX, int r) const;

    static void Reflect(ClassBuilder& b);

private:
    bool started_ = false;
    int lastStyle_ = 0;
    std::vector<ObjectRef> detached_;  // effects and markers taken off the boss at start

    // State machine (orochi_boss.cpp).
    void LoseSight();
    void Patrol();
    void Chase();
    void FaceTarget(float targetX);
    void ReportBadData() const;
    void DetachChildren();

    // Styles and recovery (orochi_styles.cpp).
    void StartStyle(int style);
    void Stab();
    void Leap();
    void Teleport();
    void BlackBlast();
    Routine Impact();
    Routine AttackCoolDown(float t);
    float RecoveryOf(int style) const;

    // Damage (orochi_damage.cpp).
    void HPUpdate();
    void ReversePatrol();
    void Bleed();
    /// Every hit that lands passes here (the voice, the flash): the one
    /// place to hang further feedback on the boss being hurt.
    void Hurt(bool lethal);
    void Die();

    float X() const;
    Vec2 Eye() const;
    Vec3 NinjaPos() const;
    Rigidbody2D* Body() const;
    void Trigger(const char* name);
};

}  // namespace kv
