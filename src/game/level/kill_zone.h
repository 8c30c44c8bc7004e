#pragma once
// A solid zone (the bottom of a pit) that kills the player on every contact.
// Its visual is an editing aid and is hidden when the level starts.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class KillZone : public Component {
public:
    ObjectRef MyMeshrenderer;
    /// The player object (tag "Player"), found on the first contact.
    ObjectRef NinjaScript;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
