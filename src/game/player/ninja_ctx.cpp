/*
 * Publishes the reference holder's object, animator and particle fields under fixed string names
 * and registers the type as a component.
 */
#include "game/player/ninja_ctx.h"

#include "platform/animation.h"
#include "platform/particles.h"

namespace kv {

// Each string equals its member's name; a member added to the class needs its own entry here to be
// reachable by name.
void NinjaCTX::Reflect(ClassBuilder& b) {
    b.field("dashPos", &NinjaCTX::dashPos)
        .field("trainLine", &NinjaCTX::trainLine)
        .field("FiPos", &NinjaCTX::FiPos)
        .field("ragdoll1", &NinjaCTX::ragdoll1)
        .field("Transformer", &NinjaCTX::Transformer)
        .field("ninjaroot", &NinjaCTX::ninjaroot)
        .field("AnimatorController", &NinjaCTX::AnimatorController)
        .field("WallGripParticles", &NinjaCTX::WallGripParticles)
        .field("JumpParticles_floor", &NinjaCTX::JumpParticles_floor)
        .field("JumpParticles_wall", &NinjaCTX::JumpParticles_wall)
        .field("JumpParticles_doublejump", &NinjaCTX::JumpParticles_doublejump)
        .field("Particles_DeathBoom", &NinjaCTX::Particles_DeathBoom);
}

KV_COMPONENT(NinjaCTX);

}  // namespace kv
