// Explosions, traps and the elements. Noise does most of the work here: its
// band, its swell and its crackle say fire, fizz, poison or lightning.
#include <array>
#include <cmath>

#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {

PcmClip Explosion(int variant) {
    // The noise, crackle and sparkle layers share this one generator, so each takes its numbers
    // where the one before stopped. Adding, removing or reordering a random layer changes how the
    // later ones come out.
    Rng rng = Seeded("explosion", variant);
    StereoBuffer b = MakeBuffer(2.6f);
    // Crack, a deep falling boom, the roar of the blast and debris raining down.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.05f, .band = Band::High, .hz = {2000, 800}, .q = 0.7f, .gain = 0.9f});
    AddTone(b, 0.0f, {.hz = {90, 25}, .seconds = 0.9f, .attack = 0.002f, .gain = 1.0f});
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.6f,
              .band = Band::Low,
              .hz = {4000, 120},
              .q = 0.8f,
              .attack = 0.005f,
              .gain = 1.0f});
    AddCrackle(b, rng, 0.1f, 1.3f, 60.0f, 1500.0f, 1.0f, 0.4f);
    AddSparkle(b, rng, 0.3f, 1.0f, 14, 800.0f, 3000.0f, 0.12f, 0.05f);
    return Finish(b, {.peak = 0.9f, .reverb = 0.25f, .room = 0.7f});
}

// The burn starts at 0.05 s, before the 0.08 s strike has ended, so no gap opens between them. It
// runs until 1.55 s, just inside the 1.6 s buffer.
PcmClip Fuse(int variant) {
    Rng rng = Seeded("fuse", variant);
    StereoBuffer b = MakeBuffer(1.6f);
    // Strike, then the fizzing, spitting burn of a fuse.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.08f, .band = Band::Band, .hz = {3000, 5000}, .q = 1.5f, .gain = 0.6f});
    AddNoise(b, rng, 0.05f,
             {.seconds = 1.5f,
              .band = Band::High,
              .hz = {5000, 6000},
              .q = 0.9f,
              .attack = 0.1f,
              .gain = 0.3f,
              .sustain = true});
    AddCrackle(b, rng, 0.05f, 1.5f, 120.0f, 4500.0f, 2.0f, 0.35f);
    return Finish(b, {.peak = 0.5f});
}

PcmClip Electric(int variant) {
    Rng rng = Seeded("electric", variant);
    StereoBuffer b = MakeBuffer(1.0f);
    // Variant 1 hums at 100 Hz and every other variant at 120 Hz. Both tones below derive from
    // this value, so they move together.
    const float hum = variant == 1 ? 100.0f : 120.0f;
    // A buzzing arc: harsh square hum with a wobbling filter, and snapping zaps.
    AddTone(b, 0.0f,
            {.wave = Wave::Square,
             .hz = {hum, hum},
             .seconds = 0.8f,
             .attack = 0.005f,
             .gain = 0.3f,
             .vibratoHz = 13.0f,
             .vibratoCents = 60.0f,
             .lowpassHz = 3000.0f,
             .sustain = true});
    // This saw glides across three times the hum, from 301 to 299 Hz when the hum is 100. Staying
    // so close to the square's third harmonic without sitting on it makes the two rub against each
    // other.
    AddTone(b, 0.0f,
            {.wave = Wave::Saw,
             .hz = {hum * 3.01f, hum * 2.99f},
             .seconds = 0.8f,
             .gain = 0.15f,
             .lowpassHz = 5000.0f,
             .sustain = true});
    AddCrackle(b, rng, 0.0f, 0.85f, 60.0f, 6000.0f, 0.8f, 0.6f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.1f, .band = Band::High, .hz = {4000, 4000}, .q = 0.7f, .gain = 0.6f});
    return Finish(b, {.peak = 0.6f});
}

