#pragma once
// The ninja's corpse: one hidden object per level that each death shows at
// the spot of the death with the animation and particles of its kind, and
// that the rebirth hides and puts back. A burn death runs on in the ninja's
// facing and slows down.
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class ParticleSystem;
class NinjaMovementScript;

/// Holder of the corpse's particle systems, next to the visuals.
class NinjaDieCTX : public Component {
public:
    Ref<ParticleSystem> MauXanh, MauDo, SetGiat, Lua;
    static void Reflect(ClassBuilder& b);
};

class XacChetChay : public Component {
public:
    ObjectRef MySpriteOBJ;
    Ref<ParticleSystem> MauXanh, MauDo, SetGiat, Lua;
    float timeToMove = 1.5f;
    float ForceMove = 600;
    bool startRun = false;
    Ref<NinjaMovementScript> playerScript;
    Ref<Animator> anim;
    Vec2 startPos;
    float forc = 0;
    Vec3 newScaleLeft{-1, 1, 1};
    Vec3 newScaleRight{1, 1, 1};

    void Start() override;
    void Update() override;

    void DocAction(Vec2 p);
    void XienAction(Vec2 p);
    void BanAction(Vec2 p);
    void ChayAction(Vec2 p);
    void GiatAction(Vec2 p);
    void HideNow();

    static void Reflect(ClassBuilder& b);

private:
    bool started_ = false;
    /// Moves to p, shows the corpse and turns it the way the ninja faced.
    void ShowAt(Vec2 p);
    void Trigger(const char* name);
    static void PlayPs(const Ref<ParticleSystem>& ps);
};

}  // namespace kv
