#pragma once
// Steps every live particle system once per frame on scaled time, so
// effects freeze with the game when it pauses. Only busy systems (emitting,
// or with particles alive) are on the list: an idle one would do nothing in
// a step, so a level's many effects waiting for their moment cost nothing.
#include <vector>

#include "engine/scene/system.h"
#include "platform/handle.h"
#include "platform/particles.h"

namespace kv::particles {

class ParticleSimulation : public EngineSystem {
public:
    /// Puts a system that became busy on the list (once).
    void Wake(ParticleSystem& ps);
    void FrameUpdate(double dt, double unscaledDt) override;
    size_t BusyCount() const { return busy_.size(); }

private:
    std::vector<Ref<ParticleSystem>> busy_;
};

}  // namespace kv::particles
