#pragma once
// Sits on the ninja's animated visual and relays that animation's events:
// dash ghosts left behind along the dash, and footsteps.
#include <vector>

#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class NinjaMovementScript;

class PlayerDash : public Component {
public:
    std::vector<ObjectRef> DGhost;
    Ref<NinjaMovementScript> playerScript;
    Ref<Animator> anim;

    void ShowGhost(int i);
    void Step();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
