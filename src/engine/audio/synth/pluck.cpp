#include "engine/audio/synth/pluck.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/filter.h"

namespace kv::synth {

namespace {

// The damping filter averages with the next-newer sample, which shortens
// the loop by half a sample times the damping; the line makes up for it.
float Period(float hz, float sampleRate, float damping) {
    return sampleRate / std::max(hz, 20.0f) + 0.5f * std::clamp(damping, 0.0f, 1.0f);
}

}  // namespace

size_t Pluck::LineLength(float hz, float sampleRate, float damping) {
    return std::max<size_t>(2, static_cast<size_t>(std::floor(Period(hz, sampleRate, damping))));
}

Pluck::Pluck(float hz, float sampleRate, float brightness, float damping, Rng& rng)
    : damping_(std::clamp(damping, 0.0f, 1.0f)) {
    const float period = Period(hz, sampleRate, damping_);
    const size_t n = LineLength(hz, sampleRate, damping_);
    const float frac = std::clamp(period - static_cast<float>(n), 0.05f, 0.95f);
    apCoeff_ = (1.0f - frac) / (1.0f + frac);
    line_.resize(n);
    // A pick is a filtered noise burst: darker picks sound warmer.
    OnePole lp;
    lp.Set(std::clamp(brightness, 0.05f, 1.0f) * sampleRate * 0.4f, sampleRate);
    float mean = 0.0f;
    for (float& s : line_) {
        s = lp.Low(rng.Bipolar());
        mean += s;
    }
    mean /= static_cast<float>(n);
    for (float& s : line_) s -= mean;
}

float Pluck::Next() {
    const float cur = line_[pos_];
    const size_t nextPos = pos_ + 1 == line_.size() ? 0 : pos_ + 1;
    // Blend of plain feedback and averaging: more averaging, faster high decay.
    const float avg = 0.5f * (cur + line_[nextPos]);
    float fed = (1.0f - damping_) * cur + damping_ * avg;
    fed *= 0.9985f;
    const float y = apCoeff_ * (fed - apY1_) + apX1_;
    apX1_ = fed;
    apY1_ = y;
    line_[pos_] = y;
    pos_ = nextPos;
    last_ = cur;
    return cur;
}

}  // namespace kv::synth
