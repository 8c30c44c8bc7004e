/*
 * Drives the walking soldiers: patrol between two inner borders, chase within two outer ones, and
 * the handling of hits and death. FixedUpdate is the centre and works as a chain of early exits,
 * from faulty setup and death through the activation window, disguise and attack to sight and
 * patrol, so the order of its tests sets their priority. The flags canSeePlayer, attacking, active
 * and EnemyDead carry the state between steps. Hits set EnemyDead before calling Die, which leads
 * to StandardDeath.
 */
#include "game/enemies/soldier.h"

#include "game/enemies/soldier_moves.h"
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv {

namespace {
constexpr float kCeiling = 30;  // a ninja this high or higher goes unnoticed
}

void Soldier::Start() {
    // A second run would reset target and dir in mid-patrol and take the sprite's current scale as
    // its original.
    if (started_) return;
    started_ = true;
    if (GameObject* p = Scene::FindWithTag("Player")) {
        player = p;
        PlayerScript = p->GetComponent<NinjaMovementScript>();
    }
    if (GameObject* h = Scene::FindWithTag("MainEventLog")) {
        mainEvent = h->GetComponent<MainEventsLog>();
        // The chance is copied here, so a later change in the hub does not reach this soldier.
        // Kinds that do not roll keep their own value.
        if (mainEvent && RollsCrit()) crit = mainEvent->crit;
    }
    target = boderInL;
    if (GameObject* v = MySpriteOBJ.get()) {
        MySpriteOriginalScale = v->transform().localScale();
        v->transform().SetLocalScale({MySpriteOriginalScale.x, v->transform().localScale().y, 1});
    }
    dir = {1, 0};
    const std::string error = Validate();
    if (!error.empty()) {
        // A faulty soldier stays in the scene, but FixedUpdate does nothing for him except hold
        // his velocity at zero.
        broken_ = true;
        LogError(classInfo().name + " '" + gameObject()->name() + "': " + error +
                 "; it stands still");
    }
    DetachMarkers();
}

// Returns the first fault found, or an empty string when there is none. The markers are tested for
// presence before their positions are read, and ValidateKind comes last, so it can count on them
// being there.
std::string Soldier::Validate() const {
    if (!boderInL || !boderInR || !boderOutL || !boderOutR) return "a border marker is missing";
    if (!startPoint) return "the startPoint marker is missing";
    if (walker::PointOf(boderInL).x > walker::PointOf(boderInR).x)
        return "boderInL lies right of boderInR";
    if (walker::PointOf(boderOutL).x > walker::PointOf(boderOutR).x)
        return "boderOutL lies right of boderOutR";
    if (hp < 0) return "hp is negative";
    if (speed < 0 || speedFollow < 0) return "a speed is negative";
    if (watchDistance < 0 || attackDistance < 0) return "a distance is negative";
    return ValidateKind();
}

void Soldier::DetachMarkers() {
    // Markers ride in the template as children so a level moves them with
    // the soldier's entry; once placed they must stay put while it walks.
    for (const ObjectRef* m : {&boderInL, &boderInR, &boderOutL, &boderOutR}) {
        GameObject* o = m->get();
        if (!o || o == gameObject()) continue;
        // Climbs the whole parent chain, so a marker nested several levels down is found too. One
        // that is not under this soldier is left alone and not recorded.
        for (Transform* t = o->transform().parent(); t; t = t->parent()) {
            if (t != &transform()) continue;
            // The second argument keeps the world position, so the marker does not jump when it
            // leaves its parent.
            o->transform().SetParent(nullptr, true);
            detached_.push_back(*m);
            break;
        }
    }
}

// Detached markers no longer go away with the soldier as his children would, so he removes the
// ones he recorded.
void Soldier::OnDestroy() {
    for (const ObjectRef& m : detached_)
        if (GameObject* o = m.get()) Scene::Destroy(o);
    detached_.clear();
}

// --- the physics step ----------------------------------------------------------------

void Soldier::FixedUpdate() {
    Rigidbody2D* rb = Body();
    if (broken_) {
        if (rb) rb->SetVelocity({0, 0});
        return;
    }
    // Kinds that answer false here still freeze and wake as corpses and stop at the later
    // EnemyDead test.
    if (DeadBeforeWindow() && EnemyDead) return;
    const GameObject* ninja = player.get();
    if (!ninja) return;
    if (UsesWindow()) {
        if (walker::OutsideWindow(X(), ninja->transform().position().x)) {
            // The switching off is done once, on the step that leaves the window; later steps
            // outside it just return.
            if (active) {
                active = false;
                if (rb) rb->SetBodyType(RigidbodyType2D::Kinematic);
                if (Animator* a = anim.get()) {
                    a->SetEnabled(false);
                    a->gameObject()->SetActive(false);
                }
                OnFrozen();
            }
            return;
        }
        if (!active) {
            active = true;
            if (Animator* a = anim.get()) {
                // Reverses the freeze: the object comes back before its animator is enabled, and
                // OnWoken runs before the body becomes dynamic again.
                a->gameObject()->SetActive(true);
                a->SetEnabled(true);
            }
            OnWoken();
            if (rb) rb->SetBodyType(RigidbodyType2D::Dynamic);
        }
    }
    // Walking shifts the transform directly, so velocity left by gravity or a push is cleared on
    // each step that gets this far.
    if (rb) rb->SetVelocity({0, 0});
    if (EnemyDead) return;
    const NinjaMovementScript* ninjaScript = PlayerScript.get();
    // A disguised ninja is forgotten at once and the patrol goes on. The test stands before the
    // one for attacking, so it applies during an attack as well.
    if (!SeesThroughDisguise() && ninjaScript && ninjaScript->isTransing) {
        if (canSeePlayer) {
            SetFollow(false);
            canSeePlayer = false;
        }
        DiTuan();
        return;
    }
    // He stands still from the start of a strike until AttackCooldown clears the flag.
    if (attacking) return;
    const Vec3 n = NinjaPos();
    // The bounds are strict: with outer borders at -5 and 5, a ninja at x 5 is outside, and so is
    // one at y 30.
    const bool inStretch =
        n.x > walker::PointOf(boderOutL).x && n.x < walker::PointOf(boderOutR).x && n.y < kCeiling;
    if (!inStretch) {
        if (canSeePlayer) {
            SetFollow(false);
            canSeePlayer = false;
        }
        DiTuan();
        return;
    }
    if (canSeePlayer) {
        ChaseStep();
        if (ChecksLineOfSight()) {
            const RaycastHit2D line = Physics2D::Linecast(Eye(), NinjaPos().xy(), layer);
            // Sight is lost only when something other than the ninja is struck first; a line that
            // meets nothing keeps the chase going.
            if (line && !walker::HitsPlayer(line)) {
                canSeePlayer = false;
                SetFollow(false);
            }
        }
        return;
    }
    // He notices only what lies ahead in dir, up to watchDistance. The step that sights the ninja
    // still ends in a patrol move, and the chase begins on the next one.
    if (walker::HitsPlayer(walker::CastAhead(Eye(), dir, watchDistance, layer))) {
        canSeePlayer = true;
        SetFollow(true);
    }
    DiTuan();
}

// Steps first, then picks the target from the new position, then turns to face it. At speed 2 and
// a step of 0.02 s he moves 0.04 units.
void Soldier::DiTuan() {
    walker::StepTowardX(transform(), walker::PointOf(target).x, speed * Time::deltaTime());
    target = walker::NextTarget(target, X(), {boderInL, boderInR}, dir.x > 0);
    Turn();
}

void Soldier::Turn() {
    walker::TurnToward({MySpriteOBJ, MySpriteOriginalScale, dir}, X(), walker::PointOf(target).x);
}

void Soldier::ChaseStep() {
    FollowStep();
}

void Soldier::FollowStep() {
    // Turn faces whatever target holds, so it has to be the ninja during a chase.
    target = player;
    walker::StepTowardX(transform(), NinjaPos().x, speedFollow * Time::deltaTime());
    Turn();
    if (walker::HitsPlayer(walker::CastAhead(Eye(), dir, StrikeStartReach(), layer))) {
        // Set together with the cooldown, which alone clears it here; the wait counts from the
        // start of the strike. No wound is dealt at this point.
        attacking = true;
        Trigger("Attack");
        StartRoutine(AttackCooldown());
    }
}

Routine Soldier::AttackCooldown() {
    co_await WaitSeconds(attackingTime);
    attacking = false;
}

// Runs between the outer borders at chase speed instead of tracking the ninja, and tests the
// strike ray on every step. The speak flag limits the call to the hub to one until it is set
// again.
void Soldier::ChargeStep() {
    if (speak) {
        if (MainEventsLog* hub = mainEvent.get()) hub->EnemyXienKK();
        speak = false;
    }
    walker::StepTowardX(transform(), walker::PointOf(target).x, speedFollow * Time::deltaTime());
    target = walker::NextTarget(target, X(), {boderOutL, boderOutR}, dir.x > 0);
    Turn();
    Vec2 at;
    const NinjaMovementScript* ninja = PlayerScript.get();
    if (StrikeRay(attackDistance, &at) && ninja && !ninja->BVed) {
        if (EffectController* fx = Effects()) fx->ToeMau(at);
        if (NinjaMovementScript* n = PlayerScript.get()) n->NinjaBiXien();
    }
}

// Writes the hit point only when it returns true, so callers must test the result before using it.
bool Soldier::StrikeRay(float length, Vec2* at) const {
    const RaycastHit2D hit = walker::CastAhead(Eye(), dir, length, layer);
    if (!walker::HitsPlayer(hit)) return false;
    *at = hit.point;
    return true;
}

void Soldier::Wound(Vec2 at, bool shot) {
    NinjaMovementScript* ninja = PlayerScript.get();
    if (!ninja) return;
    EffectController* fx = Effects();
    // While BVed is set the blow shows ToeLua at the point and does no harm.
    if (ninja->BVed) {
        if (fx) fx->ToeLua(at);
        return;
    }
    if (fx) fx->ToeMau(at);
    if (shot)
        ninja->NinjaBiBan();
    else
        ninja->NinjaBiXien();
}

// --- hits and death --------------------------------------------------------------------

void Soldier::Hit(Vec2) {
    if (EnemyDead) return;
    const walker::HitOutcome outcome = walker::TakeHit(hp, crit, RollsCrit());
    if (outcome != walker::HitOutcome::Wounded) {
        // Set before Die so that a hit arriving during the death handling is ignored.
        EnemyDead = true;
        Die();
        if (outcome == walker::HitOutcome::Critical)
            if (MainEventsLog* hub = mainEvent.get()) hub->CritHUD(transform().position());
        return;
    }
    Flinch();
    NonLethalHit();
}

// Kills at once, whatever hp is left and without a critical roll.
void Soldier::Hit2(Vec2) {
    if (EnemyDead) return;
    EnemyDead = true;
    Die();
}

void Soldier::DashOver() {
    if (EnemyDead) return;
    EnemyDead = true;
    if (EffectController* fx = Effects()) fx->ToeMau(transform().position().xy());
    Die();
}

void Soldier::Exp() {
    DashOver();
}

void Soldier::NonLethalHit() {
    if (MainEventsLog* hub = mainEvent.get()) hub->EnemiesGoBack1();
    ReversePatrol();
}

// Does nothing while target is neither inner border, as in a chase, when it is the ninja.
void Soldier::ReversePatrol() {
    if (target == boderInL)
        target = boderInR;
    else if (target == boderInR)
        target = boderInL;
}

void Soldier::Die() {
    iDied();
}

void Soldier::iDied() {
    StandardDeath(true, 3.0f);
}

// The flag reward picks which of the ninja's two kill calls is made. A removeAfter of 0 or less
// leaves the corpse in the scene.
void Soldier::StandardDeath(bool reward, float removeAfter) {
    if (NinjaMovementScript* ninja = PlayerScript.get()) {
        if (reward)
            ninja->NinjaKilledEnemy(transform().position());
        else
            ninja->NinjaKilledEnemyNoRw(transform().position());
    }
    Trigger("Die");
    // With its colliders off the corpse would fall through the floor, so gravity goes first.
    if (Rigidbody2D* rb = Body()) rb->SetGravityScale(0);
    // The shield and any other part collider go too: a corpse harms no one.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        c->SetEnabled(false);
    if (removeAfter > 0) Scene::Destroy(gameObject(), removeAfter);
}

// --- small helpers ---------------------------------------------------------------------

void Soldier::SetFollow(bool on) {
    SetAnimBool("Follow", on);
}

void Soldier::Trigger(const char* name) {
    if (Animator* a = anim.get()) a->SetTrigger(name);
}

void Soldier::SetAnimBool(const char* name, bool on) {
    if (Animator* a = anim.get()) a->SetBool(name, on);
}

// Falls back to the soldier's own position if the marker is gone, so the rays still have an
// origin.
Vec2 Soldier::Eye() const {
    const GameObject* s = startPoint.get();
    return s ? s->transform().position().xy() : transform().position().xy();
}

// Gives the origin when there is no ninja, which is no real position; FixedUpdate returns early in
// that case, before calling it.
Vec3 Soldier::NinjaPos() const {
    const GameObject* p = player.get();
    return p ? p->transform().position() : Vec3{};
}

float Soldier::X() const {
    return transform().position().x;
}

Rigidbody2D* Soldier::Body() const {
    return GetComponent<Rigidbody2D>();
}

// Searches by tag on each call and may return null, so callers test the result.
EffectController* Soldier::Effects() const {
    GameObject* e = Scene::FindWithTag("Effect");
    return e ? e->GetComponent<EffectController>() : nullptr;
}

}  // namespace kv
