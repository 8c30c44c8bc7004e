/*
 * Steers a flying enemy at the ninja and handles its contact harm and its death. A timed check
 * sets EnemyAwake, and FixedUpdate reads that flag to move and to drive the animator. The hit
 * handlers all lead to OngDatChet, which sets EnemyDead; movement and stinging test that flag, so
 * they stop during the delay before the object is removed.
 */
#include "game/enemies/ranged_bee.h"

#include "game/enemies/ranged_common.h"
#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/reflect.h"
#include "platform/time.h"

namespace kv {
namespace {

// Moves at most maxStep along the straight line and lands exactly on the target instead of
// overshooting: from x 0 to x 10 with a step of 2 it gives x 2, and from x 9 it gives x 10. The
// tiny-length test keeps the division away from zero.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = d.Length();
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d * (maxStep / len);
}

}  // namespace

void OngDan::Start() {
    PlayerScript = enemies::NinjaOf();
    AnimatorController = GetComponent<Animator>();
    // A bad speed falls back to 0, which leaves the bee hanging in place, while a bad wake
    // distance falls back to 10.
    speed = enemies::SaneNonNegative(gameObject(), "speed", speed, 0);
    AwakeDistance = enemies::SaneNonNegative(gameObject(), "AwakeDistance", AwakeDistance, 10);
    // The check is started by name, so the string must match the handler registered in Reflect.
    // Waking and losing interest can lag the ninja's position by up to half a second.
    InvokeRepeating("CheckPlayerDistance", 0.5f, 0.5f);
}

// Runs on after death too, as the bee's only clock.
void OngDan::CheckPlayerDistance() {
    NinjaMovementScript* ninja = PlayerScript.get();
    // Without a ninja EnemyAwake keeps its last value; FixedUpdate makes its own null test before
    // moving.
    if (!ninja) return;
    const float d = Vec3::Distance(transform().position(), ninja->transform().position());
    EnemyAwake = d <= AwakeDistance;
}

void OngDan::FixedUpdate() {
    NinjaMovementScript* ninja = PlayerScript.get();
    if (EnemyAwake && !EnemyDead && ninja)
        transform().SetPosition(MoveTowards(transform().position(), ninja->transform().position(),
                                            speed * Time::deltaTime()));
    if (Animator* a = AnimatorController.get()) a->SetBool("Attack", EnemyAwake);
}

void OngDan::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject()->CompareTag("Player") || EnemyDead) return;
    if (NinjaMovementScript* ninja = PlayerScript.get()) ninja->NinjaBiMuoiDot();
}

void OngDan::Hit(Vec2) {
    if (!EnemyDead) OngDatChet();
}
void OngDan::Hit2(Vec2) {
    if (!EnemyDead) OngDatChet();
}

void OngDan::DashOver() {
    // Tested before the splash, so a corpse struck again shows no second one.
    if (EnemyDead) return;
    if (EffectController* fx = EffectController::Find())
        fx->ToeMauXanh(transform().position().xy());
    OngDatChet();
}

void OngDan::Exp() {
    DashOver();
}

void OngDan::OngDatChet() {
    // This method is also a registered handler, so it needs its own guard besides those in its
    // callers. The reward and the sound therefore come once.
    if (EnemyDead) return;
    if (AudioSource* s = EnemyDiesAudio.get()) s->Play();
    EnemyDead = true;
    // A dead bee no longer stings: the ninja poisons himself on any "Ong"
    // trigger he touches, so the corpse's colliders go.
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
    if (NinjaMovementScript* ninja = PlayerScript.get())
        ninja->NinjaKilledEnemy(transform().position());
    if (Animator* a = AnimatorController.get()) a->SetBool("Dead", true);
    Scene::Destroy(gameObject(), 2);
}

void OngDan::Reflect(ClassBuilder& b) {
    b.field("speed", &OngDan::speed)
        .field("PlayerScript", &OngDan::PlayerScript)
        .field("mainEvent", &OngDan::mainEvent)
        .field("EnemyAwake", &OngDan::EnemyAwake)
        .field("EnemyDead", &OngDan::EnemyDead)
        .field("AwakeDistance", &OngDan::AwakeDistance)
        .field("AnimatorController", &OngDan::AnimatorController)
        .field("EnemyDiesAudio", &OngDan::EnemyDiesAudio)
        .handler("CheckPlayerDistance", &OngDan::CheckPlayerDistance)
        .handler("Hit", &OngDan::Hit)
        .handler("Hit2", &OngDan::Hit2)
        .handler("DashOver", &OngDan::DashOver)
        .handler("Exp", &OngDan::Exp)
        .handler("OngDatChet", &OngDan::OngDatChet);
}

KV_COMPONENT(OngDan);

}  // namespace kv
