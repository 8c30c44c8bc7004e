#include "engine/particles/particle_simulation.h"

namespace kv::particles {

void ParticleSimulation::Wake(ParticleSystem& ps) {
    busy_.emplace_back(&ps);
}

void ParticleSimulation::FrameUpdate(double dt, double /*unscaledDt*/) {
    if (dt <= 0) return;
    // Systems woken during this pass (an effect started by another's step)
    // wait for the next frame, as they did when every system was listed.
    const size_t n = busy_.size();
    for (size_t i = 0; i < n; ++i) {
        ParticleSystem* ps = busy_[i].get();
        if (ps && ps->isActiveAndEnabled()) ps->Simulate(static_cast<float>(dt));
    }
    std::erase_if(busy_, [](const Ref<ParticleSystem>& r) {
        ParticleSystem* ps = r.get();
        if (ps && !ps->isPlaying()) ps->listed_ = false;
        return !ps || !ps->listed_;
    });
}

KV_SYSTEM(ParticleSimulation, 300);

}  // namespace kv::particles
