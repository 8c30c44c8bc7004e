/*
 * Renders short synthesised layers into a stereo buffer and turns the mix into a PCM clip. Most
 * builders fill a mono vector sample by sample, shape it with an envelope and mix it in with
 * AddMono at a start time in seconds; AddSparkle works through AddModes, and AddVoice borrows
 * AddNoise for its consonants. Random layers draw from the caller's Rng, so adding, removing or
 * reordering calls changes the sound of the random layers after them. Finish runs last, because it
 * rescales, limits and may shorten the whole mix.
 */
#include "engine/audio/sfx/sfx_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/effects.h"
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/filter.h"
#include "engine/audio/synth/formant.h"
#include "engine/audio/synth/pluck.h"

namespace kv::sfx {
namespace {

constexpr float kSr = static_cast<float>(synth::kSampleRate);

// Shared envelope of tones and noise. A sustained layer is faded over its last 30 percent, capped
// at 0.05 s: a 0.09 s layer releases over 0.027 s, a 1 s layer over 0.05 s.
float Level(float t, float length, float attack, bool sustain) {
    if (sustain)
        return synth::Fade(t, attack) * synth::Fade(length - t, std::min(0.05f, length * 0.3f));
    // The decay takes what the attack leaves of the length; the 0.001 s floor keeps it positive
    // when the attack is as long as the layer or longer.
    return synth::Perc(t, attack, std::max(length - attack, 0.001f));
}

}  // namespace

StereoBuffer MakeBuffer(float seconds) {
    return StereoBuffer(synth::Frames(seconds));
}

// Splits the degree into whole octaves and a step of the scale. Degree 7 is octave 1, index 2, so
// 12 + 4 = 16 semitones above the root; degree -1 is octave -1, index 4, so 3 semitones below it.
float Pentatonic(float rootMidi, int degree) {
    static constexpr int kSteps[5] = {0, 2, 4, 7, 9};
    // Integer division truncates toward zero, so negative degrees are rounded down by hand. A
    // plain -1 / 5 would give octave 0 and index -1, outside kSteps.
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    const int index = degree - octave * 5;
    return synth::MidiToHz(rootMidi + 12.0f * static_cast<float>(octave) +
                           static_cast<float>(kSteps[index]));
}

void AddTone(StereoBuffer& out, float at, const Tone& t) {
    const size_t n = synth::Frames(t.seconds);
    std::vector<float> mono(n);
    synth::Oscillator osc(t.wave);
    synth::Svf lp;
    for (size_t i = 0; i < n; ++i) {
        const float time = static_cast<float>(i) / kSr;
        const float x = time / t.seconds;
        float hz = synth::ExpLerp(t.hz.from, t.hz.to, x);
        // Cents become a frequency ratio: at the top of the swing, 80 cents multiplies the pitch
        // by 2^(80/1200), about 1.047.
        if (t.vibratoHz > 0.0f)
            hz *=
                std::exp2(t.vibratoCents / 1200.0f * std::sin(synth::kTwoPi * t.vibratoHz * time));
        float s = osc.Next(hz, kSr);
        if (t.lowpassHz > 0.0f) {
            // The cutoff is constant for the whole tone, so the filter is set up only once, before
            // its first sample.
            if (i == 0) lp.Set(t.lowpassHz, 0.7f, kSr);
            s = lp.Low(s);
        }
        mono[i] = s * Level(time, t.seconds, t.attack, t.sustain);
    }
    out.AddMono(synth::Frames(at), mono, t.gain, t.pan);
}

// Takes one random number per frame, so changing a layer's length also shifts the numbers that
// later layers receive.
void AddNoise(StereoBuffer& out, Rng& rng, float at, const Noise& n) {
    const size_t frames = synth::Frames(n.seconds);
    std::vector<float> mono(frames);
    synth::Svf f;
    for (size_t i = 0; i < frames; ++i) {
        const float time = static_cast<float>(i) / kSr;
        // The cutoff moves in steps of 16 samples to save recomputing the filter each time; frame
        // 0 is included, so the filter is set before its first use.
        if (i % 16 == 0) f.Set(synth::ExpLerp(n.hz.from, n.hz.to, time / n.seconds), n.q, kSr);
        const auto o = f.Process(rng.Bipolar());
        const float s = n.band == Band::Low ? o.low : n.band == Band::High ? o.high : o.band;
        mono[i] = s * Level(time, n.seconds, n.attack, n.sustain);
    }
    out.AddMono(synth::Frames(at), mono, n.gain, n.pan);
}

// Sums all modes into one mono layer as long as the longest decay, then places that layer as a
// whole.
void AddModes(StereoBuffer& out, Rng& rng, float at, std::span<const Mode> modes, float gain,
              float pan, float spread) {
    float longest = 0.0f;
    for (const Mode& m : modes) longest = std::max(longest, m.decay);
    const size_t n = synth::Frames(longest);
    std::vector<float> mono(n, 0.0f);
    for (const Mode& m : modes) {
        // The draw happens even when spread is 0, so each mode uses two random numbers either way.
        // With spread 0.02 and a draw of 0.5, 2300 Hz becomes 2323 Hz.
        const float hz = m.hz * (1.0f + spread * rng.Bipolar());
        // Phase is a fraction of a full cycle. It differs per strike, so repeated hits vary even
        // without detuning.
        const float phase = rng.Unit();
        const size_t len = std::min(n, synth::Frames(m.decay));
        for (size_t i = 0; i < len; ++i) {
            const float time = static_cast<float>(i) / kSr;
            mono[i] += m.gain * synth::Perc(time, 0.0005f, m.decay) *
                       std::sin(synth::kTwoPi * (hz * time + phase));
        }
    }
    out.AddMono(synth::Frames(at), mono, gain, pan);
}

void AddSparkle(StereoBuffer& out, Rng& rng, float at, float seconds, int count, float lowHz,
                float highHz, float gain, float pingDecay) {
    for (int k = 0; k < count; ++k) {
        // Squaring the position crowds the pings near the start, like debris settling.
        const float u = rng.Unit();
        // A draw of 0.5 lands a quarter of the way in. Only the starts are confined to the span; a
        // late ping rings on past it.
        const float when = at + seconds * u * u;
        const float hz = synth::ExpLerp(lowHz, highHz, rng.Unit());
        // Later pings are weaker: the position factor falls from 1 at the start towards 0.3 at the
        // end, before the random variation.
        const float level = gain * (1.0f - 0.7f * u) * rng.Range(0.4f, 1.0f);
        const Mode ping{hz, pingDecay * rng.Range(0.6f, 1.4f), 1.0f};
        AddModes(out, rng, when, std::span<const Mode>(&ping, 1), level, rng.Range(-0.6f, 0.6f));
    }
}

void AddCrackle(StereoBuffer& out, Rng& rng, float at, float seconds, float perSecond, float hz,
                float q, float gain) {
    const size_t n = synth::Frames(seconds);
    std::vector<float> mono(n);
    synth::Svf f;
    f.Set(hz, q, kSr);
    // Turns a rate per second into a chance per sample, so perSecond is an average and the actual
    // count varies from take to take.
    const float chance = perSecond / kSr;
    for (size_t i = 0; i < n; ++i) {
        // The second number is drawn only when an impulse fires, so the random numbers used here
        // depend on the take and not just on the length.
        const float x = rng.Unit() < chance ? rng.Bipolar() * 4.0f : 0.0f;
        mono[i] = f.Band(x) * synth::Fade(static_cast<float>(n - i) / kSr, 0.03f);
    }
    out.AddMono(synth::Frames(at), mono, gain, rng.Range(-0.3f, 0.3f));
}

void AddBell(StereoBuffer& out, float at, float hz, float ratio, float index, float decay,
             float gain, float pan) {
    const size_t n = synth::Frames(decay);
    std::vector<float> mono(n);
    synth::FmPair fm;
    for (size_t i = 0; i < n; ++i) {
        const float time = static_cast<float>(i) / kSr;
        // The modulation fades faster than the tone: bright strike, pure ring.
        const float idx = index * synth::Perc(time, 0.001f, decay * 0.35f);
        mono[i] = fm.Next(hz, ratio, idx, kSr) * synth::Perc(time, 0.002f, decay);
    }
    out.AddMono(synth::Frames(at), mono, gain, pan);
}

// The string's own damping may leave it ringing at the end, so the last 0.03 s are faded to avoid
// a cut.
void AddPluck(StereoBuffer& out, Rng& rng, float at, float hz, float seconds, float brightness,
              float damping, float gain, float pan) {
    const size_t n = synth::Frames(seconds);
    std::vector<float> mono(n);
    synth::Pluck p(hz, kSr, brightness, damping, rng);
    for (size_t i = 0; i < n; ++i) {
        const float time = static_cast<float>(i) / kSr;
        mono[i] = p.Next() * synth::Fade(seconds - time, 0.03f);
    }
    out.AddMono(synth::Frames(at), mono, gain, pan);
}

// Each syllable is an optional noise onset plus a vowel that overlaps it. The returned time
// includes the last syllable's gap, so another phrase can start there.
float AddVoice(StereoBuffer& out, Rng& rng, float at, std::span<const Syllable> syllables,
               float formantScale, float gain, float pan) {
    float t0 = at;
    for (const Syllable& s : syllables) {
        const float onsetLen = s.onset == 0                       ? 0.0f
                               : s.onset == 'k' || s.onset == 't' ? 0.025f
                                                                  : 0.07f;
        if (s.onset == 'h' || s.onset == 's') {
            // The hiss runs 0.03 s beyond the onset, 0.1 s in all, while the vowel enters after
            // 0.049 s, so breath and voice blend.
            Noise n{.seconds = onsetLen + 0.03f,
                    .band = s.onset == 's' ? Band::High : Band::Band,
                    .hz = s.onset == 's' ? Sweep{4500, 5500} : Sweep{1400, 1200},
                    .q = s.onset == 's' ? 0.8f : 0.7f,
                    .attack = 0.02f,
                    .gain = 0.35f * s.gain * gain,
                    .pan = pan,
                    .sustain = true};
            AddNoise(out, rng, t0, n);
        } else if (s.onset == 'k' || s.onset == 't') {
            Noise n{.seconds = onsetLen,
                    .band = Band::Band,
                    .hz = s.onset == 'k' ? Sweep{1800, 1500} : Sweep{4000, 3500},
                    .q = 1.2f,
                    .attack = 0.001f,
                    .gain = 0.6f * s.gain * gain,
                    .pan = pan};
            AddNoise(out, rng, t0, n);
        }
        const float vStart = t0 + onsetLen * 0.7f;
        const size_t frames = synth::Frames(s.seconds);
        std::vector<float> mono(frames);
        // Source and filters are rebuilt for each syllable, so no filter state carries over from
        // the one before.
        synth::Glottis glottis(kSr, rng);
        synth::FormantFilter formants(kSr);
        synth::OnePole breathTone;
        breathTone.Set(3000.0f, kSr);
        const synth::Vowel a = synth::VowelOf(s.vowel, formantScale);
        const synth::Vowel b = synth::VowelOf(s.vowelEnd, formantScale);
        const synth::Vowel hum = synth::VowelOf('u', formantScale * 0.8f);
        for (size_t i = 0; i < frames; ++i) {
            const float time = static_cast<float>(i) / kSr;
            const float x = time / s.seconds;
            const float hz =
                synth::ExpLerp(s.pitch.from, s.pitch.to, x) *
                std::exp2(s.vibratoCents / 1200.0f * std::sin(synth::kTwoPi * 6.0f * time));
            // Voicing swells in and trails off into breath, as a shout does.
            const float voiced = synth::Fade(time, 0.025f) * synth::Fade(s.seconds - time, 0.06f);
            const float src = glottis.Next(hz) * (1.0f - s.breath) +
                              breathTone.Low(rng.Bipolar()) * s.breath * 1.5f;
            // Smoothstep eases the glide at both ends: a quarter of the way through, the vowel has
            // moved only about 16 percent towards its end shape.
            synth::Vowel v = synth::Mix(a, b, x * x * (3.0f - 2.0f * x));
            if (s.onset == 'n' && time < 0.06f) v = synth::Mix(hum, v, time / 0.06f);
            mono[i] = formants.Process(src, v) * voiced;
        }
        out.AddMono(synth::Frames(vStart), mono, s.gain * gain * 2.0f, pan);
        t0 = vStart + s.seconds + s.gap;
    }
    return t0;
}

// The order matters: reverb before trimming, so its tail is measured too, and the fade after
// trimming, so it falls on the final end.
PcmClip Finish(StereoBuffer& buffer, const FinishOptions& options) {
    if (options.reverb > 0.0f) {
        synth::ApplyReverb(
            buffer,
            {.roomSize = options.room, .damping = 0.5f, .wet = options.reverb, .width = 1.0f});
    }
    // The trim floor and limiter threshold below are absolute levels, so the mix is first brought
    // to a peak of 1.
    synth::NormalisePeak(buffer, 1.0f);
    if (options.trimSilence && !options.loop) {
        size_t last = buffer.Frames();
        constexpr float kFloor = 0.0005f;  // -66 dB of the peak
        while (last > 0 && std::fabs(buffer.left[last - 1]) < kFloor &&
               std::fabs(buffer.right[last - 1]) < kFloor)
            --last;
        // Keeps 0.01 s after the last audible frame, but never grows the buffer.
        buffer.Resize(std::min(buffer.Frames(), last + synth::Frames(0.01f)));
    }
    if (!options.loop) buffer.FadeOutTail(options.tailFade);
    // Taming the loudest transient by a few dB lets the body of layered hits
    // come forward at the same peak level.
    synth::ApplyLimiter(buffer, 0.7f, 0.05f, options.loop);
    // Limiting changes the peak, so the requested level is set afterwards.
    synth::NormalisePeak(buffer, options.peak);
    return synth::ToPcm(buffer);
}

}  // namespace kv::sfx
