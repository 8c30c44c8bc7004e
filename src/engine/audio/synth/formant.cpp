/*
 * Makes voice-like sound in two stages: Glottis produces a pulse train at the wanted pitch, and
 * FormantFilter sums four band-passes placed by a Vowel. VowelOf supplies the targets and Mix
 * blends two of them, so a caller glides by passing a changing Vowel. The bands are retuned on
 * each sample but keep their memory.
 */
#include "engine/audio/synth/formant.h"

#include <cmath>

namespace kv::synth {

Vowel VowelOf(char v, float scale) {
    Vowel out;
    switch (v) {
        case 'a':
            out = {{730, 1090, 2440, 3400}, {1.0f, 0.5f, 0.25f, 0.1f}, {6, 8, 12, 14}};
            break;
        case 'e':
            out = {{530, 1840, 2480, 3500}, {1.0f, 0.4f, 0.3f, 0.1f}, {7, 10, 12, 14}};
            break;
        case 'i':
            out = {{300, 2250, 3000, 3700}, {1.0f, 0.3f, 0.3f, 0.12f}, {6, 12, 14, 14}};
            break;
        case 'o':
            out = {{500, 850, 2450, 3300}, {1.0f, 0.6f, 0.15f, 0.08f}, {6, 8, 12, 14}};
            break;
        case 'u':
            out = {{330, 870, 2250, 3200}, {1.0f, 0.4f, 0.1f, 0.05f}, {6, 8, 12, 14}};
            break;
        case 'h':  // neutral schwa, used under breath and grunts
        default:
            out = {{600, 1300, 2500, 3400}, {1.0f, 0.45f, 0.2f, 0.08f}, {5, 7, 10, 12}};
            break;
    }
    // Only the centres move; gains and Q stay. A scale of 1.2 takes the first formant of 'a' from
    // 730 to 876 Hz.
    for (float& f : out.freq) f *= scale;
    return out;
}

Vowel Mix(const Vowel& a, const Vowel& b, float x) {
    Vowel out;
    for (size_t i = 0; i < 4; ++i) {
        out.freq[i] = a.freq[i] + (b.freq[i] - a.freq[i]) * x;
        out.gain[i] = a.gain[i] + (b.gain[i] - a.gain[i]) * x;
        out.q[i] = a.q[i] + (b.q[i] - a.q[i]) * x;
    }
    return out;
}

float FormantFilter::Process(float x, const Vowel& v) {
    float y = 0.0f;
    for (size_t i = 0; i < bands_.size(); ++i) {
        bands_[i].Set(v.freq[i], v.q[i], sampleRate_);
        // A band's own peak equals its Q, so gain 1.0 at Q 6 lifts the centre about sixfold.
        y += v.gain[i] * bands_[i].Band(x);
    }
    return y;
}

float Glottis::Next(float hz) {
    if (!tiltSet_) {
        tilt_.Set(2500.0f, sampleRate_);
        tiltSet_ = true;
    }
    phase_ += hz * jitter_ / sampleRate_;
    if (phase_ >= 1.0f) {
        // Keeps the overshoot, so the pitch does not drift. Jitter is redrawn once per cycle,
        // within 1.2 percent.
        phase_ -= 1.0f;
        jitter_ = 1.0f + 0.012f * rng_.Bipolar();
    }
    // Open phase rises slowly, closure is abrupt: rich in harmonics like a voice.
    const float open = 0.6f;
    const float p = phase_;
    // Both pieces meet at 1 when p is 0.6, and the fall ends at 0 where the next rise starts.
    const float pulse = p < open ? 0.5f - 0.5f * std::cos(3.14159265f * p / open)
                                 : std::cos(1.5707963f * (p - open) / (1.0f - open));
    return tilt_.Low(pulse - 0.5f) * 2.0f;
}

}  // namespace kv::synth
