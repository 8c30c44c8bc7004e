// Rewards and interface sounds: bright, pitched, short. Pickups rise in pitch
// (coin < diamond < scroll) so the player hears what was worth more.
#include <array>

#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {

// Takes differ in pitch alone: variant 1 is rooted at MIDI 83, and each step of variant moves the
// whole figure by two semitones.
PcmClip Coin(int variant) {
    Rng rng = Seeded("coin", variant);
    StereoBuffer b = MakeBuffer(0.5f);
    // Classic two-step blip, each take a pentatonic step apart.
    const float root = 83.0f + static_cast<float>(variant - 1) * 2.0f;
    // Held at full level so the short first note sounds as a blip rather than a pluck. It ends at
    // 0.07 s, just after the second enters at 0.06 s, so the two join.
    AddTone(b, 0.0f,
            {.wave = Wave::Square,
             .hz = {synth::MidiToHz(root), synth::MidiToHz(root)},
             .seconds = 0.07f,
             .gain = 0.25f,
             .lowpassHz = 6000.0f,
             .sustain = true});
    AddTone(b, 0.06f,
            {.wave = Wave::Square,
             .hz = {synth::MidiToHz(root + 5), synth::MidiToHz(root + 5)},
             .seconds = 0.3f,
             .gain = 0.25f,
             .lowpassHz = 7000.0f});
    // Sits 17 semitones above the root, an octave over the second blip, and starts with it to add
    // sparkle to that note.
    AddBell(b, 0.06f, synth::MidiToHz(root + 17), 3.0f, 1.5f, 0.3f, 0.2f, 0.2f);
    (void)rng;
    return Finish(b, {.peak = 0.6f, .reverb = 0.1f});
}

PcmClip Diamond(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(1.2f);
    // A glassy upward arpeggio of bells.
    for (int i = 0; i < 5; ++i) {
        // Steps of two degrees give semitone offsets 0, 4, 9, 14 and 19, so the bells ring at MIDI
        // 84, 88, 93, 98 and 103 and skip neighbouring scale notes.
        const float hz = Pentatonic(84.0f, i * 2);
        // Bells start 0.045 s apart and ring for 0.6 s, so they pile up into a chord while moving
        // from one side to the other.
        AddBell(b, 0.045f * static_cast<float>(i), hz, 3.5f, 2.0f, 0.6f, 0.3f,
                -0.4f + 0.2f * static_cast<float>(i));
    }
    // AddBell takes no random numbers, so the source is needed only from here on, and variants
    // differ only in the sparkle.
    Rng rng = Seeded("diamond", variant);
    AddSparkle(b, rng, 0.1f, 0.5f, 14, 6000.0f, 12000.0f, 0.08f, 0.06f);
    return Finish(b, {.peak = 0.6f, .reverb = 0.25f, .room = 0.5f});
}

PcmClip TingTing(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(1.0f);
    // Two struck chimes: "ting ting".
    AddBell(b, 0.0f, synth::MidiToHz(93), 2.0f, 1.2f, 0.6f, 0.4f, -0.2f);
    // Seven semitones above the first chime, on the other side, and struck while the first still
    // rings.
    AddBell(b, 0.12f, synth::MidiToHz(100), 2.0f, 1.2f, 0.7f, 0.4f, 0.2f);
    return Finish(b, {.peak = 0.55f, .reverb = 0.2f});
}

PcmClip Scroll(int variant) {
    Rng rng = Seeded("scroll", variant);
    StereoBuffer b = MakeBuffer(1.8f);
    // A magic shimmer: an airy swell under a slow pentatonic run.
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.0f,
              .band = Band::Band,
              .hz = {800, 5000},
              .q = 2.0f,
              .attack = 0.5f,
              .gain = 0.25f});
    for (int i = 0; i < 6; ++i) {
        // Degrees 2 to 7 rise through MIDI 80, 83, 85, 88, 90 and 92, alternating sides so that
        // close notes stay separate.
        AddBell(b, 0.08f * static_cast<float>(i), Pentatonic(76.0f, i + 2), 1.0f, 1.0f, 0.9f, 0.25f,
                i % 2 ? 0.3f : -0.3f);
    }
    // Degree 10 is exactly two octaves above the root, MIDI 100. It enters 0.05 s after the last
    // bell starts, so it tops off the run.
    AddTone(b, 0.45f,
            {.wave = Wave::Triangle,
             .hz = {Pentatonic(76.0f, 10), Pentatonic(76.0f, 10)},
             .seconds = 0.8f,
             .attack = 0.02f,
             .gain = 0.2f,
             .vibratoHz = 6.0f,
             .vibratoCents = 15.0f});
    return Finish(b, {.peak = 0.65f, .reverb = 0.3f, .room = 0.6f});
}

