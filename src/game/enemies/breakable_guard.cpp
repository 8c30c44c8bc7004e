/*
 * Walks an object back and forth in a straight line between its starting point and a marker. Start
 * records both ends, then FixedUpdate steps toward the one chosen by OnTheMove and mirrors the
 * object on arrival. Without a marker ok_ stays false and no step is taken.
 */
#include "game/enemies/breakable_guard.h"

#include "game/enemies/ranged_common.h"
#include "platform/time.h"

namespace kv {
namespace {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = d.Length();
    // Returns the goal itself when it is within one step: 0.3 left with a step of 0.5 lands on it,
    // with no overshoot. The tiny-length test keeps the division below away from zero.
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d * (maxStep / len);
}

void FlipX(Transform& t) {
    const Vec3 s = t.localScale();
    t.SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace

void EnemyOnGround::Start() {
    StartPosition = transform().position();
    speed = enemies::SaneNonNegative(gameObject(), "speed", speed, 0);
    if (GameObject* m = MovePosition.get()) {
        // Copied once, since a child marker moves with the guard and could never be reached if
        // read each step.
        EndPosition = m->transform().position();
        // The marker usually rides along as a child; the walk is in the world.
        ok_ = true;
    } else {
        enemies::ReportOnce(gameObject(), "MovePosition is missing; it stands still");
        EndPosition = StartPosition;
    }
}

void EnemyOnGround::FixedUpdate() {
    if (!ok_) return;
    // OnTheMove means the return leg: false heads for EndPosition, true for StartPosition.
    const Vec3 target = OnTheMove ? StartPosition : EndPosition;
    const Vec3 p = MoveTowards(transform().position(), target, speed * Time::deltaTime());
    transform().SetPosition(p);
    // Exact comparison works because MoveTowards returns the goal unchanged on the last step.
    if (!OnTheMove && p.x == EndPosition.x && p.y == EndPosition.y) {
        OnTheMove = true;
        FlipX(transform());
    } else if (OnTheMove && p.x == StartPosition.x && p.y == StartPosition.y) {
        OnTheMove = false;
        FlipX(transform());
    }
}

void EnemyOnGround::Reflect(ClassBuilder& b) {
    b.field("speed", &EnemyOnGround::speed)
        .field("MovePosition", &EnemyOnGround::MovePosition)
        .field("StartPosition", &EnemyOnGround::StartPosition)
        .field("EndPosition", &EnemyOnGround::EndPosition)
        .field("OnTheMove", &EnemyOnGround::OnTheMove);
}

KV_COMPONENT(EnemyOnGround);

}  // namespace kv
