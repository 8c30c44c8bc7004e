// Orochi's four attack styles, their animation events and the recovery that
// picks the next style.
#include <algorithm>
#include <cmath>

#include "game/boss/orochi_boss.h"
#include "game/enemies/soldier_moves.h"
#include "game/level/effect_controller.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace kv {

namespace {
// These values are also the indexes into attackDistance and attackingTime and the AttackStyle
// numbers given to the animator. The blast must stay the highest, because the lock in
// AttackCoolDown leaves it out by shortening the draw by one.
constexpr int kStab = 0, kLeap = 1, kTeleport = 2, kBlackBlast = 3;
constexpr float kTeleportSide = 2.5f;  // lands this far beside the ninja
constexpr float kTeleportStep = 0.2f;  // out, then in
constexpr float kTeleportRise = 30;    // where it waits between the two
constexpr float kBlastRise = 100;      // out of sight while its blast flies
// Counted from the end of the blast's recovery, not from its launch.
constexpr float kBlastLock = 10;       // no second blast this soon
constexpr float kStabReachBonus = 1.5f;

void PlayAt(const Ref<ParticleSystem>& fx, Vec3 at) {
    if (ParticleSystem* p = fx.get()) {
        // Moved before it is activated, so the effect does not appear at its previous place.
        p->transform().SetPosition(at);
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

void Play(const Ref<AudioSource>& s) {
    if (AudioSource* a = s.get()) a->Play();
}

void Show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

EffectController* Effects() {
    GameObject* e = Scene::FindWithTag("Effect");
    return e ? e->GetComponent<EffectController>() : nullptr;
}
}  // namespace

float OrochiBoss::RecoveryOf(int style) const {
    // A style the lists do not cover recovers in one second instead of reading past their end.
    return style >= 0 && style < StyleCount() ? attackingTime[style] : 1.0f;
}

void OrochiBoss::StartStyle(int style) {
    // Kept apart from attackStyle, which the recovery overwrites with the next choice. Each branch
    // below leads to AttackCoolDown, directly or through delayed calls, and a new style must do so
    // too, since that is where attacking is cleared.
    lastStyle_ = style;
    attacking = true;
    switch (style) {
        case kStab:
            Stab();
            break;
        case kLeap:
            Leap();
            break;
        case kTeleport:
            Teleport();
            break;
        case kBlackBlast:
            BlackBlast();
            break;
        // Lists with five entries let the draw give 4, which has no move of its own; the boss then
        // just waits out that entry's recovery.
        default:
            StartRoutine(AttackCoolDown(RecoveryOf(style)));
            break;
    }
}

// --- style 0: the stab ---------------------------------------------------------------

void OrochiBoss::Stab() {
    if (Animator* a = anim.get()) {
        a->SetInteger("AttackStyle", kStab);
        a->SetTrigger("Attack");
    }
    // The recovery runs from the start of the animation, so the strike in Xien has to fall within
    // it.
    StartRoutine(AttackCoolDown(RecoveryOf(kStab)));
}

void OrochiBoss::Xien() {
    if (EnemyDead) return;
    // The clamp keeps the index inside the lists. With empty lists only the bonus is left as
    // reach; a listed distance of 3 gives a ray of 4.5.
    const int style = StyleCount() > 0 ? std::clamp(attackStyle, 0, StyleCount() - 1) : -1;
    const float reach = (style >= 0 ? attackDistance[style] : 0) + kStabReachBonus;
    const RaycastHit2D hit = walker::CastAhead(Eye(), dir, reach, layer);
    if (AudioSource* s = skill1.get(); s && !skill1Clip.empty()) {
        s->clip = skill1Clip[Random::Range(0, static_cast<int>(skill1Clip.size()))];
        s->Play();
    }
    // Tested after the sound, so a stab that misses is still heard.
    if (!walker::HitsPlayer(hit)) return;
    NinjaMovementScript* ninja = PlayerScript.get();
    EffectController* fx = Effects();
    // While BVed is set the stab only shows an effect at the point of contact and NinjaBiXien is
    // not called.
    if (ninja && ninja->BVed) {
        if (fx) fx->ToeLua(hit.point);
        return;
    }
    if (fx) fx->ToeMau(hit.point);
    if (ninja) ninja->NinjaBiXien();
}

void OrochiBoss::XienFx() {
    if (GameObject* o = ChemFxObj.get()) o->transform().SetPosition(transform().position());
    if (ParticleSystem* p = (dir.x < 0 ? ChemFx2 : ChemFx1).get()) p->Play();
}

// --- style 1: the leap ---------------------------------------------------------------

void OrochiBoss::Leap() {
    if (Animator* a = anim.get()) {
        a->SetInteger("AttackStyle", kLeap);
        a->SetTrigger("Attack");
    }
    // Mirrors the launch angle for a leap to the left: a gocBan of 60 becomes 120, which flips the
    // sign of the cosine and keeps the same upward speed. The velocity is set once here, and
    // RoiXuong stops it at the landing.
    const float angle = dir.x > 0 ? gocBan : 180 - gocBan;
    if (GameObject* j = jumpDir.get()) j->transform().SetEulerAngles({0, 0, angle});
    const float rad = angle * Mathf::PI / 180;
    if (Rigidbody2D* rb = Body()) rb->SetVelocity(Vec2{std::cos(rad), std::sin(rad)} * force);
    StartRoutine(AttackCoolDown(RecoveryOf(kLeap)));
    Play(skill2nhay);
}

void OrochiBoss::RoiXuong() {
    if (Rigidbody2D* rb = Body()) rb->SetVelocity({0, 0});
    PlayAt(RoiFx, transform().position());
    Play(skill2td);
    // The overlap query returns colliders, not objects, so one with several colliders would
    // otherwise receive Exp several times.
    std::vector<GameObject*> told;
    for (Collider2D* c : Physics2D::OverlapCircleAll(transform().position().xy(), ExplorRadius,
                                                     Physics2D::kAllLayers)) {
        GameObject* o = c->gameObject();
        if (!o || o == gameObject() || std::find(told.begin(), told.end(), o) != told.end())
            continue;
        told.push_back(o);
        o->SendMessage("Exp", {}, SendOptions::DontRequireReceiver);
    }
}

// --- style 2: the teleport -----------------------------------------------------------

float OrochiBoss::TeleportX(float ninjaX, int r) const {
    const float x = ninjaX + (r == 0 ? kTeleportSide : -kTeleportSide);
    // A landing point past an outer border falls back to the ninja's own x. With borders at 0 and
    // 20 and the ninja at 19, a draw of 0 gives 21.5 and so 19, while a draw of 1 gives 16.5.
    if (x < walker::PointOf(boderOutL).x || x > walker::PointOf(boderOutR).x) return ninjaX;
    return x;
}

void OrochiBoss::Teleport() {
    if (Animator* a = anim.get()) {
        a->SetInteger("AttackStyle", kTeleport);
        a->SetTrigger("Attack");
    }
    const Vec3 here = transform().position();
    // The landing point is fixed now, 0.4 seconds before TransIn uses it, so a ninja who keeps
    // moving is not followed. Height and depth stay those of the boss.
    newpos = {TeleportX(NinjaPos().x, Random::Range(0, 2)), here.y, here.z};
    PlayAt(TeleOut, here);
    Play(skill3out);
    Invoke("TransOut", kTeleportStep);
}

void OrochiBoss::TransOut() {
    if (Rigidbody2D* rb = Body()) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(RigidbodyType2D::Kinematic);  // it waits up there, it does not fall
    }
    transform().SetPosition(transform().position() + Vec3{0, kTeleportRise, 0});
    // Plays at the landing point one step before the boss arrives there.
    PlayAt(TeleIn, newpos);
    Play(skill3in ? skill3in : skill3out);
    Invoke("TransIn", kTeleportStep);
}

void OrochiBoss::TransIn() {
    transform().SetPosition(newpos);
    // Undoes the Kinematic set in TransOut; without this the boss would no longer fall. The
    // recovery starts only here, so the whole style lasts 0.4 seconds longer than its listed time.
    if (Rigidbody2D* rb = Body()) rb->SetBodyType(RigidbodyType2D::Dynamic);
    StartRoutine(AttackCoolDown(RecoveryOf(kTeleport)));
}

// --- style 3: the black blast --------------------------------------------------------

void OrochiBoss::BlackBlast() {
    if (Animator* a = anim.get()) {
        a->SetInteger("AttackStyle", kBlackBlast);
        a->SetTrigger("Attack");
    }
    Show(skillEff, false);
    // Saved before the boss is lifted, because the explosion and the carrier must start from where
    // it stood.
    ol = transform().position();
    if (Rigidbody2D* rb = Body()) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(RigidbodyType2D::Kinematic);
    }
    transform().SetPosition(ol + Vec3{0, kBlastRise, 0});
    PlayAt(explBlack, ol);
    Play(blastAudio);
    if (GameObject* carrier = bl.get()) {
        carrier->SetActive(true);
        carrier->transform().SetPosition(ol);
    }
    if (ParticleSystem* t = trainBlack.get()) t->Play();
    // Only the ninja's x at launch counts; the blast comes down at height 0 however high he is.
    // AttackCoolDown uses the same point to bring the boss back.
    targetPosition = {NinjaPos().x, 0, 0};
    if (GameObject* marker = skillEff.get()) {
        marker->transform().SetPosition(targetPosition + Vec3{0, 0, -3});
        marker->transform().SetEulerAngles({0, dir.x < 0 ? 180.0f : 0.0f, 0});
        marker->SetActive(true);
    }
    StartRoutine("Impact", Impact());
    // The two moves cancel out. With the default height 4 and time 1 the trail rises 4 in two
    // thirds of a second and drops 4 in the last third, ending together with the carrier's move
    // below. The delay must equal the rise time, or the moves overlap.
    if (ParticleSystem* t = trainBlack.get()) {
        GameObject* trail = t->gameObject();
        Tween::MoveBy(trail,
                      {{"y", lobHeight}, {"time", lobTime * 2 / 3}, {"easetype", "easeOutQuad"}});
        Tween::MoveBy(trail, {{"y", -lobHeight},
                              {"time", lobTime / 3},
                              {"delay", lobTime * 2 / 3},
                              {"easetype", "easeOutQuad"}});
    }
    // The tween runs on the carrier, so the boss is named as the target for CleanUp.
    if (GameObject* carrier = bl.get())
        Tween::MoveTo(carrier, {{"position", targetPosition},
                                {"time", lobTime},
                                {"easetype", "linear"},
                                {"oncomplete", "CleanUp"},
                                {"oncompletetarget", gameObject()}});
    StartRoutine(AttackCoolDown(RecoveryOf(kBlackBlast)));
}

