#include "game/player/lab_platform_mover.h"

#include "platform/time.h"

namespace kv {

void LabPlatformMover::FixedUpdate() {
    const Vec3 p = transform().position();
    const Vec2 target = towardA ? pointA : pointB;
    const Vec2 to = target - p.xy();
    const float reach = speed * Time::deltaTime();
    const float dist = to.Length();
    // Landing exactly on the end point keeps the turn-around exact and the
    // route the same however many laps it runs.
    const Vec2 next = dist <= reach ? target : p.xy() + to * (reach / dist);
    transform().SetPosition({next.x, next.y, p.z});
    if (next.x == target.x && next.y == target.y) towardA = !towardA;
}

void LabPlatformMover::Reflect(ClassBuilder& b) {
    b.field("pointA", &LabPlatformMover::pointA)
        .field("pointB", &LabPlatformMover::pointB)
        .field("speed", &LabPlatformMover::speed)
        .field("towardA", &LabPlatformMover::towardA);
}

KV_COMPONENT(LabPlatformMover);

}  // namespace kv
