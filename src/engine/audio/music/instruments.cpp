/*
 * Synthesises single notes and drum hits into mono sample buffers. RenderNote and RenderHit pick a
 * voice by instrument or drum letter, and each voice sizes its buffer from the gate plus a tail,
 * or from a fixed hit length, then fills it sample by sample. Noise and random phases come from
 * the caller's generator. NoteRngDraws and HitRngDraws predict how many numbers a render takes
 * from it, without rendering, so the voices and those counts have to change together.
 */
#include "engine/audio/music/instruments.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/pluck.h"

namespace kv::music {
namespace {

using synth::kTwoPi;
constexpr float kSr = static_cast<float>(synth::kSampleRate);
// Samples between updates of slowly moving filter cutoffs and envelopes.
constexpr size_t kControl = 32;

// The table size is written out, so a new entry means raising the 11. A new instrument also needs
// a case in ReleaseSeconds, RenderNote and NoteRngDraws.
constexpr std::array<std::pair<std::string_view, Instrument>, 11> kNames{{
    {"flute", Instrument::Flute},
    {"shakuhachi", Instrument::Shakuhachi},
    {"pluck", Instrument::Pluck},
    {"koto", Instrument::Koto},
    {"bell", Instrument::Bell},
    {"pad", Instrument::Pad},
    {"bass", Instrument::Bass},
    {"drone", Instrument::Drone},
    {"marimba", Instrument::Marimba},
    {"kit", Instrument::Kit},
    {"taiko", Instrument::Taiko},
}};

// Flute and NoteRngDraws both take the envelope from here, so the buffer length and the predicted
// draw count cannot drift apart.
synth::Adsr FluteEnvelope(bool bamboo) {
    return {.attack = bamboo ? 0.09f : 0.05f, .decay = 0.3f, .sustain = 0.8f, .release = 0.15f};
}
// Shared by Pad and NoteRngDraws for the same reason. The release of 0.9 s is repeated in
// ReleaseSeconds.
constexpr synth::Adsr kPadEnvelope{
    .attack = 0.5f, .decay = 1.0f, .sustain = 0.85f, .release = 0.9f};
// The two plucked voices: brightness, damping, body resonance.
constexpr std::array<float, 3> kPluck{0.55f, 0.6f, 220.0f};
// In both arrays the damping at index 1 is also passed to LineLength in NoteRngDraws.
constexpr std::array<float, 3> kKoto{0.9f, 0.25f, 900.0f};

// Takes one random number for the starting phase, then two per sample, one for air and one for
// chiff. NoteRngDraws relies on exactly that count, for the plain and the bamboo flute alike.
std::vector<float> Flute(const NoteSpec& n, synth::Rng& rng, bool bamboo) {
    const synth::Adsr env = FluteEnvelope(bamboo);
    const size_t frames = synth::Frames(env.Length(n.gate));
    std::vector<float> out(frames);
    float phase = rng.Unit();
    synth::Svf breath;
    // The breath noise is centred an octave above the note, so it follows the pitch instead of
    // sounding like a fixed hiss.
    breath.Set(n.hz * 2.0f, 2.0f, kSr);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        // Vibrato creeps in after the attack, as a player's would.
        const float vib = 14.0f * synth::Fade(t - 0.18f, 0.25f) * std::sin(kTwoPi * 5.2f * t);
        // The bamboo flute scoops up into the note from below.
        const float bend = bamboo ? -60.0f * std::exp(-t * 14.0f) : 0.0f;
        // Cents become a frequency ratio here. The bamboo scoop starts at -60 cents, a ratio of
        // about 0.966, so a 440 Hz note begins near 425 Hz; after 0.1 s the bend has shrunk to
        // about -15 cents.
        const float hz = n.hz * std::exp2((vib + bend) / 1200.0f);
        phase += hz / kSr;
        // Keeping the phase within 0..1 preserves float precision on long notes. Adding up hz /
        // kSr, instead of computing the sine from t, keeps the wave continuous while the pitch
        // moves.
        phase -= std::floor(phase);
        const float tone = std::sin(kTwoPi * phase) + 0.18f * std::sin(2 * kTwoPi * phase) +
                           0.07f * std::sin(3 * kTwoPi * phase);
        const float air = breath.Band(rng.Bipolar()) * (bamboo ? 0.5f : 0.25f);
        // Extra breath at the start: the chiff of the attack.
        const float chiff = rng.Bipolar() * 0.3f * std::exp(-t * 40.0f);
        out[i] = (tone * 0.7f + air + chiff) * env.At(t, n.gate) * n.velocity;
    }
    return out;
}

std::vector<float> Plucked(const NoteSpec& n, synth::Rng& rng, float brightness, float damping,
                           float body) {
    // The Koto uses this tail too, which holds because ReleaseSeconds gives 0.8 s for both plucked
    // instruments.
    const float seconds = n.gate + ReleaseSeconds(Instrument::Pluck);
    const size_t frames = synth::Frames(seconds);
    std::vector<float> out(frames);
    // Softer notes are also duller: velocity 0.5 scales the brightness by 0.8, velocity 1 leaves
    // it as it is.
    synth::Pluck string(n.hz, kSr, brightness * (0.6f + 0.4f * n.velocity), damping, rng);
    synth::Biquad resonance;
    resonance.Peak(body, 1.2f, 5.0f, kSr);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        // Damped by the hand after the gate, like a player stopping the string.
        const float stop = t < n.gate ? 1.0f : std::exp(-(t - n.gate) * 6.0f);
        // After the 0.8 s tail the hand damping has only fallen to about 0.8 %, so the Fade over
        // the time left removes the last step at the buffer's end.
        out[i] =
            resonance.Process(string.Next()) * stop * n.velocity * synth::Fade(seconds - t, 0.02f);
    }
    return out;
}

