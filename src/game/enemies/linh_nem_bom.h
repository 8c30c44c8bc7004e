#pragma once
// The grenade thrower. This file and linh_nem_bom.cpp hold what it shares
// with the soldiers: finding the ninja and the hub, the activation window,
// hits, the critical roll and death with its blood fountain. Its aiming and
// the throw live in linh_nem_bom_throw.cpp.
#include <string>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class NinjaMovementScript;
class MainEventsLog;

class LinhNemBom : public Component {
public:
    int hp = 0;
    ObjectRef startPoint;  // the throwing hand
    ObjectRef outL;        // far end of the throwing range
    Ref<Animator> anim;
    ObjectRef maufun;  // blood fountain shown at death
    bool nhinTrai = true;
    float nemDelay = 0;
    TemplateRef quaBomTrai, quaBomPhai;
    float gocban = 0;
    float force = 0;
    ObjectRef player;
    float nemTime = 0;
    float xMax = 0;
    bool active = true;
    Ref<NinjaMovementScript> PlayerScript;
    Ref<MainEventsLog> mainEvent;
    int crit = 0;
    bool EnemyDead = false;

    void Start() override;
    void Update() override;

    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void DashOver();
    void Exp();
    /// Animation event: the grenade leaves the hand.
    void Nem();
    void NemBom() { Nem(); }

    bool broken() const { return broken_; }
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = false;
    bool started_ = false;
    void iDied();
    /// Creation steps of the throw (linh_nem_bom_throw.cpp).
    void StartThrowing();
    /// The per-frame throwing-range test, after the window (linh_nem_bom_throw.cpp).
    void ThrowStep();
};

class LinhNemBomAnimator : public Component {
public:
    Ref<LinhNemBom> mainScript;
    void Nem();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