// The whump comes from the low-pass opening from 300 to 1500 Hz, the reverse of Explosion, where
// it closes. The 70 to 50 Hz tone puts weight under the first 0.4 s only.
PcmClip FireBurst(int variant) {
    Rng rng = Seeded("fire_burst", variant);
    StereoBuffer b = MakeBuffer(1.3f);
    // A flame bursting out of a spout: a rushing whump and crackling.
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.0f,
              .band = Band::Low,
              .hz = {300, 1500},
              .q = 0.9f,
              .attack = 0.08f,
              .gain = 0.9f});
    AddTone(b, 0.0f, {.hz = {70, 50}, .seconds = 0.4f, .attack = 0.02f, .gain = 0.5f});
    AddCrackle(b, rng, 0.05f, 1.0f, 70.0f, 2500.0f, 1.0f, 0.45f);
    return Finish(b, {.peak = 0.7f, .reverb = 0.1f});
}

// Two noise bands make the jet: a broad one around 600 to 900 Hz for the body and a quieter high
// one for the air. Both last 1.8 s and are marked sustain, as is the fuse's burn, while
// FireBurst's single swell is not.
PcmClip FireJet(int variant) {
    Rng rng = Seeded("fire_jet", variant);
    StereoBuffer b = MakeBuffer(2.0f);
    // A sustained roaring jet, brighter and longer than a burst.
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.8f,
              .band = Band::Band,
              .hz = {600, 900},
              .q = 0.6f,
              .attack = 0.1f,
              .gain = 0.8f,
              .sustain = true});
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.8f,
              .band = Band::High,
              .hz = {3000, 2500},
              .q = 0.7f,
              .attack = 0.2f,
              .gain = 0.2f,
              .sustain = true});
    AddCrackle(b, rng, 0.0f, 1.8f, 90.0f, 3000.0f, 1.0f, 0.35f);
    return Finish(b, {.peak = 0.65f});
}

PcmClip PoisonHiss(int variant) {
    Rng rng = Seeded("poison_hiss", variant);
    StereoBuffer b = MakeBuffer(1.4f);
    // A venomous hiss over slow bubbling.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.9f,
              .band = Band::High,
              .hz = {4000, 3000},
              .q = 1.0f,
              .attack = 0.05f,
              .gain = 0.5f});
    // Bubbles start 0.12 s apart plus up to 0.05 s of jitter and last 0.06 s. One that starts at
    // its latest is over 0.11 s into its slot, so two never overlap. The last (i = 7) starts
    // between 0.94 and 0.99 s, after the hiss has ended at 0.9 s.
    for (int i = 0; i < 8; ++i) {
        const float hz = rng.Range(250.0f, 700.0f);
        // The pitch rises by 1.8 times within each bubble, for example from 250 to 450 Hz, which
        // gives the "bloop". The pitch is drawn before the jitter, and swapping the two draws
        // would change every bubble.
        AddTone(b, 0.1f + 0.12f * static_cast<float>(i) + rng.Range(0.0f, 0.05f),
                {.hz = {hz, hz * 1.8f}, .seconds = 0.06f, .attack = 0.005f, .gain = 0.35f});
    }
    return Finish(b, {.peak = 0.55f, .reverb = 0.1f});
}

PcmClip SawHum(int variant) {
    Rng rng = Seeded("saw_hum", variant);
    // A loop for hazards that sound while the ninja is near (spinning blades).
    constexpr float kLen = 1.0f;
    // The same kLen sizes the buffer and rounds the frequencies below, so the whole-cycle rule
    // holds only while both use it.
    StereoBuffer b = MakeBuffer(kLen);
    const size_t n = b.Frames();
    // Whole cycles only, so the loop seam is inaudible.
    const float hz = std::round(kLen * 150.0f) / kLen;
    // At 1 s the rounding changes nothing: 150 Hz and 6 Hz already fit. At 0.75 s, 112.5 cycles
    // would round to 113, giving about 150.7 Hz, and 4.5 wobbles to 5, giving about 6.7 Hz.
    const float wob = std::round(kLen * 6.0f) / kLen;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / synth::kSampleRate;
        const float m = 1.0f + 0.3f * std::sin(synth::kTwoPi * wob * t);
        // The overtones are whole multiples (2 and 5) of hz, so they also close at the seam. A
        // detuned partial such as 2.01 would click on each repeat. The weights add up to 0.9 and
        // the wobble peaks at 1.3, so a sample stays within 1.17 before Finish.
        const float s = 0.5f * std::sin(synth::kTwoPi * hz * t) +
                        0.25f * std::sin(synth::kTwoPi * hz * 2.0f * t) +
                        0.15f * std::sin(synth::kTwoPi * hz * 5.0f * t);
        b.left[i] = s * m;
        b.right[i] = s * m;
    }
    (void)rng;
    return Finish(b, {.peak = 0.35f, .loop = true});
}

