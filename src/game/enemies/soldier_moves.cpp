/*
 * Movement, facing, ray and damage helpers that work on state passed in by the caller; nothing is
 * kept here between calls. The walker's x is compared with a marker's x to pick the next target
 * and to flip the visual, and the resulting dir aims the rays. A null marker, visual or hit object
 * gives a neutral result instead of a dereference.
 */
#include "game/enemies/soldier_moves.h"

#include <algorithm>

#include "platform/random.h"

namespace kv::walker {

void StepTowardX(Transform& t, float targetX, float maxStep) {
    const Vec3 p = t.position();
    const float to = targetX - p.x;
    // With maxStep 2, a walker at 4 heading for 10 moves to 6, and one at 9 lands exactly on 10.
    // maxStep must not be negative, since clamp needs its lower bound to be at most the upper.
    const float step = std::clamp(to, -maxStep, maxStep);
    if (step == 0) return;
    t.SetPosition({p.x + step, p.y, p.z});
}

ObjectRef NextTarget(const ObjectRef& target, float x, Stretch s, bool facingRight) {
    const GameObject* l = s.left.get();
    const GameObject* r = s.right.get();
    // Without both ends there is nothing to choose between, so the current target stays.
    if (!l || !r) return target;
    const float lx = l->transform().position().x;
    const float rx = r->transform().position().x;
    if (target.get() == l) return x <= lx ? s.right : s.left;
    if (target.get() == r) return x >= rx ? s.left : s.right;
    if (x <= lx) return s.right;
    if (x >= rx) return s.left;
    return facingRight ? s.right : s.left;
}

namespace {
void SetFacing(Facing f, bool right) {
    if (GameObject* v = f.visual.get()) {
        const Vec3 s = v->transform().localScale();
        v->transform().SetLocalScale({right ? f.originalScale.x : -f.originalScale.x, s.y, 1});
    }
    // Facing holds references, so this write reaches the caller's own dir even though f is passed
    // by value.
    f.dir = right ? Vec2{1, 0} : Vec2{-1, 0};
}
}  // namespace

void TurnToward(Facing f, float x, float targetX) {
    if (f.right() && x > targetX) SetFacing(f, false);
    if (!f.right() && x < targetX) SetFacing(f, true);
}

void FaceRight(Facing f) {
    SetFacing(f, true);
}

RaycastHit2D CastAhead(Vec2 origin, Vec2 dir, float length, int layerMask) {
    if (length <= 0) return {};
    return Physics2D::Raycast(origin, dir, length, layerMask);
}

bool HitsPlayer(const RaycastHit2D& hit) {
    const GameObject* o = hit ? hit.gameObject() : nullptr;
    return o && o->CompareTag("Player");
}

Vec2 PointOf(const ObjectRef& marker) {
    const GameObject* m = marker.get();
    return m ? m->transform().position().xy() : Vec2{};
}

HitOutcome TakeHit(int& hp, int crit, bool rollsCrit) {
    if (rollsCrit && Random::Range(0, 99) <= crit) return HitOutcome::Critical;
    // hp 2 drops to 1 and wounds; hp 1 is lethal. Neither the critical nor the lethal outcome
    // changes hp, so the caller has to act on the returned value.
    if (hp < 2) return HitOutcome::Lethal;
    hp -= 1;
    return HitOutcome::Wounded;
}

}  // namespace kv::walker
