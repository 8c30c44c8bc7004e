#include "engine/particles/particle_simulation.h"

namespace kv::particles {

void ParticleSimulation::Register(ParticleSystem& ps) {
    systems_.emplace_back(&ps);
}

void ParticleSimulation::FrameUpdate(double dt, double /*unscaledDt*/) {
    if (dt <= 0) return;
    const size_t n = systems_.size();
    for (size_t i = 0; i < n; ++i) {
        ParticleSystem* ps = systems_[i].get();
        if (ps && ps->isActiveAndEnabled()) ps->Simulate(static_cast<float>(dt));
    }
    std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r.get(); });
}

KV_SYSTEM(ParticleSimulation, 300);

}  // namespace kv::particles
