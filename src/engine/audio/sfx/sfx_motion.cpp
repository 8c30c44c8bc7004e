// The ninja's movement and the soldiers' weapons: mostly shaped air (whooshes)
// with a blade's ring or a mechanism's clicks where one belongs.
#include <array>

#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {

// Variants share all settings and differ only in their noise. Finish fixes the final peak, so the
// layer gains set the balance between scuff and whoosh, not the loudness of the clip.
PcmClip Jump(int variant) {
    Rng rng = Seeded("jump", variant);
    StereoBuffer b = MakeBuffer(0.3f);
    // Push-off scuff and a short rising whoosh.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.04f, .band = Band::Band, .hz = {900, 600}, .q = 1.0f, .gain = 0.5f});
    // Starts while the scuff still sounds and swells for 0.06 s, so the push-off leads and the air
    // follows. It ends at 0.23 s, inside the 0.3 s buffer.
    AddNoise(b, rng, 0.01f,
             {.seconds = 0.22f,
              .band = Band::Band,
              .hz = {500, 2200},
              .q = 2.0f,
              .attack = 0.06f,
              .gain = 0.6f});
    return Finish(b, {.peak = 0.5f});
}

PcmClip Throw(int variant) {
    Rng rng = Seeded("throw", variant);
    StereoBuffer b = MakeBuffer(0.35f);
    // A spinning star: a thin whistle wobbling as it spins away.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.25f,
              .band = Band::Band,
              .hz = {3000, 1500},
              .q = 4.0f,
              .attack = 0.02f,
              .gain = 0.6f});
    // Shares the noise's start and length so both fade together. At 28 Hz the pitch wobbles seven
    // times in 0.25 s, swinging up to about 4.7 percent from its glide.
    AddTone(b, 0.0f,
            {.hz = {2600, 1900},
             .seconds = 0.25f,
             .attack = 0.01f,
             .gain = 0.12f,
             .vibratoHz = 28.0f,
             .vibratoCents = 80.0f});
    return Finish(b, {.peak = 0.5f});
}

PcmClip Dash(int variant) {
    Rng rng = Seeded("dash", variant);
    StereoBuffer b = MakeBuffer(0.6f);
    // A big body whoosh and a blade drawn through it.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.45f,
              .band = Band::Band,
              .hz = {300, 1800},
              .q = 1.5f,
              .attack = 0.12f,
              .gain = 0.8f,
              .pan = -0.2f});
    // Panned opposite to the body and started 0.1 s later, so the bright edge stands apart from
    // the low rush.
    AddNoise(b, rng, 0.1f,
             {.seconds = 0.25f,
              .band = Band::High,
              .hz = {3000, 7000},
              .q = 1.5f,
              .attack = 0.05f,
              .gain = 0.3f,
              .pan = 0.2f});
    const std::array<Mode, 2> blade{{{3520, 0.3f, 0.6f}, {5280, 0.2f, 0.4f}}};
    // The ring enters at 0.18 s, inside both whooshes, and its longer mode lasts until 0.48 s,
    // just past the end of the air. No spread is passed, so both pitches stay fixed.
    AddModes(b, rng, 0.18f, blade, 0.12f, 0.0f);
    return Finish(b, {.peak = 0.65f, .reverb = 0.05f});
}

// Renders 1.05 s and folds the extra 0.05 s into the beginning, leaving a clip of one second.
PcmClip WallSlide(int variant) {
    Rng rng = Seeded("wall_slide", variant);
    // A loop: steady friction. The fold makes the end join the start.
    constexpr float kLen = 1.0f;
    StereoBuffer b = MakeBuffer(kLen + 0.05f);
    // The tiny attack gives full level almost at once, so the loop has no swell. The sustained
    // release is 0.05 s long and so falls wholly in the overhang; changing either length would let
    // the fade reach the kept part.
    AddNoise(b, rng, 0.0f,
             {.seconds = kLen + 0.05f,
              .band = Band::Band,
              .hz = {1400, 1400},
              .q = 1.2f,
              .attack = 0.0001f,
              .gain = 0.5f,
              .sustain = true});
    // About 420 impulses on average over the 1.05 s, dense enough to read as grit instead of
    // single cracks.
    AddCrackle(b, rng, 0.0f, kLen + 0.05f, 400.0f, 2500.0f, 1.5f, 0.15f);
    // Cross-fade the overhang onto the start instead of a hard cut.
    const size_t loop = synth::Frames(kLen);
    // Taken from real frame counts, so the fold covers exactly what lies beyond the loop point,
    // however seconds round to frames.
    const size_t over = b.Frames() - loop;
    for (size_t i = 0; i < over; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(over);
        // At i = 0 the first frame becomes frame `loop`, the one that naturally follows the last
        // kept frame, so the wrap is continuous. As x rises, the original start takes over.
        b.left[i] = b.left[i] * x + b.left[loop + i] * (1.0f - x);
        b.right[i] = b.right[i] * x + b.right[loop + i] * (1.0f - x);
    }
    // Must follow the fold, which still reads the overhang, and precede Finish, whose limiter
    // wraps around the final length.
    b.Resize(loop);
    // The loop flag turns off trimming and the end fade, either of which would break the join.
    return Finish(b, {.peak = 0.35f, .loop = true});
}

