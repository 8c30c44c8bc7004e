/*
 * Drives creatures that wake near the ninja, home in on him, and die when landed on. Start finds
 * the ninja and begins a half-second distance poll that switches EnemyAwake; FixedUpdate reads
 * that flag to move, turn the sprite and feed the animator. A collision either hurts the ninja or
 * sets EnemyDead and schedules iDied, which reports the kill and removes the creature. The boss
 * overrides iDied to leave four smaller spawns behind, and Enemy_FlyA adds a direct Hit that skips
 * the delay.
 */
#include "game/enemies/flying_creatures.h"

#include <cmath>

#include "game/enemies/ranged_common.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {
namespace {

// A contact normal must point more than about 20 degrees below horizontal to count as a landing
// from above.
constexpr float kStompNormalY = -0.35f;
const Vec2 kStompPushNinja{0, 1500};
const Vec2 kStompPushSelf{0, -200};
constexpr float kDeathDelay = 0.15f;

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = d.Length();
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d * (maxStep / len);
}

}  // namespace

void FlyingCreature::Start() {
    PlayerScript = enemies::NinjaOf();
    if (GameObject* hub = Scene::FindWithTag("MainEventLog"))
        mainEvent = hub->GetComponent<MainEventsLog>();
    speed = enemies::SaneNonNegative(gameObject(), "speed", speed, 0);
    AwakeDistance = enemies::SaneNonNegative(gameObject(), "AwakeDistance", AwakeDistance, 10);
    // Called by name, so the string has to stay in step with the handler in ReflectRest. Polling
    // twice a second means waking can lag the ninja's arrival by up to half a second.
    InvokeRepeating("CheckPlayerDistance", 0.5f, 0.5f);
    if (GameObject* v = MySpriteOBJ.get()) {
        MySpriteOriginalScale = v->transform().localScale();
        // The negative x scale is the facing FixedUpdate uses when the ninja is to the left, so
        // the creature starts out facing that way.
        Face(-MySpriteOriginalScale.x);
    }
    SetTrailRate(0);
}

void FlyingCreature::SetTrailRate(float rate) {
    if (ParticleSystem* ps = ParticleTrail.get()) ps->rateOverTime = rate;
}

void FlyingCreature::Face(float scaleX) {
    if (GameObject* v = MySpriteOBJ.get())
        v->transform().SetLocalScale({scaleX, v->transform().localScale().y, 1});
}

void FlyingCreature::CheckPlayerDistance() {
    NinjaMovementScript* ninja = PlayerScript.get();
    // With no ninja the last EnemyAwake value simply stays.
    if (!ninja) return;
    const float d = Vec3::Distance(transform().position(), ninja->transform().position());
    // Acts only when the boundary is crossed, so the trail rate is not rewritten on every poll.
    // With AwakeDistance 13, a distance of exactly 13 wakes it and 13.1 puts it back to sleep.
    if (d <= AwakeDistance && !EnemyAwake) {
        EnemyAwake = true;
        SetTrailRate(15);
    } else if (d > AwakeDistance && EnemyAwake) {
        EnemyAwake = false;
        SetTrailRate(0);
    }
}

void FlyingCreature::FixedUpdate() {
    // Movement is done by setting the position, so leftover velocity is cleared each step;
    // otherwise knocks from collisions would add drift to the homing.
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) rb->SetVelocity({});
    NinjaMovementScript* ninja = PlayerScript.get();
    if (EnemyAwake && !EnemyDead && ninja) {
        const Vec3 target = ninja->transform().position();
        // Moves at most speed times the step time: speed 5 over 0.02 s covers 0.1 units, and it
        // stops on the ninja's position without passing it.
        transform().SetPosition(
            MoveTowards(transform().position(), target, speed * Time::deltaTime()));
        if (GameObject* v = MySpriteOBJ.get()) {
            const float sx = v->transform().localScale().x;
            const float x = transform().position().x;
            // Turns only when the sign of the scale disagrees with the ninja's side. Equal x
            // changes nothing, so it does not flicker when straight above or below him.
            if (sx > 0 && x > target.x)
                Face(-MySpriteOriginalScale.x);
            else if (sx < 0 && x < target.x)
                Face(MySpriteOriginalScale.x);
        }
    }
    // Sits outside the chase condition so that sleeping and dying also reach the animator.
    if (Animator* a = AnimatorController.get()) {
        a->SetBool("Awake", EnemyAwake);
        a->SetBool("Dead", EnemyDead);
    }
}

