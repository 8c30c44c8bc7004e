#pragma once
// Helpers shared by the ranged attackers, flyers and breakables: finding the
// ninja, explosions, and one-time reports of bad scene data.
#include <string>

#include "platform/math.h"
#include "platform/scene.h"

namespace kv {

class NinjaMovementScript;
class EffectController;

namespace enemies {

/// The object tagged "Player", or null.
GameObject* FindPlayer();
/// The player controller on `obj` (or on the object tagged "Player"), or null.
NinjaMovementScript* NinjaOf(GameObject* obj = nullptr);
/// Sends "Exp" (no receiver required) to the object of every collider within
/// `radius` of `p`, each object once, and shows the explosion there.
void Explode(Vec2 p, float radius);
/// Logs a data fault of `who` once per object and text.
void ReportOnce(const GameObject* who, const std::string& what);
/// The value when finite and not negative, else `fallback` (reported once).
float SaneNonNegative(const GameObject* who, const char* field, float value, float fallback);

}  // namespace enemies
}  // namespace kv
