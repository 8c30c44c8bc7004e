#pragma once
// Building blocks for sound-effect recipes. Every effect is a few layers (a
// click transient plus a body, modes of a struck material, a voice) added into
// one stereo buffer and finished with `Finish`.
#include <span>
#include <string_view>

#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/rng.h"

namespace kv::sfx {

using synth::Rng;
using synth::StereoBuffer;
using synth::Wave;

/// An exponential glide from `from` to `to` over a layer's length.
struct Sweep {
    float from, to;
};

struct Tone {
    Wave wave = Wave::Sine;
    Sweep hz{440, 440};
    float seconds = 0.2f;
    float attack = 0.002f;
    float gain = 0.5f;
    float pan = 0.0f;
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float lowpassHz = 0.0f;  // 0: unfiltered
    bool sustain = false;    // hold level, fade only at the end (instead of decaying)
};
void AddTone(StereoBuffer& out, float at, const Tone& t);

enum class Band { Low, Band, High };
struct Noise {
    float seconds = 0.1f;
    Band band = Band::Band;
    Sweep hz{1000, 1000};
    float q = 1.0f;
    float attack = 0.001f;
    float gain = 0.5f;
    float pan = 0.0f;
    bool sustain = false;  // hold level, fade only at the end
};
void AddNoise(StereoBuffer& out, Rng& rng, float at, const Noise& n);

/// A mode of a struck object: a damped sine.
struct Mode {
    float hz, decay, gain;
};
/// Strikes a set of modes; `spread` detunes each strike slightly so variants differ.
void AddModes(StereoBuffer& out, Rng& rng, float at, std::span<const Mode> modes, float gain,
              float pan, float spread = 0.0f);

/// Sparse tiny pings (sparkle, shards, crackle): `count` events over `seconds`,
/// each a short damped sine between `lowHz` and `highHz`, thinning out.
void AddSparkle(StereoBuffer& out, Rng& rng, float at, float seconds, int count, float lowHz,
                float highHz, float gain, float pingDecay = 0.03f);

/// Random impulses through a band-pass: fire crackle, sizzle, gravel.
void AddCrackle(StereoBuffer& out, Rng& rng, float at, float seconds, float perSecond, float hz,
                float q, float gain);

/// An FM bell or chime.
void AddBell(StereoBuffer& out, float at, float hz, float ratio, float index, float decay,
             float gain, float pan);

/// A plucked string.
void AddPluck(StereoBuffer& out, Rng& rng, float at, float hz, float seconds, float brightness,
              float damping, float gain, float pan);

/// One syllable of a voice: an optional consonant onset, then a vowel gliding
/// from `vowel` to `vowelEnd` with a pitch glide; `breath` mixes aspiration.
struct Syllable {
    char onset = 0;  // 'h' breath, 's' hiss, 'k' or 't' burst, 'n' nasal hum, 0 none
    char vowel = 'a';
    char vowelEnd = 'a';
    float seconds = 0.2f;
    Sweep pitch{180, 150};
    float breath = 0.2f;
    float gain = 1.0f;
    float gap = 0.0f;           // silence after the syllable
    float vibratoCents = 0.0f;  // a strained voice wavers (6 Hz)
};
/// Speaks syllables in order from `at`; returns the end time.
float AddVoice(StereoBuffer& out, Rng& rng, float at, std::span<const Syllable> syllables,
               float formantScale, float gain, float pan);

StereoBuffer MakeBuffer(float seconds);

/// The random source of one take of a recipe: fixed per name and variant.
inline Rng Seeded(std::string_view recipe, int variant) {
    return Rng(synth::HashName(recipe) + static_cast<uint64_t>(variant) * 7919u);
}

/// Pitch of a pentatonic degree above `rootMidi` (major pentatonic).
float Pentatonic(float rootMidi, int degree);

struct FinishOptions {
    float peak = 0.8f;        // final peak level (0..1)
    float reverb = 0.0f;      // wet level of a small room
    float room = 0.35f;       // room size
    float tailFade = 0.02f;   // fade at the very end
    bool trimSilence = true;  // drop trailing frames below -66 dB
    bool loop = false;        // a seamless loop: no trim, no fade, limiter runs around
};
PcmClip Finish(StereoBuffer& buffer, const FinishOptions& options);

}  // namespace kv::sfx