PcmClip Portal(int variant) {
    Rng rng = Seeded("portal", variant);
    StereoBuffer b = MakeBuffer(2.4f);
    // A swirling gate: FM sweeps circling up with a shimmering hum.
    for (int i = 0; i < 3; ++i) {
        // The three saws start at 110, 220 and 330 Hz and each climbs an octave. They are panned
        // left, centre and right with vibrato at 5, 6 and 7 Hz, so their wobbles drift apart and
        // the sound seems to turn.
        const float base = 110.0f * static_cast<float>(i + 1);
        AddTone(b, 0.0f,
                {.wave = Wave::Saw,
                 .hz = {base, base * 2.0f},
                 .seconds = 1.8f,
                 .attack = 0.4f,
                 .gain = 0.12f,
                 .pan = -0.5f + 0.5f * static_cast<float>(i),
                 .vibratoHz = 5.0f + static_cast<float>(i),
                 .vibratoCents = 40.0f,
                 .lowpassHz = 1800.0f});
    }
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.8f,
              .band = Band::Band,
              .hz = {400, 3000},
              .q = 4.0f,
              .attack = 0.6f,
              .gain = 0.35f});
    // The sparkle starts once the noise has swelled in at 0.6 s, and its 1.2 s ends together with
    // the tones at 1.8 s.
    AddSparkle(b, rng, 0.6f, 1.2f, 20, 3000.0f, 9000.0f, 0.1f, 0.08f);
    return Finish(b, {.peak = 0.65f, .reverb = 0.3f, .room = 0.7f});
}

PcmClip Thunder(int variant) {
    Rng rng = Seeded("thunder", variant);
    StereoBuffer b = MakeBuffer(2.8f);
    // A lightning strike: a tearing crack, then a long rolling rumble.
    AddCrackle(b, rng, 0.0f, 0.15f, 2500.0f, 5000.0f, 0.5f, 0.8f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.2f, .band = Band::High, .hz = {3000, 1000}, .q = 0.7f, .gain = 0.8f});
    // The rumble starts under the crack and swells over 0.15 s, so the crack is heard first. It
    // ends at 2.55 s of the 2.8 s buffer, which leaves little room to lengthen it.
    AddNoise(b, rng, 0.05f,
             {.seconds = 2.5f,
              .band = Band::Low,
              .hz = {800, 60},
              .q = 0.7f,
              .attack = 0.15f,
              .gain = 1.0f});
    AddTone(b, 0.05f, {.hz = {60, 30}, .seconds = 1.2f, .attack = 0.05f, .gain = 0.5f});
    return Finish(b, {.peak = 0.85f, .reverb = 0.3f, .room = 0.8f});
}

// The fall starts at 240 Hz, just above the 215 to 232 Hz of BeeBuzz, so it is heard as the same
// wings giving out.
PcmClip BeeDeath(int variant) {
    Rng rng = Seeded("bee_death", variant);
    StereoBuffer b = MakeBuffer(0.5f);
    // The buzz stalls and drops, then a little squish.
    AddTone(b, 0.0f,
            {.wave = Wave::Saw,
             .hz = {240, 90},
             .seconds = 0.3f,
             .attack = 0.005f,
             .gain = 0.25f,
             .vibratoHz = 30.0f,
             .vibratoCents = 50.0f,
             .lowpassHz = 2500.0f});
    // The squish begins 0.05 s before the falling buzz ends, which joins the two into one event.
    AddNoise(b, rng, 0.25f,
             {.seconds = 0.1f, .band = Band::Band, .hz = {1500, 600}, .q = 5.0f, .gain = 0.5f});
    return Finish(b, {.peak = 0.55f});
}

}  // namespace kv::sfx
