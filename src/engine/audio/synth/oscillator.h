#pragma once
// Band-limited oscillators and two-operator FM, run one sample at a time so a
// recipe can sweep pitch freely.
#include <cmath>

namespace kv::synth {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 6.28318530717959f;

/// Equal-tempered pitch: A4 (69) is 440 Hz.
inline float MidiToHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

class Oscillator {
public:
    explicit Oscillator(Wave wave = Wave::Sine, float phase = 0.0f) : wave_(wave), phase_(phase) {}

    /// One sample at `hz`; advances the phase.
    float Next(float hz, float sampleRate);
    float Phase() const { return phase_; }

private:
    Wave wave_;
    float phase_;  // 0..1
};

/// A sine carrier phase-modulated by a sine at `ratio` times its frequency;
/// the recipe shapes `index` over time (bright attack, mellow tail).
class FmPair {
public:
    float Next(float hz, float ratio, float index, float sampleRate);

private:
    float carrier_ = 0.0f;
    float modulator_ = 0.0f;
};

}  // namespace kv::synth