PcmClip DisguisePuff(int variant) {
    Rng rng = Seeded("disguise_puff", variant);
    StereoBuffer b = MakeBuffer(0.7f);
    // A soft poof of snow and a little magic twinkle.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.35f,
              .band = Band::Low,
              .hz = {3000, 600},
              .q = 0.7f,
              .attack = 0.02f,
              .gain = 0.7f});
    // Higher variants raise the lower pitch limit, which thins and brightens the twinkle: variant
    // 0 starts from 3000 Hz, variant 2 from 4600 Hz.
    AddSparkle(b, rng, 0.05f, 0.35f, 10, 3000.0f + 800.0f * static_cast<float>(variant), 9000.0f,
               0.1f, 0.06f);
    return Finish(b, {.peak = 0.55f, .reverb = 0.15f});
}

PcmClip SwordSlash(int variant) {
    Rng rng = Seeded("sword_slash", variant);
    StereoBuffer b = MakeBuffer(0.5f);
    // Scales the air and the steel together, so a variant sounds like a lighter or heavier blade.
    // Variant 1 is neutral, 0 gives 0.94 and 2 gives 1.06.
    const float k = 1.0f + 0.06f * static_cast<float>(variant - 1);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.2f,
              .band = Band::Band,
              .hz = {900 * k, 4000 * k},
              .q = 2.5f,
              .attack = 0.08f,
              .gain = 0.7f});
    const std::array<Mode, 3> steel{
        {{2100 * k, 0.3f, 0.5f}, {3350 * k, 0.22f, 0.4f}, {4900 * k, 0.15f, 0.3f}}};
    // The last argument is the pan, not the spread, so the modes keep their exact ratios. The ring
    // starts at 0.12 s, after the whoosh has finished its 0.08 s attack.
    AddModes(b, rng, 0.12f, steel, 0.12f, 0.1f);
    return Finish(b, {.peak = 0.6f, .reverb = 0.05f});
}

PcmClip SpearThrust(int variant) {
    Rng rng = Seeded("spear_thrust", variant);
    StereoBuffer b = MakeBuffer(0.35f);
    // Steps of 10 percent around variant 1. Variant 3 gives 1.2, so the air sweeps from 720 to
    // 1800 Hz and the knock scales with it.
    const float k = 1.0f + 0.1f * static_cast<float>(variant - 1);
    // Short, low and straight: a shaft cutting air and a wooden knock.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.14f,
              .band = Band::Band,
              .hz = {600 * k, 1500 * k},
              .q = 2.0f,
              .attack = 0.04f,
              .gain = 0.7f});
    const std::array<Mode, 2> shaft{{{320 * k, 0.06f, 1.0f}, {750 * k, 0.04f, 0.5f}}};
    // Strikes 0.02 s before the air ends at 0.14 s, so the knock closes the thrust with no gap.
    AddModes(b, rng, 0.12f, shaft, 0.35f, 0.0f);
    return Finish(b, {.peak = 0.6f});
}

PcmClip GunShot(int variant) {
    Rng rng = Seeded("gun_shot", variant);
    StereoBuffer b = MakeBuffer(1.2f);
    // A musket: sharp crack, a low boom and the echo off the hills.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.03f, .band = Band::High, .hz = {3000, 1500}, .q = 0.7f, .gain = 1.0f});
    AddTone(b, 0.0f, {.hz = {110, 40}, .seconds = 0.25f, .attack = 0.001f, .gain = 0.9f});
    // Starts with the crack but lasts 0.5 s while its low-pass closes from 3000 to 150 Hz, so the
    // blast darkens as it dies.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.5f, .band = Band::Low, .hz = {3000, 150}, .q = 0.7f, .gain = 0.7f});
    // The dry layers are over by 0.5 s; the larger room and strong wet level supply what is heard
    // after that.
    return Finish(b, {.peak = 0.85f, .reverb = 0.3f, .room = 0.7f});
}

PcmClip GunReload(int variant) {
    Rng rng = Seeded("gun_reload", variant);
    StereoBuffer b = MakeBuffer(0.7f);
    // Ramrod and lock: a scrape and two mechanical clicks.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.25f,
              .band = Band::Band,
              .hz = {2500, 3500},
              .q = 3.0f,
              .attack = 0.05f,
              .gain = 0.3f});
    // Both clicks come after the scrape, which ends at 0.25 s, so they stay distinct.
    for (float when : {0.32f, 0.48f}) {
        const std::array<Mode, 3> click{
            {{2300, 0.03f, 1.0f}, {4100, 0.02f, 0.6f}, {900, 0.04f, 0.5f}}};
        // The 2 percent spread and fresh phases keep the second click from being an exact copy of
        // the first.
        AddModes(b, rng, when, click, 0.5f, 0.1f, 0.02f);
    }
    return Finish(b, {.peak = 0.55f});
}

