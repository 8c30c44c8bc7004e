#pragma once
// Ground-walker moves shared by the soldiers (and usable by any walker that
// paces between markers): stepping along x, picking the next border, turning
// the visual, casting forward rays and the activation-window test. Plain
// functions over the caller's own state, so every kind keeps its own fields.
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace kv::walker {

/// Horizontal distance beyond which a soldier freezes and hides.
inline constexpr float kActivationReach = 35;

/// True when `x` is more than kActivationReach from `ninjaX` (exactly the
/// reach is still inside).
inline bool OutsideWindow(float x, float ninjaX) {
    return x < ninjaX - kActivationReach || x > ninjaX + kActivationReach;
}

/// Moves `t` toward (targetX, own y, own z) by at most `maxStep`, without
/// overshooting; only x changes.
void StepTowardX(Transform& t, float targetX, float maxStep);

/// The pair of markers a walker paces between (inner borders on patrol, the
/// outer ones when charging).
struct Stretch {
    const ObjectRef& left;
    const ObjectRef& right;
};

/// The border to head for next, from the current target: at or past the
/// left end switch to the right one and the reverse; any other target (the
/// ninja, a border of another stretch) picks the end beyond which `x` lies,
/// else the end the walker faces.
ObjectRef NextTarget(const ObjectRef& target, float x, Stretch s, bool facingRight);

/// The facing of a walker: the visual child whose horizontal scale sign is
/// the facing, its scale at creation, and the unit ray direction.
struct Facing {
    ObjectRef& visual;
    Vec3& originalScale;
    Vec2& dir;
    bool right() const { return dir.x > 0; }
};

/// Turns toward `targetX`: right-facing and past it turns left; then
/// left-facing and short of it turns right.
void TurnToward(Facing f, float x, float targetX);
/// Faces right with the visual's original horizontal scale.
void FaceRight(Facing f);

/// First collider on a ray from `origin` along `dir` against `layerMask`.
RaycastHit2D CastAhead(Vec2 origin, Vec2 dir, float length, int layerMask);
/// True when the hit is valid and its collider's object carries "Player".
bool HitsPlayer(const RaycastHit2D& hit);
/// World position of a marker (a null marker reads as the origin).
Vec2 PointOf(const ObjectRef& marker);

/// What a shuriken's hit does: the critical roll comes first (rolled only
/// when `rollsCrit`), then one hp is lost, or the last one.
enum class HitOutcome { Critical, Lethal, Wounded };
HitOutcome TakeHit(int& hp, int crit, bool rollsCrit);

}  // namespace kv::walker
