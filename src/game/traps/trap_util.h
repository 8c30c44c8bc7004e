#pragma once
// Small helpers shared by the traps and props: the distance gates, the
// ninja lookup, bad-data reports and bounded moves.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace kv::traps {

inline constexpr const char* kPlayerTag = "Player";

/// Whether `trapX` lies between ninjaX - range and ninjaX + range, both ends
/// included (the gates that keep far traps quiet).
inline bool Within(float trapX, float ninjaX, float range) {
    return trapX >= ninjaX - range && trapX <= ninjaX + range;
}

inline GameObject* FindPlayer() {
    return Scene::FindWithTag(kPlayerTag);
}

inline bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Moves `from` toward `to` by at most `maxStep`, landing exactly on `to`.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float dist = d.Length();
    if (dist <= maxStep || dist == 0) return to;
    return from + d * (maxStep / dist);
}

/// Reports a broken setting of a trap once (guarded by `reported`), naming
/// its object, so the level author can find it; the trap then stays inert.
inline void ReportOnce(bool& reported, const Component& who, std::string_view what) {
    if (reported) return;
    reported = true;
    LogError(std::string(who.classInfo().name) + " on \"" + who.gameObject()->name() +
             "\": " + std::string(what) + "; it stays harmless");
}

}  // namespace kv::traps