PcmClip GunAim(int variant) {
    Rng rng = Seeded("gun_aim", variant);
    StereoBuffer b = MakeBuffer(0.5f);
    // The hammer cocked, and a thin warning whine.
    const std::array<Mode, 2> cock{{{1900, 0.04f, 1.0f}, {3700, 0.025f, 0.5f}}};
    AddModes(b, rng, 0.0f, cock, 0.5f, 0.0f);
    // Starts just after the cock and fades in over 0.1 s. Its gain is far below the click's, so it
    // stays a background cue.
    AddTone(b, 0.05f, {.hz = {1800, 2400}, .seconds = 0.35f, .attack = 0.1f, .gain = 0.08f});
    return Finish(b, {.peak = 0.5f});
}

PcmClip BowShot(int variant) {
    Rng rng = Seeded("bow_shot", variant);
    StereoBuffer b = MakeBuffer(0.6f);
    // The string's twang, then the arrow's hiss.
    AddPluck(b, rng, 0.0f, 98.0f, 0.4f, 0.5f, 0.7f, 0.7f, 0.0f);
    // Begins 0.02 s after the pluck so the string's attack is heard first, and ends at 0.32 s,
    // before the string's 0.4 s are up.
    AddNoise(b, rng, 0.02f,
             {.seconds = 0.3f,
              .band = Band::Band,
              .hz = {2500, 1200},
              .q = 3.0f,
              .attack = 0.02f,
              .gain = 0.4f});
    return Finish(b, {.peak = 0.6f});
}

PcmClip BossLeap(int variant) {
    Rng rng = Seeded("boss_leap", variant);
    StereoBuffer b = MakeBuffer(0.9f);
    // A huge body lifting off: low rush of air.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.7f,
              .band = Band::Band,
              .hz = {150, 900},
              .q = 1.2f,
              .attack = 0.25f,
              .gain = 0.9f});
    // Adds weight under the air with a rising pitch, the reverse of the falling thud in BossLand.
    AddTone(b, 0.0f, {.hz = {55, 80}, .seconds = 0.6f, .attack = 0.1f, .gain = 0.4f});
    return Finish(b, {.peak = 0.7f, .reverb = 0.1f});
}

PcmClip BossLand(int variant) {
    Rng rng = Seeded("boss_land", variant);
    StereoBuffer b = MakeBuffer(1.4f);
    // A fast attack and a fall from 80 to 28 Hz make the impact; as the loudest layer, it
    // dominates the mix.
    AddTone(b, 0.0f, {.hz = {80, 28}, .seconds = 0.6f, .attack = 0.001f, .gain = 1.0f});
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.6f, .band = Band::Low, .hz = {1500, 100}, .q = 0.7f, .gain = 0.8f});
    // Debris starts 0.05 s after the impact so it doesn't blur it. At 80 per second over 0.7 s,
    // about 56 grains are expected.
    AddCrackle(b, rng, 0.05f, 0.7f, 80.0f, 1800.0f, 1.2f, 0.3f);
    return Finish(b, {.peak = 0.85f, .reverb = 0.2f, .room = 0.6f});
}

PcmClip BossTeleportOut(int variant) {
    Rng rng = Seeded("boss_teleport_out", variant);
    StereoBuffer b = MakeBuffer(0.9f);
    // Sucked away: a descending sweep closing to nothing.
    AddTone(b, 0.0f,
            {.wave = Wave::Saw,
             .hz = {900, 60},
             .seconds = 0.6f,
             .attack = 0.01f,
             .gain = 0.3f,
             .lowpassHz = 2500.0f});
    // Falls over the same 0.6 s as the saw, and the high q narrows the noise enough to be heard as
    // a moving pitch.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.6f,
              .band = Band::Band,
              .hz = {5000, 300},
              .q = 5.0f,
              .attack = 0.05f,
              .gain = 0.5f});
    return Finish(b, {.peak = 0.65f, .reverb = 0.2f});
}

// Mirrors BossTeleportOut: saw and noise climb instead of falling, with long attacks so the sound
// grows towards the arrival.
PcmClip BossTeleportIn(int variant) {
    Rng rng = Seeded("boss_teleport_in", variant);
    StereoBuffer b = MakeBuffer(0.9f);
    // Bursting back: a rising sweep ending in a thump.
    AddTone(b, 0.0f,
            {.wave = Wave::Saw,
             .hz = {60, 700},
             .seconds = 0.45f,
             .attack = 0.2f,
             .gain = 0.3f,
             .lowpassHz = 2500.0f});
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.45f,
              .band = Band::Band,
              .hz = {300, 5000},
              .q = 5.0f,
              .attack = 0.3f,
              .gain = 0.5f});
    // Lands 0.03 s before the sweeps end at 0.45 s, so the thump covers their end and no gap opens
    // before it.
    AddTone(b, 0.42f, {.hz = {120, 45}, .seconds = 0.3f, .attack = 0.001f, .gain = 0.9f});
    return Finish(b, {.peak = 0.7f, .reverb = 0.2f});
}

}  // namespace kv::sfx
