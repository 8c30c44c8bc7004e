#pragma once
// Vocal-ish sounds: a glottal pulse source with breath noise, shaped by a bank
// of formant band-passes that glide between vowel targets.
#include <array>

#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/rng.h"

namespace kv::synth {

struct Vowel {
    std::array<float, 4> freq;  // formant centres, Hz
    std::array<float, 4> gain;  // linear gains
    std::array<float, 4> q;
};

/// Formant sets of an adult voice; `scale` moves them for a smaller or
/// larger speaker (1 = the ninja).
Vowel VowelOf(char v, float scale = 1.0f);
Vowel Mix(const Vowel& a, const Vowel& b, float x);

class FormantFilter {
public:
    explicit FormantFilter(float sampleRate) : sampleRate_(sampleRate) {}
    float Process(float x, const Vowel& v);

private:
    float sampleRate_;
    std::array<Svf, 4> bands_{};
};

/// A glottal pulse train: a smoothed saw-like pulse with slight jitter so the
/// voice is not a buzzer.
class Glottis {
public:
    Glottis(float sampleRate, Rng& rng) : sampleRate_(sampleRate), rng_(rng) {}
    float Next(float hz);

private:
    float sampleRate_;
    Rng& rng_;
    float phase_ = 0.0f;
    float jitter_ = 1.0f;
    OnePole tilt_;
    bool tiltSet_ = false;
};

}  // namespace kv::synth
