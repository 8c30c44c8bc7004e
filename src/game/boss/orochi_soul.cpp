/*
 * Moves the orb between two states, parked out of sight and hunting, with EnemyDead telling them
 * apart. Summoned places it with full hp. From then on CheckDistance keeps EnemyAwake up to date
 * on a timer, and FixedUpdate reads both flags to move the orb by position. Hit and DashOver lead
 * to Destroyed, which parks it and starts the wait for Respaw; that asks the boss for a new summon
 * rather than reviving the orb itself.
 */
#include "game/boss/orochi_soul.h"

#include "game/boss/fight_targets.h"
#include "game/boss/orochi_boss.h"
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {

namespace {
constexpr float kCheckEvery = 0.5f;
const Vec3 kParking{100, 100, 0};

Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = d.Length();
    // A step that would overshoot returns the target itself, and a zero length never reaches the
    // division. A distance of 10 with a step of 0.5 moves by a twentieth of d.
    if (len <= maxStep || len <= 0) return to;
    return from + d * (maxStep / len);
}
}  // namespace

void OrochiSoul::Start() {
    // A second run would start another repeating check and take a worn hp as the new maximum.
    if (started_) return;
    started_ = true;
    FindFightTargets(player, PlayerScript, mainEvent);
    maxHp = hp;
    if (EnemyDead) {
        if (GameObject* e = eff.get()) e->SetActive(false);
        transform().SetPosition(kParking);
    }
    InvokeRepeating("CheckDistance", kCheckEvery, kCheckEvery);
}

void OrochiSoul::CheckDistance() {
    const GameObject* p = player.get();
    if (!p) return;
    const Vec3 d = p->transform().position() - transform().position();
    // The timer also runs while the orb is parked, so this flag alone must not permit movement;
    // FixedUpdate tests EnemyDead too.
    EnemyAwake = d.Length() <= AwakeDistance;
}

void OrochiSoul::FixedUpdate() {
    // Movement goes through the position alone, so speed picked up from collisions is dropped each
    // step.
    if (Rigidbody2D* rb = GetComponent<Rigidbody2D>()) rb->SetVelocity({0, 0});
    const NinjaMovementScript* ninja = PlayerScript.get();
    const GameObject* p = player.get();
    if (!ninja || !p) return;
    const Vec3 here = transform().position();
    if (!ninja->isDieing) {
        if (EnemyAwake && !EnemyDead)
            transform().SetPosition(
                MoveToward(here, p->transform().position(), speed * Time::deltaTime()));
    } else if (!EnemyDead) {
        transform().SetPosition(MoveToward(here, diePos, 2 * speed * Time::deltaTime()));
    }
}

void OrochiSoul::OnTriggerEnter2D(Collider2D& other) {
    GameObject* o = other.gameObject();
    if (EnemyDead || !o || !o->CompareTag("Player")) return;
    NinjaMovementScript* ninja = PlayerScript.get();
    if (ninja && !ninja->dashing) ninja->NinjaBiMuoiDot();
}

void OrochiSoul::Hit(Vec2) {
    if (EnemyDead) return;
    // The last point is not subtracted: at hp 1 the orb is destroyed and hp stays 1 until Summoned
    // refills it.
    if (hp - 1 > 0)
        hp -= 1;
    else
        Destroyed();
}

void OrochiSoul::DashOver() {
    if (EnemyDead) return;
    if (GameObject* e = Scene::FindWithTag("Effect"))
        if (auto* fx = e->GetComponent<EffectController>())
            fx->ToeMauXanh(transform().position().xy());
    Destroyed();
}

void OrochiSoul::Destroyed() {
    // Read before the flag changes, so a call on an orb already parked does not queue a second
    // Respaw.
    const bool wasAlive = !EnemyDead;
    EnemyDead = true;
    EnemyAwake = false;
    if (GameObject* e = eff.get()) e->SetActive(false);
    transform().SetPosition(kParking);
    // A beaten boss summons nothing; an orb already waiting keeps its timer.
    const OrochiBoss* b = boss.get();
    // Die sets the boss's hp to 0 before iDied calls this, and the test depends on that order.
    if (wasAlive && !(b && b->hp <= 0)) Invoke("Respaw", timeToRespaw);
}

void OrochiSoul::Respaw() {
    if (OrochiBoss* b = boss.get()) b->Summon();
}

void OrochiSoul::Summoned(Vec3 at) {
    // A Respaw still pending would summon the orb again in mid-hunt.
    CancelInvoke("Respaw");
    hp = maxHp;
    EnemyDead = false;
    transform().SetPosition(at);
    if (GameObject* e = eff.get()) e->SetActive(true);
    // Has to follow the move, as it measures from the new position; it saves waiting for the next
    // timer tick.
    CheckDistance();
}

void OrochiSoul::Reflect(ClassBuilder& b) {
    using S = OrochiSoul;
    b.field("speed", &S::speed)
        .field("timeToRespaw", &S::timeToRespaw)
        .field("PlayerScript", &S::PlayerScript)
        .field("player", &S::player)
        .field("mainEvent", &S::mainEvent)
        .field("EnemyAwake", &S::EnemyAwake)
        .field("EnemyDead", &S::EnemyDead)
        .field("AwakeDistance", &S::AwakeDistance)
        .field("hp", &S::hp)
        .field("maxHp", &S::maxHp)
        .field("eff", &S::eff)
        .field("diePos", &S::diePos)
        .field("boss", &S::boss)
        .handler("Hit", &S::Hit)
        .handler("DashOver", &S::DashOver)
        .handler("CheckDistance", &S::CheckDistance)
        .handler("Respaw", &S::Respaw);
}

KV_COMPONENT(OrochiSoul);

}  // namespace kv
