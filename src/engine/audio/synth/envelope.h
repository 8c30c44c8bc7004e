#pragma once
// Envelopes in closed form: offline rendering knows every note's length in
// advance, so a value is a function of time since note-on.
#include <algorithm>
#include <cmath>

namespace kv::synth {

struct Adsr {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.1f;     // seconds from full to sustain (exponential)
    float sustain = 0.7f;   // level 0..1 held while the gate is on
    float release = 0.1f;   // seconds to fade after gate-off (exponential)

    /// Level at time t for a gate held `gate` seconds.
    float At(float t, float gate) const {
        if (t < 0.0f) return 0.0f;
        auto held = [this](float u) {
            if (u < attack) return attack > 0.0f ? u / attack : 1.0f;
            const float d = u - attack;
            return sustain + (1.0f - sustain) * std::exp(-d * 5.0f / std::max(decay, 1e-4f));
        };
        if (t < gate) return held(t);
        const float r = t - gate;
        const float level = held(gate);
        // -60 dB over the release time, then exactly zero.
        if (r >= release) return 0.0f;
        return level * std::exp(-r * 6.9f / std::max(release, 1e-4f)) * (1.0f - r / release);
    }
    /// Seconds until a note held `gate` seconds is silent.
    float Length(float gate) const { return gate + release; }
};

/// Percussive envelope: linear attack, exponential decay reaching -60 dB at `decay`.
inline float Perc(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    const float d = t - attack;
    if (d >= decay) return 0.0f;
    return std::exp(-d * 6.9f / decay) * (1.0f - d / decay);
}

/// Raised-cosine fade 0..1 over [0, len]; used for click-free starts and ends.
inline float Fade(float t, float len) {
    if (t <= 0.0f) return 0.0f;
    if (t >= len) return 1.0f;
    return 0.5f - 0.5f * std::cos(3.14159265f * t / len);
}

/// Exponential interpolation between two positive values (pitch and cutoff sweeps).
inline float ExpLerp(float a, float b, float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return a * std::pow(b / a, x);
}

}  // namespace kv::synth