void OrochiBoss::CleanUp() {
    if (ParticleSystem* t = trainBlack.get()) {
        t->Stop();
        // Stop only ends the emission; Clear removes the particles already in the air.
        t->Clear();
    }
}

Routine OrochiBoss::Impact() {
    co_await WaitSeconds(1.4);
    Show(golemCol, true);
    ShakeCamera(0.25f, 0.5f);  // the blast strikes the ground
    co_await WaitSeconds(1.3);
    Show(rockCol, true);
    co_await WaitSeconds(1.5);
    Show(golemCol, false);
    Show(rockCol, false);
    co_await WaitSeconds(3.0);
    Show(skillEff, false);
}

// --- recovery ------------------------------------------------------------------------

Routine OrochiBoss::AttackCoolDown(float t) {
    co_await WaitSeconds(t);
    attacking = false;
    Rigidbody2D* rb = Body();
    if (rb) rb->SetVelocity({0, 0});
    const int styles = StyleCount();
    // Only a stab is followed by a draw; after any other style the next is a stab, so two special
    // styles never come in a row from here.
    if (lastStyle_ == kStab) {
        // The blast is the last style; it sits out its lock when all four exist.
        const bool locked = styles > kBlackBlast && Time::time() < timeSkill3;
        // The upper bound is exclusive. With four styles the draw gives 0 to 3, or 0 to 2 during
        // the lock; the floor of 1 makes empty lists yield 0.
        attackStyle = Random::Range(0, std::max(1, locked ? styles - 1 : styles));
    } else if (lastStyle_ == kBlackBlast) {
        attackStyle = 0;
        if (!EnemyDead) {
            // Ends the wait overhead that BlackBlast began: the boss reappears one unit above the
            // blast's target and gets its Dynamic body back. A target x of 12 puts it at 12, 1.
            transform().SetPosition(targetPosition + Vec3{0, 1, 0});
            if (rb) rb->SetBodyType(RigidbodyType2D::Dynamic);
            PlayAt(TeleIn, targetPosition);
        }
        timeSkill3 = Time::time() + kBlastLock;
    } else {
        attackStyle = 0;
    }
    maxTimeWait = Time::time();
    startTrans = true;
}

}  // namespace kv
