/*
 * Turns a cutoff in hertz and a Q into recursive filter coefficients, then runs samples through
 * them one at a time. The setters write coefficients and leave the signal memory alone, so a sweep
 * can retune between samples without a restart. An Svf needs Set before its first Process, as its
 * a1_ to a3_ start at zero; a Biquad left unset passes its input through.
 */
#include "engine/audio/synth/filter.h"

#include <algorithm>

namespace kv::synth {

void Svf::Set(float cutoffHz, float q, float sampleRate) {
    // Stays short of half the sample rate, where the tangent below blows up: at 44100 Hz the limit
    // is 19845 Hz.
    cutoffHz = std::clamp(cutoffHz, 10.0f, sampleRate * 0.45f);
    g_ = std::tan(3.14159265f * cutoffHz / sampleRate);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

Svf::Out Svf::Process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    // High is what remains of the input once low and the damped band are taken out.
    return {v2, v1, x - k_ * v1 - v2};
}

void Biquad::SetNormalised(float b0, float b1, float b2, float a0, float a1, float a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

namespace {
struct Trig {
    float cosw, alpha;
};
Trig Prepare(float hz, float q, float sampleRate) {
    hz = std::clamp(hz, 10.0f, sampleRate * 0.45f);
    const float w = 6.28318530718f * hz / sampleRate;
    return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}
}  // namespace

void Biquad::LowPass(float hz, float q, float sampleRate) {
    auto [c, a] = Prepare(hz, q, sampleRate);
    SetNormalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::HighPass(float hz, float q, float sampleRate) {
    auto [c, a] = Prepare(hz, q, sampleRate);
    SetNormalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::BandPass(float hz, float q, float sampleRate) {
    auto [c, a] = Prepare(hz, q, sampleRate);
    SetNormalised(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

void Biquad::Peak(float hz, float q, float gainDb, float sampleRate) {
    auto [c, a] = Prepare(hz, q, sampleRate);
    // The centre gain is A squared, hence 40 and not 20: +6 dB gives A = 1.41 and a gain of 2.
    const float A = std::pow(10.0f, gainDb / 40.0f);
    SetNormalised(1 + a * A, -2 * c, 1 - a * A, 1 + a / A, -2 * c, 1 - a / A);
}

float Biquad::Process(float x) {
    // Transposed direct form II: good numerical behaviour in float.
    const float y = b0_ * x + z1_;
    // Must run before the z2_ update, because it needs the previous sample's z2_.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace kv::synth