// Uses no random numbers, so equal notes render identically.
std::vector<float> Bell(const NoteSpec& n) {
    // Very short gates count as 0.2 s, so a bell lasts at least 2.2 s.
    const float seconds = std::max(n.gate, 0.2f) + ReleaseSeconds(Instrument::Bell);
    const size_t frames = synth::Frames(seconds);
    std::vector<float> out(frames);
    synth::FmPair fm, shimmer;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        // The modulation index drops from 2.5 at the strike toward 0.3, so the tone starts bright
        // and mellows while it rings.
        const float idx = 2.2f * std::exp(-t * 3.0f) + 0.3f;
        const float s = fm.Next(n.hz, 3.5f, idx, kSr) * synth::Perc(t, 0.002f, seconds) +
                        0.3f * shimmer.Next(n.hz * 2.0f, 1.41f, 0.8f, kSr) *
                            synth::Perc(t, 0.001f, seconds * 0.4f);
        out[i] = s * 0.6f * n.velocity;
    }
    return out;
}

// Draws three phases and then one number per sample, the count NoteRngDraws returns.
std::vector<float> Pad(const NoteSpec& n, synth::Rng& rng) {
    const synth::Adsr env = kPadEnvelope;
    const size_t frames = synth::Frames(env.Length(n.gate));
    std::vector<float> out(frames);
    // Random phases keep the three saws from starting lined up. A braced list is evaluated left to
    // right, so the draws have a fixed order.
    std::array<synth::Oscillator, 3> saws{synth::Oscillator(synth::Wave::Saw, rng.Unit()),
                                          synth::Oscillator(synth::Wave::Saw, rng.Unit()),
                                          synth::Oscillator(synth::Wave::Saw, rng.Unit())};
    // At 440 Hz the outer saws sit near 437.7 and 442.0 Hz, and the slow beating between the three
    // thickens the sound.
    constexpr std::array<float, 3> kDetune{-9.0f, 0.0f, 8.0f};  // cents
    synth::Svf lp;
    synth::Svf air;
    air.Set(4000.0f, 0.8f, kSr);
    float level = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        float s = 0.0f;
        for (size_t k = 0; k < saws.size(); ++k)
            s += saws[k].Next(n.hz * std::exp2(kDetune[k] / 1200.0f), kSr);
        // Filter and envelope move slowly: update them at control rate.
        if (i % kControl == 0) {
            // The cutoff swings between 700 and 1600 Hz once every 5 seconds, counted from the
            // start of the note.
            lp.Set(700.0f + 900.0f * (0.5f + 0.5f * std::sin(kTwoPi * 0.2f * t)), 0.8f, kSr);
            level = env.At(t, n.gate) * n.velocity;
        }
        const float breath = air.Band(rng.Bipolar()) * 0.08f;
        out[i] = (lp.Low(s) * 0.3f + breath) * level;
    }
    return out;
}

// Only the saw goes through the filter; the triangle carries the fundamental at full strength
// whatever the cutoff does.
std::vector<float> Bass(const NoteSpec& n) {
    const synth::Adsr env{.attack = 0.006f, .decay = 0.25f, .sustain = 0.6f, .release = 0.08f};
    const size_t frames = synth::Frames(env.Length(n.gate));
    std::vector<float> out(frames);
    synth::Oscillator tri(synth::Wave::Triangle), saw(synth::Wave::Saw);
    synth::Svf lp;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        // The cutoff falls from 1200 Hz toward 300 Hz, which gives each note a short bright
        // attack.
        if (i % kControl == 0) lp.Set(300.0f + 900.0f * std::exp(-t * 12.0f), 0.9f, kSr);
        const float s = tri.Next(n.hz, kSr) * 0.8f + lp.Low(saw.Next(n.hz, kSr)) * 0.4f;
        out[i] = s * env.At(t, n.gate) * n.velocity;
    }
    return out;
}