void FlyingCreature::OnCollisionEnter2D(const Collision2D& c) {
    if (EnemyDead || !c.gameObject || !c.gameObject->CompareTag("Player")) return;
    // The first contact is read below, so an empty list must leave here.
    if (c.contacts.empty()) return;
    const Vec2 n = c.contacts[0].normal;
    // Only the first contact decides. A normal of (0, -1) is a stomp; (1, 0) from the side, (0, 1)
    // from below, or a shallow (0.95, -0.3) hurts the ninja instead.
    if (n.x > -1 && n.x < 1 && n.y < kStompNormalY) {
        if (AudioSource* s = EnemyDiesAudio.get()) s->Play();
        SetTrailRate(0);
        if (c.rigidbody) c.rigidbody->AddForce(kStompPushNinja);
        if (Rigidbody2D* own = GetComponent<Rigidbody2D>()) own->AddForce(kStompPushSelf);
        // Set at once although removal waits 0.15 s: in between, the creature stops homing,
        // ignores further contacts and can show its death animation.
        EnemyDead = true;
        Invoke("iDied", kDeathDelay);
    } else if (NinjaMovementScript* ninja = PlayerScript.get()) {
        ninja->NinjaBiMuoiDot();
    }
}

void FlyingCreature::iDied() {
    if (NinjaMovementScript* ninja = PlayerScript.get())
        ninja->NinjaKilledEnemy(transform().position());
    Scene::Destroy(gameObject());
}

// --- the three kinds ---------------------------------------------------------------

void Enemy_FlyA::Start() {
    player = enemies::FindPlayer();
    FlyingCreature::Start();
}

// Removal at once also ends a pending iDied, so a stomp and a shuriken in
// the same 0.15 s reward once.
void Enemy_FlyA::Hit() {
    // Stops a second shuriken from earning another reward once the object is already marked
    // destroyed.
    if (gameObject()->destroyed()) return;
    CancelInvoke("iDied");
    if (NinjaMovementScript* ninja = PlayerScript.get())
        ninja->NinjaKilledEnemy(transform().position());
    Scene::Destroy(gameObject());
}

void Enemy_FlyA::Reflect(ClassBuilder& b) {
    ReflectCommon<Enemy_FlyA>(b);
    ReflectRest<Enemy_FlyA>(b);
    b.field("player", &Enemy_FlyA::player).handler("Hit", &Enemy_FlyA::Hit);
}

void Enemy_FlyingA::Reflect(ClassBuilder& b) {
    ReflectCommon<Enemy_FlyingA>(b);
    ReflectRest<Enemy_FlyingA>(b);
}

void Enemy_FlyBoss::Start() {
    player = enemies::FindPlayer();
    FlyingCreature::Start();
}

void Enemy_FlyBoss::iDied() {
    // Kept in a local because both the reward and the four spawn points are based on it.
    const Vec3 p = transform().position();
    if (NinjaMovementScript* ninja = PlayerScript.get()) ninja->NinjaKilledEnemy(p);
    if (EnemyChildrent.valid()) {
        // One spawn at each corner of a square: a boss at (10, 5) leaves them at (8, 3), (12, 3),
        // (8, 7) and (12, 7). A failed spawn is reported and the others are still tried.
        for (Vec3 off : {Vec3{-2, -2, 0}, Vec3{2, -2, 0}, Vec3{-2, 2, 0}, Vec3{2, 2, 0}})
            if (!Scene::Instantiate(EnemyChildrent, p + off))
                enemies::ReportOnce(gameObject(),
                                    "EnemyChildrent '" + EnemyChildrent.name + "' cannot be made");
    }
    Scene::Destroy(gameObject());
}

void Enemy_FlyBoss::Reflect(ClassBuilder& b) {
    ReflectCommon<Enemy_FlyBoss>(b);
    // Registered between the two shared halves, which keeps this field ahead of AwakeDistance in
    // the list.
    b.field("EnemyChildrent", &Enemy_FlyBoss::EnemyChildrent);
    ReflectRest<Enemy_FlyBoss>(b);
    b.field("player", &Enemy_FlyBoss::player);
}

KV_COMPONENT(Enemy_FlyA);
KV_COMPONENT(Enemy_FlyingA);
KV_COMPONENT(Enemy_FlyBoss);

}  // namespace kv
