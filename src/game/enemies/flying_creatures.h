#pragma once
// Flying creatures that wake near the ninja and home in on him: they sting
// on a side or bottom contact and die when he lands on them. Enemy_FlyA
// also dies to the ordinary shuriken; Enemy_FlyBoss splits into four.
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class AudioSource;
class MainEventsLog;
class NinjaMovementScript;
class ParticleSystem;

/// The shared behaviour; each creature class lists its own fields.
class FlyingCreature : public Component {
public:
    float speed = 0;
    Ref<NinjaMovementScript> PlayerScript;
    Ref<MainEventsLog> mainEvent;
    bool EnemyAwake = false;
    bool EnemyDead = false;
    float AwakeDistance = 13;
    Ref<Animator> AnimatorController;
    ObjectRef MySpriteOBJ;
    Vec3 MySpriteOriginalScale{1, 1, 1};
    Ref<ParticleSystem> ParticleTrail;
    Ref<AudioSource> EnemyDiesAudio;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void CheckPlayerDistance();
    virtual void iDied();

protected:
    template <class C>
    static void ReflectCommon(ClassBuilder& b) {
        b.field("speed", &C::speed)
            .field("PlayerScript", &C::PlayerScript)
            .field("mainEvent", &C::mainEvent)
            .field("EnemyAwake", &C::EnemyAwake)
            .field("EnemyDead", &C::EnemyDead);
    }
    template <class C>
    static void ReflectRest(ClassBuilder& b) {
        b.field("AwakeDistance", &C::AwakeDistance)
            .field("AnimatorController", &C::AnimatorController)
            .field("MySpriteOBJ", &C::MySpriteOBJ)
            .field("MySpriteOriginalScale", &C::MySpriteOriginalScale)
            .field("ParticleTrail", &C::ParticleTrail)
            .field("EnemyDiesAudio", &C::EnemyDiesAudio)
            .handler("CheckPlayerDistance", &C::CheckPlayerDistance)
            .handler("iDied", &C::iDied);
    }
    void SetTrailRate(float rate);
    void Face(float scaleX);
};

class Enemy_FlyA : public FlyingCreature {
public:
    ObjectRef player;
    void Start() override;
    /// The ordinary shuriken (its hit point is not used).
    void Hit();
    static void Reflect(ClassBuilder& b);
};

class Enemy_FlyingA : public FlyingCreature {
public:
    Enemy_FlyingA() { AwakeDistance = 10; }
    static void Reflect(ClassBuilder& b);
};

class Enemy_FlyBoss : public FlyingCreature {
public:
    TemplateRef EnemyChildrent;
    ObjectRef player;
    void Start() override;
    void iDied() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