// Stacks a saw on the root, a quieter one a fifth above (1.4983 is seven equal-tempered semitones)
// and a sine an octave below. The sine bypasses the low pass, so the bottom stays steady while the
// cutoff drifts between 250 and 600 Hz.
std::vector<float> Drone(const NoteSpec& n) {
    const synth::Adsr env{.attack = 1.2f, .decay = 1.0f, .sustain = 0.9f, .release = 1.5f};
    const size_t frames = synth::Frames(env.Length(n.gate));
    std::vector<float> out(frames);
    synth::Oscillator root(synth::Wave::Saw), fifth(synth::Wave::Saw), sub(synth::Wave::Sine);
    synth::Svf lp;
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        if (i % kControl == 0)
            lp.Set(250.0f + 350.0f * (0.5f + 0.5f * std::sin(kTwoPi * 0.13f * t)), 1.5f, kSr);
        const float s = root.Next(n.hz, kSr) + 0.6f * fifth.Next(n.hz * 1.4983f, kSr);
        out[i] = (lp.Low(s) * 0.45f + 0.5f * sub.Next(n.hz * 0.5f, kSr)) * env.At(t, n.gate) *
                 n.velocity;
    }
    return out;
}

// Sums three decaying sine partials and takes no random numbers. A gate under 0.1 s is treated as
// 0.1 s before the tail is added.
std::vector<float> Marimba(const NoteSpec& n) {
    const float seconds = std::max(n.gate, 0.1f) + ReleaseSeconds(Instrument::Marimba);
    const size_t frames = synth::Frames(seconds);
    std::vector<float> out(frames);
    // A tuned bar's partials: 1, 3.93, 9.54 times the fundamental.
    constexpr std::array<std::pair<float, float>, 3> kModes{
        {{1.0f, 1.0f}, {3.93f, 0.35f}, {9.54f, 0.12f}}};
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        float s = 0.0f;
        for (size_t k = 0; k < kModes.size(); ++k) {
            const float hz = n.hz * kModes[k].first;
            // Partials too close to half the sample rate are dropped, as beyond it they would fold
            // back as false tones. At 44100 Hz the limit is 19845 Hz, so the highest partial goes
            // once the note passes about 2080 Hz.
            if (hz > kSr * 0.45f) continue;
            // The envelope lengths for the three partials are the full time, a third and a fifth,
            // so the upper ones die first and leave the fundamental.
            s += kModes[k].second * std::sin(kTwoPi * hz * t) *
                 synth::Perc(t, 0.001f, seconds / (1.0f + 2.0f * static_cast<float>(k)));
        }
        out[i] = s * 0.7f * n.velocity;
    }
    return out;
}

// --- drums ---

std::vector<float> Membrane(float from, float to, float seconds, float noise, float noiseHz,
                            float velocity, synth::Rng& rng) {
    // Every sample draws one number even when noise is 0, so the count in HitRngDraws depends on
    // the length alone.
    const size_t frames = synth::Frames(seconds);
    std::vector<float> out(frames);
    float phase = 0.0f;
    synth::Svf f;
    f.Set(noiseHz, 0.9f, kSr);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        // The pitch drops quickly from `from` to `to`: a 150 to 48 Hz drum is already near 86 Hz
        // after a thirtieth of a second.
        const float hz = to + (from - to) * std::exp(-t * 30.0f);
        phase += hz / kSr;
        phase -= std::floor(phase);
        const float body = std::sin(kTwoPi * phase) * synth::Perc(t, 0.001f, seconds);
        const float skin = f.Band(rng.Bipolar()) * noise * synth::Perc(t, 0.0005f, seconds * 0.3f);
        out[i] = (body + skin) * velocity;
    }
    return out;
}

// Shapes white noise with one filter, taking its high or band output, and draws one number per
// sample.
std::vector<float> NoiseHit(float hz, float q, bool high, float seconds, float velocity,
                            synth::Rng& rng) {
    const size_t frames = synth::Frames(seconds);
    std::vector<float> out(frames);
    synth::Svf f;
    f.Set(hz, q, kSr);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        const auto o = f.Process(rng.Bipolar());
        out[i] = (high ? o.high : o.band) * synth::Perc(t, 0.0005f, seconds) * velocity;
    }
    return out;
}

