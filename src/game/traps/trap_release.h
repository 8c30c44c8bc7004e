#pragma once
// Traps started by the ninja stepping into their trigger: an animated deadly
// part (Trap1) and a part released to fall on him (Trap2, with
// Trap2Childrent on the falling part).
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/handle.h"
#include "platform/particles.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

/// Fires its animation's "Action" on every entry of the ninja; the clip
/// raises PlaySoundTrap1 at the frame its deadly part strikes.
class Trap1 : public Component {
public:
    Ref<Animator> anim;
    Ref<AudioSource> Trap1Sound;
    Ref<ParticleSystem> Dust;
    ObjectRef vec3;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void PlaySoundTrap1();
    void PlayDust() {}
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = false;
    bool reported_ = false;
};

/// Shows its hidden falling part when the ninja passes under it, and removes
/// itself 5 s later.
class Trap2 : public Component {
public:
    ObjectRef mainTrap;

    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

/// The released part: falls through a kill zone and is removed 1 s after.
class Trap2Childrent : public Component {
public:
    Ref<AudioSource> trap2Sound;

    void OnCollisionEnter2D(const Collision2D& c) override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
