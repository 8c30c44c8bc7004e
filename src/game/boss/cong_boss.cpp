/*
 * Opens a gate for the player and, once armed, closes it again on a timer. The `open` flag blocks
 * further entries until Closed has run and its delay has led to Reopenable. The names passed to
 * Invoke match handlers registered in Reflect, so they must change together.
 */
#include "game/boss/cong_boss.h"

#include "game/level/trigger_util.h"
#include "platform/animation.h"

namespace kv {

namespace {
constexpr float kReopenAfter = 2.0f;
}

void CongBoss::Start() {
    open = false;
    active = false;
}

void CongBoss::OnTriggerEnter2D(Collider2D& other) {
    if (open || !trigger::IsPlayer(other)) return;
    open = true;
    if (Animator* a = anim.get()) a->SetTrigger("Open");
    // An unarmed gate schedules no closing, so it stays open until Active or Close is called.
    if (active) Invoke("Close", TimeToClose);
}

void CongBoss::Close() {
    if (Animator* a = anim.get()) a->SetTrigger("Close");
}

void CongBoss::Active() {
    Close();
    active = true;
}

void CongBoss::Closed() {
    Invoke("Reopenable", kReopenAfter);
}

void CongBoss::Reopenable() {
    open = false;
}

void CongBoss::Reflect(ClassBuilder& b) {
    b.field("open", &CongBoss::open)
        .field("anim", &CongBoss::anim)
        .field("TimeToClose", &CongBoss::TimeToClose)
        .field("active", &CongBoss::active)
        .handler("Active", &CongBoss::Active)
        .handler("Closed", &CongBoss::Closed)
        .handler("Close", &CongBoss::Close)
        .handler("Reopenable", &CongBoss::Reopenable);
}

KV_COMPONENT(CongBoss);

}  // namespace kv
