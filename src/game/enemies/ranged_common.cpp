/*
 * Supplies shared lookups, the blast and the checks on scene values. Start methods pass their
 * fields through SaneNonNegative, which reports a bad one through ReportOnce and carries on with a
 * fallback.
 */
#include "game/enemies/ranged_common.h"

#include <cmath>
#include <set>
#include <vector>

#include "game/level/effect_controller.h"
#include "game/player/ninja_movement_script.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace kv::enemies {

GameObject* FindPlayer() {
    return Scene::FindWithTag("Player");
}

NinjaMovementScript* NinjaOf(GameObject* obj) {
    if (!obj) obj = FindPlayer();
    return obj ? obj->GetComponent<NinjaMovementScript>() : nullptr;
}

void Explode(Vec2 p, float radius) {
    // A NaN or infinite centre or radius cancels the whole blast, the camera shake included.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(radius)) return;
    ShakeCamera(0.18f, 0.35f);
    // Gather first: a handler may remove colliders while the blast is sent.
    std::vector<ObjectRef> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, radius, Physics2D::kAllLayers)) {
        GameObject* o = c->gameObject();
        bool seen = false;
        // An object with three colliders in range is still listed once, so it gets one "Exp".
        for (auto& h : hit) seen = seen || h.get() == o;
        if (!seen) hit.push_back(ObjectRef(o));
    }
    // The handles are resolved again here, so an object destroyed by an earlier handler is
    // skipped.
    for (auto& h : hit)
        if (GameObject* o = h.get()) o->SendMessage("Exp", {}, SendOptions::DontRequireReceiver);
    if (EffectController* fx = EffectController::Find()) fx->BoomNo(p);
}

void ReportOnce(const GameObject* who, const std::string& what) {
    // The set lasts for the whole run and is keyed by the finished text, so two objects with the
    // same name and fault share one report.
    static std::set<std::string> reported;
    const std::string line = (who ? "'" + who->name() + "': " : std::string()) + what;
    if (reported.insert(line).second) LogError(line);
}

float SaneNonNegative(const GameObject* who, const char* field, float value, float fallback) {
    if (std::isfinite(value) && value >= 0) return value;
    ReportOnce(who, std::string(field) + " must be a finite number of at least 0; using " +
                        std::to_string(fallback));
    return fallback;
}

}  // namespace kv::enemies
