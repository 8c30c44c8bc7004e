#pragma once
// Reference holder on the ninja's visual root; the controller copies these at
// start so scene data names each part once, next to the visuals.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class ParticleSystem;

class NinjaCTX : public Component {
public:
    ObjectRef dashPos, trainLine, FiPos, ragdoll1, Transformer, ninjaroot;
    Ref<Animator> AnimatorController;
    Ref<ParticleSystem> WallGripParticles, JumpParticles_floor, JumpParticles_wall,
        JumpParticles_doublejump, Particles_DeathBoom;

    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
