#pragma once
// The ground soldiers' common core: markers, speeds, sight and strike rays,
// the activation window, hits, the critical roll and death. Each kind
// (soldier_kinds.h) is its own registered class and answers the hooks below
// where it differs; the moves themselves live in soldier_moves.h.
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class Rigidbody2D;
class NinjaMovementScript;
class MainEventsLog;
class EffectController;

class Soldier : public Component {
public:
    // Scene values.
    ObjectRef boderInL, boderInR, boderOutL, boderOutR;
    float speed = 0;
    float speedFollow = 0;
    int hp = 0;
    float watchDistance = 0;
    float attackDistance = 0;
    ObjectRef startPoint;
    Ref<Animator> anim;
    ObjectRef MySpriteOBJ;
    int layer = 0;  // mask of the layers the rays see
    float attackingTime = 2.0f;

    // State.
    Ref<NinjaMovementScript> PlayerScript;
    Ref<MainEventsLog> mainEvent;
    bool EnemyDead = false;
    bool canSeePlayer = false;
    bool attacking = false;
    Vec3 MySpriteOriginalScale{1, 1, 1};
    ObjectRef player;
    ObjectRef target;
    Vec2 dir{1, 0};
    int crit = 0;
    bool active = true;
    bool speak = true;  // the first-sight shout is still to come (shouting kinds)

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void DashOver();
    void Exp();

    /// True when the scene data was rejected at start: the soldier stands.
    bool broken() const { return broken_; }

protected:
    // Where the kinds differ.
    virtual bool UsesWindow() const { return true; }
    virtual bool SeesThroughDisguise() const { return false; }
    virtual bool ChecksLineOfSight() const { return true; }
    virtual bool RollsCrit() const { return true; }
    /// The step while canSeePlayer: the chase (follow kinds) or the charge.
    virtual void ChaseStep();
    virtual void NonLethalHit();
    /// The flinch a hit that does not kill shows.
    virtual void Flinch() { Trigger("Hurt"); }
    virtual void iDied();
    /// Extra work when the window freezes or wakes the soldier.
    virtual void OnFrozen() {}
    virtual void OnWoken() {}
    /// Extra checks of the kind's own scene values; empty when fine.
    virtual std::string ValidateKind() const { return {}; }
    /// The strike-start ray's length in the chase step.
    virtual float StrikeStartReach() const { return attackDistance - 0.5f; }
    /// Dying kinds that keep their corpse test this before the window.
    virtual bool DeadBeforeWindow() const { return false; }

    // Shared pieces.
    void DiTuan();
    void FollowStep();
    void ChargeStep();
    void Turn();
    void Die();
    void StandardDeath(bool reward, float removeAfter);
    void ReversePatrol();
    void SetFollow(bool on);
    void Trigger(const char* name);
    void SetAnimBool(const char* name, bool on);
    Vec2 Eye() const;
    Vec3 NinjaPos() const;
    float X() const;
    Rigidbody2D* Body() const;
    EffectController* Effects() const;
    /// Casts from the eye along dir; true when the first hit is the ninja.
    bool StrikeRay(float length, Vec2* at) const;
    /// The follow kinds' hit on the ninja: sparks on his shield, else blood
    /// and the given damage handler.
    void Wound(Vec2 at, bool shot);
    Routine AttackCooldown();

    template <class C>
    static void ReflectCommon(ClassBuilder& b, bool withCrit, bool withSpeak,
                              bool withAttackingTime) {
        b.field("boderInL", &C::boderInL)
            .field("boderInR", &C::boderInR)
            .field("boderOutL", &C::boderOutL)
            .field("boderOutR", &C::boderOutR)
            .field("speed", &C::speed)
            .field("speedFollow", &C::speedFollow)
            .field("hp", &C::hp)
            .field("watchDistance", &C::watchDistance)
            .field("attackDistance", &C::attackDistance)
            .field("PlayerScript", &C::PlayerScript)
            .field("mainEvent", &C::mainEvent)
            .field("EnemyDead", &C::EnemyDead)
            .field("canSeePlayer", &C::canSeePlayer)
            .field("attacking", &C::attacking)
            .field("startPoint", &C::startPoint)
            .field("anim", &C::anim)
            .field("MySpriteOBJ", &C::MySpriteOBJ)
            .field("MySpriteOriginalScale", &C::MySpriteOriginalScale)
            .field("player", &C::player)
            .field("target", &C::target)
            .field("dir", &C::dir)
            .field("layer", &C::layer);
        if (withAttackingTime) b.field("attackingTime", &C::attackingTime);
        if (withCrit) b.field("crit", &C::crit);
        if (withSpeak) b.field("speak", &C::speak);
        if (withCrit) b.field("active", &C::active);
        b.handler("Hit", &C::Hit)
            .handler("Hit2", &C::Hit2)
            .handler("DashOver", &C::DashOver)
            .handler("Exp", &C::Exp);
    }

private:
    bool broken_ = false;
    bool started_ = false;
    std::vector<ObjectRef> detached_;  // markers taken off the soldier at start
    std::string Validate() const;
    void DetachMarkers();
};

}  // namespace kv
