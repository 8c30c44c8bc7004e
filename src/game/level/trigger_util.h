#pragma once
// Small helpers shared by the level triggers.
#include <vector>

#include "platform/handle.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace kv::trigger {

inline constexpr const char* kPlayerTag = "Player";

/// Whether a trigger contact came from the player's own collider.
inline bool IsPlayer(const Collider2D& other) {
    GameObject* o = other.gameObject();
    return o && o->CompareTag(kPlayerTag);
}
inline bool IsPlayer(const Collision2D& c) {
    return c.gameObject && c.gameObject->CompareTag(kPlayerTag);
}

/// Shows or hides an object that may already be gone.
inline void Show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
inline void ShowAll(const std::vector<ObjectRef>& list, bool on) {
    for (const auto& o : list) Show(o, on);
}

/// Turns off every collider on the object, so a spent trigger stops reporting.
inline void DisableColliders(GameObject* o) {
    for (Collider2D* c : o->GetComponents<Collider2D>()) c->SetEnabled(false);
}

}  // namespace kv::trigger
