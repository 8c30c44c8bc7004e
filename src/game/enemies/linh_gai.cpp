/*
 * Runs the shield bearer's cycle of lowering the shield, charging, and raising it after a kill.
 * The up flag guards both changes, and each one zeroes the speeds until a delayed DiTiep restores
 * them from the copies taken in Start. The shield's own component starts the raising by sending
 * NangKhien to the bearer.
 */
#include "game/enemies/linh_gai.h"

#include "game/enemies/soldier_reflect.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace kv {

void LinhGai::Start() {
    Soldier::Start();
    SetAnimBool("Up", true);
    // Taken after the base Start so the copies match the speeds it leaves. DiTiep relies on them,
    // because HoldStill overwrites the working values with zero.
    speedtg = speed;
    speedFollowtg = speedFollow;
}

void LinhGai::HoldStill() {
    speed = 0;
    speedFollow = 0;
}

void LinhGai::HaKhien() {
    // ChaseStep calls this on every step; without the check each call would zero the speeds again
    // and the charge would never begin.
    if (!up) return;
    HoldStill();
    SetAnimBool("Up", false);
    Trigger("Action");
    up = false;
    Invoke("DiTiep", 1.0f);
}

void LinhGai::NangKhien() {
    // The shield goes up 1 s after the kill and the bearer then stands for 1.2 s, so it moves
    // again 2.2 s after the kill.
    Invoke("NangSauTime", 1.0f);
}

void LinhGai::NangSauTime() {
    if (up) return;
    HoldStill();
    SetAnimBool("Up", true);
    Trigger("Action");
    up = true;
    Invoke("DiTiep", 1.2f);
}

void LinhGai::DiTiep() {
    speed = speedtg;
    speedFollow = speedFollowtg;
}

void LinhGai::ChaseStep() {
    HaKhien();
    ChargeStep();
}

void LinhGai::NonLethalHit() {
    HaKhien();
    // Heads for the ninja's side: with him at x 3 and the bearer at 5, left is true. Seeing him
    // selects the boderOut markers, otherwise the boderIn ones.
    const bool left = NinjaPos().x < X();
    if (canSeePlayer)
        target = left ? boderOutL : boderOutR;
    else
        target = left ? boderInL : boderInR;
}

void LinhGai::iDied() {
    // No reward for the shield bearer; its body is not removed.
    SetAnimBool("Died", true);
    StandardDeath(false, 0);
    // The animator stops and the body freezes at 2.5 s, before the listed parts disappear at 3 s.
    Invoke("StopAni", 2.5f);
    for (const ObjectRef& part : bodyDestroy)
        if (GameObject* o = part.get()) Scene::Destroy(o, 3.0f);
}

void LinhGai::StopAni() {
    if (Animator* a = anim.get()) a->SetEnabled(false);
    if (Rigidbody2D* rb = Body()) rb->SetConstraints(kFreezeAll);
}

void LinhGai::Reflect(ClassBuilder& b) {
    ReflectCommon<LinhGai>(b, true, false, false);
    b.field("speedtg", &LinhGai::speedtg)
        .field("speedFollowtg", &LinhGai::speedFollowtg)
        .field("bodyDestroy", &LinhGai::bodyDestroy)
        .field("speak", &LinhGai::speak)
        .field("up", &LinhGai::up)
        .handler("HaKhien", &LinhGai::HaKhien)
        .handler("NangKhien", &LinhGai::NangKhien)
        .handler("NangSauTime", &LinhGai::NangSauTime)
        .handler("DiTiep", &LinhGai::DiTiep)
        .handler("StopAni", &LinhGai::StopAni);
}

KV_COMPONENT(LinhGai);

void LinhGaiShield::KilledPlayer() {
    // DontRequireReceiver lets the message go unanswered if the bearer has no such handler.
    if (GameObject* bearer = mainEnemyScript.get())
        bearer->SendMessage("NangKhien", {}, SendOptions::DontRequireReceiver);
}

void LinhGaiShield::Reflect(ClassBuilder& b) {
    b.field("mainEnemyScript", &LinhGaiShield::mainEnemyScript)
        .handler("KilledPlayer", &LinhGaiShield::KilledPlayer);
}

KV_COMPONENT(LinhGaiShield);

}  // namespace kv
