/*
 * Produces one sample per call from a phase counted in turns, 0 to 1. The output is taken from the
 * current phase before it advances by frequency over sample rate, so pitch can change at any
 * sample without a jump in phase.
 */
#include "engine/audio/synth/oscillator.h"

namespace kv::synth {
namespace {

// PolyBLEP removes the aliasing of a naive step discontinuity.
float PolyBlep(float t, float dt) {
    // Just after the step the correction climbs from -1 to 0: with dt 0.1 and t 0.05 it is -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float p) {
    return p - std::floor(p);
}

}  // namespace

float Oscillator::Next(float hz, float sampleRate) {
    const float dt = std::fmin(hz / sampleRate, 0.5f);
    const float t = phase_;
    float out = 0.0f;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(kTwoPi * t);
            break;
        case Wave::Triangle:
            out = 4.0f * std::fabs(t - 0.5f) - 1.0f;
            break;
        case Wave::Saw:
            // The saw drops at the wrap, so the correction is subtracted; at t = 0 the result is
            // 0, halfway down.
            out = 2.0f * t - 1.0f - PolyBlep(t, dt);
            break;
        case Wave::Square:
        case Wave::Pulse25: {
            const float width = wave_ == Wave::Square ? 0.5f : 0.25f;
            out = t < width ? 1.0f : -1.0f;
            out += PolyBlep(t, dt);
            // Shifts the phase so that the falling edge at `width` lands on 0, where PolyBlep
            // expects a step.
            out -= PolyBlep(Wrap(t + 1.0f - width), dt);
            break;
        }
    }
    phase_ = Wrap(t + dt);
    return out;
}

float FmPair::Next(float hz, float ratio, float index, float sampleRate) {
    const float mod = std::sin(kTwoPi * modulator_);
    const float out = std::sin(kTwoPi * carrier_ + index * mod);
    carrier_ = Wrap(carrier_ + hz / sampleRate);
    modulator_ = Wrap(modulator_ + hz * ratio / sampleRate);
    return out;
}

}  // namespace kv::synth