PcmClip LifePickup(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(1.0f);
    // A warm rising major triad: a heartbeat of relief.
    const std::array<float, 3> notes{72, 76, 79};
    for (size_t i = 0; i < notes.size(); ++i) {
        const float hz = synth::MidiToHz(notes[i]);
        // The notes enter 0.07 s apart and spread across the stereo field, but each lasts 0.5 s,
        // so all three end up sounding together.
        AddTone(b, 0.07f * static_cast<float>(i),
                {.wave = Wave::Triangle,
                 .hz = {hz, hz},
                 .seconds = 0.5f,
                 .attack = 0.01f,
                 .gain = 0.3f,
                 .pan = -0.3f + 0.3f * static_cast<float>(i)});
    }
    // Continues the same 0.07 s spacing as a fourth step and closes the triad an octave above its
    // first note.
    AddBell(b, 0.21f, synth::MidiToHz(84), 2.0f, 1.0f, 0.6f, 0.25f, 0.0f);
    return Finish(b, {.peak = 0.6f, .reverb = 0.2f});
}

PcmClip Revive(int variant) {
    Rng rng = Seeded("revive", variant);
    StereoBuffer b = MakeBuffer(2.2f);
    // Rising wind and a chord blooming out of it.
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.2f,
              .band = Band::Band,
              .hz = {300, 4000},
              .q = 3.0f,
              .attack = 0.9f,
              .gain = 0.35f});
    // Swells for 0.8 s, then holds until its short release, ending at 1.2 s. The bells start at
    // 1.0 s, so the drone is still there when the chord arrives.
    AddTone(b, 0.0f,
            {.wave = Wave::Saw,
             .hz = {110, 220},
             .seconds = 1.2f,
             .attack = 0.8f,
             .gain = 0.15f,
             .lowpassHz = 1200.0f,
             .sustain = true});
    for (int i = 0; i < 4; ++i) {
        // Only 0.03 s between strikes makes the four notes read as one rolled chord, at MIDI 72,
        // 76, 81 and 86. The last ends at 2.09 s, inside the 2.2 s buffer.
        AddBell(b, 1.0f + 0.03f * static_cast<float>(i), Pentatonic(72.0f, i * 2), 1.0f, 1.5f, 1.0f,
                0.25f, -0.3f + 0.2f * static_cast<float>(i));
    }
    return Finish(b, {.peak = 0.7f, .reverb = 0.3f, .room = 0.6f});
}

PcmClip Shield(int variant) {
    Rng rng = Seeded("shield", variant);
    StereoBuffer b = MakeBuffer(1.3f);
    // A resonant "shwoom" closing into a humming chord: the ring going up.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.4f,
              .band = Band::Band,
              .hz = {500, 3000},
              .q = 6.0f,
              .attack = 0.2f,
              .gain = 0.5f});
    // Root, fifth and octave on MIDI 60. With no third the chord is neither major nor minor.
    for (float semis : {0.0f, 7.0f, 12.0f}) {
        const float hz = synth::MidiToHz(60.0f + semis);
        // Enters at 0.25 s, before the noise sweep ends at 0.4 s, so the hum grows out of it.
        AddTone(b, 0.25f,
                {.wave = Wave::Saw,
                 .hz = {hz, hz},
                 .seconds = 0.9f,
                 .attack = 0.05f,
                 .gain = 0.12f,
                 .vibratoHz = 9.0f,
                 .vibratoCents = 12.0f,
                 .lowpassHz = 2200.0f});
    }
    // Two octaves above the chord's root. The ratio is not a whole number, which in FM gives
    // inharmonic partials and a metallic edge.
    AddBell(b, 0.25f, synth::MidiToHz(84), 1.41f, 2.0f, 0.8f, 0.2f, 0.0f);
    return Finish(b, {.peak = 0.65f, .reverb = 0.2f});
}

PcmClip Checkpoint(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(2.5f);
    // A small temple bell: low FM strike with a long ring.
    AddBell(b, 0.0f, synth::MidiToHz(69), 1.4f, 3.0f, 2.2f, 0.5f, 0.0f);
    // An octave above the main strike and shorter, 1.5 s against 2.2 s, so the brightness dies
    // first and the low tone is left alone.
    AddBell(b, 0.0f, synth::MidiToHz(81), 2.76f, 1.0f, 1.5f, 0.2f, 0.2f);
    return Finish(b, {.peak = 0.65f, .reverb = 0.25f, .room = 0.6f});
}

