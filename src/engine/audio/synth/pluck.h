#pragma once
// Karplus-Strong plucked string: a noise burst circulating in a tuned delay
// line with a damping filter. `brightness` shapes the pick, `damping` how fast
// the highs die; a fractional all-pass keeps high notes in tune.
#include <vector>

#include "engine/audio/synth/rng.h"

namespace kv::synth {

class Pluck {
public:
    Pluck(float hz, float sampleRate, float brightness, float damping, Rng& rng);
    /// Samples in the delay line, which is also how many numbers the pick draws.
    static size_t LineLength(float hz, float sampleRate, float damping);
    float Next();

private:
    std::vector<float> line_;
    size_t pos_ = 0;
    float damping_;
    float apCoeff_ = 0, apX1_ = 0, apY1_ = 0;
    float last_ = 0;
};

}  // namespace kv::synth
