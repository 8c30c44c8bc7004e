#pragma once
// Filters for subtractive and modal sounds. Coefficients may be changed every
// sample (sweeps); both designs stay stable while doing so.
#include <cmath>

namespace kv::synth {

/// Topology-preserving state-variable filter (Simper): low, band and high
/// outputs from one update, well behaved under fast cutoff modulation.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float cutoffHz, float q, float sampleRate);
    Out Process(float x);
    float Low(float x) { return Process(x).low; }
    float Band(float x) { return Process(x).band; }
    float High(float x) { return Process(x).high; }

private:
    float g_ = 0.1f, k_ = 1.4f, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

/// Second-order section with the usual cookbook responses.
class Biquad {
public:
    void LowPass(float hz, float q, float sampleRate);
    void HighPass(float hz, float q, float sampleRate);
    /// Band-pass with 0 dB at the centre whatever the bandwidth.
    void BandPass(float hz, float q, float sampleRate);
    void Peak(float hz, float q, float gainDb, float sampleRate);
    float Process(float x);
    void Reset() { z1_ = z2_ = 0.0f; }

private:
    void SetNormalised(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

/// One-pole low-pass; `High` gives the complementary high-pass.
class OnePole {
public:
    void Set(float cutoffHz, float sampleRate) {
        a_ = 1.0f - std::exp(-6.28318530718f * cutoffHz / sampleRate);
    }
    float Low(float x) { return y_ += a_ * (x - y_); }
    float High(float x) { return x - Low(x); }

private:
    float a_ = 0.5f, y_ = 0.0f;
};

/// Removes DC offset that asymmetric sources (pulses, rectified noise) leave.
class DcBlocker {
public:
    float Process(float x) {
        const float y = x - x1_ + 0.995f * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    float x1_ = 0, y1_ = 0;
};

}  // namespace kv::synth