PcmClip CheckpointSummon(int variant) {
    Rng rng = Seeded("checkpoint_summon", variant);
    StereoBuffer b = MakeBuffer(1.6f);
    // Bought on the spot: a puff of light, coins spent, a bright bell.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.3f,
              .band = Band::High,
              .hz = {2000, 8000},
              .q = 0.8f,
              .attack = 0.1f,
              .gain = 0.3f});
    AddSparkle(b, rng, 0.05f, 0.4f, 16, 4000.0f, 10000.0f, 0.12f, 0.05f);
    // Comes in over the puff and the sparkle. At MIDI 76 it is a fifth above the main bell of
    // Checkpoint, so the two sounds are related but easy to tell apart.
    AddBell(b, 0.15f, synth::MidiToHz(76), 1.4f, 2.5f, 1.3f, 0.45f, 0.0f);
    return Finish(b, {.peak = 0.65f, .reverb = 0.25f});
}

PcmClip Click(int variant) {
    Rng rng = Seeded("click", variant);
    StereoBuffer b = MakeBuffer(0.08f);
    // A dry wooden tick.
    const std::array<Mode, 2> tick{{{1750, 0.03f, 1.0f}, {3900, 0.015f, 0.4f}}};
    // The longer mode lasts 0.03 s, so the tick is over well before the 0.08 s buffer ends.
    AddModes(b, rng, 0.0f, tick, 0.6f, 0.0f);
    return Finish(b, {.peak = 0.5f});
}

PcmClip ClickRefuse(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(0.35f);
    // Two low buzzes: "no".
    for (int i = 0; i < 2; ++i) {
        // Each buzz lasts 0.09 s and they start 0.12 s apart, leaving 0.03 s of silence that makes
        // them count as two.
        AddTone(b, 0.12f * static_cast<float>(i),
                {.wave = Wave::Square,
                 .hz = {190, 180},
                 .seconds = 0.09f,
                 .attack = 0.003f,
                 .gain = 0.3f,
                 .lowpassHz = 1500.0f,
                 .sustain = true});
    }
    return Finish(b, {.peak = 0.5f});
}

PcmClip ClickPlay(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(0.6f);
    // Up a fifth: "let's go".
    AddBell(b, 0.0f, synth::MidiToHz(74), 2.0f, 1.5f, 0.4f, 0.35f, -0.1f);
    AddBell(b, 0.08f, synth::MidiToHz(81), 2.0f, 1.5f, 0.5f, 0.4f, 0.1f);
    // A quick sine chirp under the first bell gives the button a push; it ends at 0.12 s, after
    // the second bell has begun.
    AddTone(b, 0.0f, {.hz = {300, 900}, .seconds = 0.12f, .gain = 0.2f});
    return Finish(b, {.peak = 0.55f, .reverb = 0.1f});
}

PcmClip ClickBuy(int variant) {
    Rng rng = Seeded("click_buy", variant);
    StereoBuffer b = MakeBuffer(0.9f);
    // The till: a clack and a shower of coins.
    const std::array<Mode, 2> clack{{{900, 0.05f, 1.0f}, {2400, 0.03f, 0.5f}}};
    AddModes(b, rng, 0.0f, clack, 0.5f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        // The random offset varies the melody while the loop index keeps it climbing overall.
        // Neighbours can repeat: offset 1 at i = 0 and offset 0 at i = 1 both give degree 1.
        AddBell(b, 0.05f + 0.06f * static_cast<float>(i), Pentatonic(86.0f, i + rng.Int(0, 2)),
                3.0f, 1.2f, 0.35f, 0.25f, rng.Range(-0.5f, 0.5f));
    }
    return Finish(b, {.peak = 0.6f, .reverb = 0.1f});
}

PcmClip ClickWin(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(1.0f);
    // A short triumphant triad on plucked strings.
    Rng rng = Seeded("click_win", variant);
    // Four, seven and twelve semitones above MIDI 67: a major triad topped by its octave.
    const std::array<float, 4> notes{67, 71, 74, 79};
    // Strings start 0.06 s apart, like a strum, and each sounds for 0.8 s, so the last ends at
    // 0.98 s, just inside the one-second buffer.
    for (size_t i = 0; i < notes.size(); ++i)
        AddPluck(b, rng, 0.06f * static_cast<float>(i), synth::MidiToHz(notes[i]), 0.8f, 0.8f, 0.4f,
                 0.35f, -0.3f + 0.2f * static_cast<float>(i));
    return Finish(b, {.peak = 0.6f, .reverb = 0.15f});
}

PcmClip CountTick(int variant) {
    (void)variant;
    StereoBuffer b = MakeBuffer(0.2f);
    // A single short, high bell with no random part, so repeated ticks of a count sound the same.
    // Its low peak keeps rapid repeats unobtrusive.
    AddBell(b, 0.0f, synth::MidiToHz(91), 4.0f, 0.8f, 0.15f, 0.4f, 0.0f);
    return Finish(b, {.peak = 0.45f});
}

}  // namespace kv::sfx