// Two fixed sines with a ratio of 2.7 and no noise, which is why HitRngDraws gives 0 for the
// letter 'r' in both kits.
std::vector<float> Woodblock(float hz, float velocity) {
    const size_t frames = synth::Frames(0.08f);
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kSr;
        out[i] = (std::sin(kTwoPi * hz * t) + 0.4f * std::sin(kTwoPi * hz * 2.7f * t)) *
                 synth::Perc(t, 0.0005f, 0.08f) * velocity * 0.6f;
    }
    return out;
}

void Mix(std::vector<float>& into, const std::vector<float>& add, float gain) {
    // Growing the target first lets a longer layer ring past a shorter one, and lets a mix start
    // from an empty buffer.
    if (add.size() > into.size()) into.resize(add.size(), 0.0f);
    for (size_t i = 0; i < add.size(); ++i) into[i] += add[i] * gain;
}

}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<Instrument> InstrumentByName(std::string_view name) {
    for (const auto& [n, i] : kNames)
        if (n == name) return i;
    return std::nullopt;
}

bool IsDrumKit(Instrument instrument) {
    return instrument == Instrument::Kit || instrument == Instrument::Taiko;
}

// Each letter listed here has a case in RenderHit for the same kit. Pitched instruments get an
// empty string.
std::string_view KitLetters(Instrument instrument) {
    if (instrument == Instrument::Kit) return "kshorcx";
    if (instrument == Instrument::Taiko) return "tTrxg";
    return "";
}

// The tail a note sounds past its gate. Plucked, Bell and Marimba size their buffers from it,
// while the other pitched voices carry the same figure as the release in their own envelope, so
// both places must be changed together. Drums return 0 because their hits have fixed lengths and
// no gate.
float ReleaseSeconds(Instrument instrument) {
    switch (instrument) {
        case Instrument::Flute:
            return 0.15f;
        case Instrument::Shakuhachi:
            return 0.15f;
        case Instrument::Pluck:
            return 0.8f;
        case Instrument::Koto:
            return 0.8f;
        case Instrument::Bell:
            return 2.0f;
        case Instrument::Pad:
            return 0.9f;
        case Instrument::Bass:
            return 0.08f;
        case Instrument::Drone:
            return 1.5f;
        case Instrument::Marimba:
            return 0.6f;
        case Instrument::Kit:
        case Instrument::Taiko:
            return 0.0f;
    }
    return 0.0f;
}

// Drum kits have no pitched notes and give an empty buffer; their sounds come from RenderHit.
std::vector<float> RenderNote(Instrument instrument, const NoteSpec& note, synth::Rng& rng) {
    switch (instrument) {
        case Instrument::Flute:
            return Flute(note, rng, false);
        case Instrument::Shakuhachi:
            return Flute(note, rng, true);
        case Instrument::Pluck:
            return Plucked(note, rng, kPluck[0], kPluck[1], kPluck[2]);
        case Instrument::Koto:
            return Plucked(note, rng, kKoto[0], kKoto[1], kKoto[2]);
        case Instrument::Bell:
            return Bell(note);
        case Instrument::Pad:
            return Pad(note, rng);
        case Instrument::Bass:
            return Bass(note);
        case Instrument::Drone:
            return Drone(note);
        case Instrument::Marimba:
            return Marimba(note);
        case Instrument::Kit:
        case Instrument::Taiko:
            break;
    }
    return {};
}

