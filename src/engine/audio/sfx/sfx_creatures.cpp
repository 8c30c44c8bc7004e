// Creatures of the ranged and flying families: the bee's buzz, the archer's
// draw, a flyer squashed under the ninja's feet.
#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {

PcmClip BeeBuzz(int variant) {
    Rng rng = Seeded("bee_buzz", variant);
    StereoBuffer b = MakeBuffer(0.5f);
    // Two detuned saws with a fast wobble: wings beating about 220 times a second.
    AddTone(b, 0.0f,
            {.wave = Wave::Saw,
             .hz = {215, 228},
             .seconds = 0.48f,
             .attack = 0.03f,
             .gain = 0.22f,
             .pan = -0.1f,
             .vibratoHz = 28.0f,
             .vibratoCents = 35.0f,
             .lowpassHz = 1800.0f,
             .sustain = true});
    AddTone(b, 0.0f,
            {.wave = Wave::Saw,
             .hz = {221, 232},
             .seconds = 0.48f,
             .attack = 0.03f,
             .gain = 0.16f,
             .pan = 0.1f,
             .vibratoHz = 31.0f,
             .vibratoCents = 40.0f,
             .lowpassHz = 2400.0f,
             .sustain = true});
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.48f,
              .band = Band::Band,
              .hz = {900, 1100},
              .q = 2.0f,
              .gain = 0.06f,
              .sustain = true});
    return Finish(b, {.peak = 0.45f, .tailFade = 0.06f, .trimSilence = false});
}

PcmClip BowDraw(int variant) {
    Rng rng = Seeded("bow_draw", variant);
    StereoBuffer b = MakeBuffer(0.5f);
    // Wood creaking under the pull: slow crackle and a rising groan.
    AddCrackle(b, rng, 0.0f, 0.45f, 40.0f, 700.0f, 4.0f, 0.35f);
    AddTone(b, 0.05f,
            {.wave = Wave::Triangle,
             .hz = {140, 190},
             .seconds = 0.4f,
             .attack = 0.1f,
             .gain = 0.12f,
             .lowpassHz = 900.0f});
    return Finish(b, {.peak = 0.45f, .reverb = 0.1f});
}

PcmClip FlyerSquash(int variant) {
    Rng rng = Seeded("flyer_squash", variant);
    StereoBuffer b = MakeBuffer(0.45f);
    // A soft squelch under a boot, then a deflating squeak.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.12f, .band = Band::Low, .hz = {600, 200}, .q = 1.0f, .gain = 0.6f});
    AddTone(b, 0.04f,
            {.wave = Wave::Square,
             .hz = {900, 260},
             .seconds = 0.25f,
             .attack = 0.005f,
             .gain = 0.12f,
             .vibratoHz = 18.0f,
             .vibratoCents = 60.0f,
             .lowpassHz = 2200.0f});
    return Finish(b, {.peak = 0.6f});
}

}  // namespace kv::sfx
