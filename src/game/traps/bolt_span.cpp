/*
 * Runs once, in Start: the marker in `to` decides the end, and only without one does a downward
 * raycast look for it. Either way the local x scale becomes distance over `length`, so a 6 unit
 * drawing spanning 9 units gets 1.5.
 */
#include "game/traps/bolt_span.h"

#include <cmath>

#include "game/traps/trap_util.h"
#include "platform/physics.h"

namespace kv {

void BoltSpan::Start() {
    // `length` is the divisor below; the negated test refuses NaN as well as zero and negatives.
    if (!(length > 0)) return;
    const Vec2 from = transform().position().xy();
    const Vec3 s = transform().localScale();
    if (GameObject* end = to.get()) {
        const Vec2 d = end->transform().position().xy() - from;
        const float dist = d.Length();
        if (!(dist > 0) || !std::isfinite(dist)) return;
        transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 180 / Mathf::PI});
        transform().SetLocalScale({dist / length, s.y, s.z});
        return;
    }
    // Down to the first solid thing that is not the ninja.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, {0, -1})) {
        if (hit.collider->isTrigger() || hit.gameObject()->CompareTag(traps::kPlayerTag)) continue;
        if (!(hit.distance > 0)) return;
        transform().SetEulerAngles({0, 0, -90});
        transform().SetLocalScale({hit.distance / length, s.y, s.z});
        return;
    }
}

void BoltSpan::Reflect(ClassBuilder& b) {
    b.field("to", &BoltSpan::to).field("length", &BoltSpan::length);
}

KV_COMPONENT(BoltSpan);

}  // namespace kv
