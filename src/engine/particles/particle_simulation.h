#pragma once
// Steps every live particle system once per frame on scaled time, so
// effects freeze with the game when it pauses.
#include <vector>

#include "engine/scene/system.h"
#include "platform/handle.h"
#include "platform/particles.h"

namespace kv::particles {

class ParticleSimulation : public EngineSystem {
public:
    void Register(ParticleSystem& ps);
    void FrameUpdate(double dt, double unscaledDt) override;

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace kv::particles