// A letter the kit does not know, or an instrument that is not a kit, gives an empty buffer and
// draws nothing.
std::vector<float> RenderHit(Instrument kit, char letter, float velocity, synth::Rng& rng) {
    if (kit == Instrument::Kit) {
        switch (letter) {
            case 'k':
                return Membrane(150, 48, 0.35f, 0.2f, 1500, velocity, rng);
            case 's': {
                // The body has no skin noise but still uses up its random numbers, so the rattle
                // that follows starts later in the sequence. Mix then stretches the 0.12 s body to
                // the rattle's 0.16 s.
                std::vector<float> s = Membrane(260, 180, 0.12f, 0.0f, 1000, velocity * 0.5f, rng);
                Mix(s, NoiseHit(3500, 0.7f, false, 0.16f, velocity * 0.8f, rng), 1.0f);
                return s;
            }
            case 'h':
                return NoiseHit(8000, 0.8f, true, 0.04f, velocity * 0.5f, rng);
            case 'o':
                return NoiseHit(7500, 0.8f, true, 0.25f, velocity * 0.45f, rng);
            case 'r':
                return Woodblock(1400, velocity);
            case 'c': {
                std::vector<float> c;
                // Three 30 ms bursts start 0, 10 and 20 ms in, overlapping like several hands, and
                // a quieter 0.15 s noise tail is laid under them from the start.
                for (int k = 0; k < 3; ++k) {
                    std::vector<float> burst = NoiseHit(1800, 1.2f, false, 0.03f, velocity, rng);
                    // The silence in front is what delays a burst; it draws no random numbers, so
                    // only the bursts and the tail count.
                    std::vector<float> shifted(synth::Frames(0.01f * static_cast<float>(k)), 0.0f);
                    shifted.insert(shifted.end(), burst.begin(), burst.end());
                    Mix(c, shifted, 0.6f);
                }
                Mix(c, NoiseHit(1500, 1.0f, false, 0.15f, velocity * 0.4f, rng), 1.0f);
                return c;
            }
            case 'x':
                return NoiseHit(6000, 1.5f, false, 0.06f, velocity * 0.4f, rng);
            default:
                break;
        }
    } else if (kit == Instrument::Taiko) {
        switch (letter) {
            case 't':
                return Membrane(140, 85, 0.6f, 0.5f, 700, velocity, rng);
            case 'T':
                return Membrane(90, 45, 1.4f, 0.6f, 400, velocity * 1.2f, rng);
            case 'r':
                return Woodblock(1900, velocity * 0.8f);
            case 'x':
                return NoiseHit(5500, 1.5f, false, 0.07f, velocity * 0.4f, rng);
            case 'g': {
                // A small gong: inharmonic FM with a long shimmer.
                const size_t frames = synth::Frames(2.5f);
                std::vector<float> g(frames);
                synth::FmPair fm;
                for (size_t i = 0; i < frames; ++i) {
                    const float t = static_cast<float>(i) / kSr;
                    // The index decays while the amplitude rings on, so the gong loses its
                    // harshness first. The pitch is fixed at 196 Hz and no noise is used.
                    g[i] = fm.Next(196.0f, 1.414f, 1.5f * std::exp(-t * 1.5f), kSr) *
                           synth::Perc(t, 0.01f, 2.5f) * velocity * 0.5f;
                }
                return g;
            }
            default:
                break;
        }
    }
    return {};
}

// Has to equal what RenderNote really takes from the generator for the same note. A voice that
// gains or loses a draw, or changes its length, needs the same change here.
size_t NoteRngDraws(Instrument instrument, const NoteSpec& note) {
    switch (instrument) {
        case Instrument::Flute:
        case Instrument::Shakuhachi:
            // The starting phase, then breath and chiff noise every sample.
            return 1 +
                   2 * synth::Frames(
                           FluteEnvelope(instrument == Instrument::Shakuhachi).Length(note.gate));
        case Instrument::Pluck:
            // The string is the only part of a plucked voice handed the generator, so the count
            // depends on its line length and not on the gate.
            return synth::Pluck::LineLength(note.hz, kSr, kPluck[1]);
        case Instrument::Koto:
            return synth::Pluck::LineLength(note.hz, kSr, kKoto[1]);
        case Instrument::Pad:
            // Three oscillator phases, then breath noise every sample.
            return 3 + synth::Frames(kPadEnvelope.Length(note.gate));
        case Instrument::Bell:
        case Instrument::Bass:
        case Instrument::Drone:
        case Instrument::Marimba:
        case Instrument::Kit:
        case Instrument::Taiko:
            break;
    }
    return 0;
}

size_t HitRngDraws(Instrument kit, char letter) {
    // Every noisy hit draws one number a sample; see RenderHit for the lengths.
    using synth::Frames;
    if (kit == Instrument::Kit) {
        switch (letter) {
            case 'k':
                return Frames(0.35f);
            case 's':
                // Counts the body as well as the rattle, because Membrane draws even at noise 0.
                return Frames(0.12f) + Frames(0.16f);
            case 'h':
                return Frames(0.04f);
            case 'o':
                return Frames(0.25f);
            case 'c':
                // Each burst is a separate buffer with its own frame count, hence three times
                // Frames(0.03f) and not Frames(0.09f).
                return 3 * Frames(0.03f) + Frames(0.15f);
            case 'x':
                return Frames(0.06f);
            default:
                return 0;
        }
    }
    if (kit == Instrument::Taiko) {
        switch (letter) {
            case 't':
                return Frames(0.6f);
            case 'T':
                return Frames(1.4f);
            case 'x':
                return Frames(0.07f);
            // Covers 'r' and 'g', which are built from sines and FM alone, as well as unknown
            // letters.
            default:
                return 0;
        }
    }
    return 0;
}

}  // namespace kv::music
