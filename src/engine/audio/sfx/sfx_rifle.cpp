// The rifleman's own clips: a short carbine, brighter and drier than the
// sniper's musket, and a reload the player learns to hear as a warning.
#include <array>

#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {

PcmClip RifleShot(int variant) {
    Rng rng = Seeded("rifle_shot", variant);
    StereoBuffer b = MakeBuffer(0.9f);
    const float k = 1.0f + 0.04f * static_cast<float>(variant - 1);
    // Flint snap just ahead of the charge, the crack, a punchy body and a
    // short slap back off the trees.
    const std::array<Mode, 2> flint{{{3200 * k, 0.012f, 1.0f}, {5200 * k, 0.008f, 0.5f}}};
    AddModes(b, rng, 0.0f, flint, 0.35f, 0.1f);
    AddNoise(b, rng, 0.012f,
             {.seconds = 0.022f, .band = Band::High, .hz = {5000, 2200}, .q = 0.6f, .gain = 1.0f});
    AddTone(b, 0.012f, {.hz = {180 * k, 55}, .seconds = 0.16f, .attack = 0.001f, .gain = 0.85f});
    AddNoise(b, rng, 0.014f,
             {.seconds = 0.28f, .band = Band::Band, .hz = {1800, 300}, .q = 0.9f, .gain = 0.6f});
    AddNoise(b, rng, 0.19f,
             {.seconds = 0.22f,
              .band = Band::Low,
              .hz = {900, 200},
              .q = 0.7f,
              .gain = 0.22f,
              .pan = -0.3f});
    return Finish(b, {.peak = 0.85f, .reverb = 0.18f, .room = 0.45f});
}

PcmClip RifleReload(int variant) {
    Rng rng = Seeded("rifle_reload", variant);
    StereoBuffer b = MakeBuffer(0.6f);
    // Powder poured into the pan, the pan shut, the hammer drawn back in two clicks.
    AddCrackle(b, rng, 0.0f, 0.16f, 160, 5200, 2.0f, 0.18f);
    const std::array<Mode, 3> pan{{{1500, 0.03f, 1.0f}, {2900, 0.02f, 0.6f}, {700, 0.05f, 0.4f}}};
    AddModes(b, rng, 0.20f, pan, 0.45f, -0.1f, 0.02f);
    const std::array<Mode, 3> click{
        {{2600, 0.02f, 1.0f}, {4400, 0.015f, 0.6f}, {1100, 0.03f, 0.5f}}};
    AddModes(b, rng, 0.34f, click, 0.40f, 0.1f, 0.02f);
    AddModes(b, rng, 0.42f, click, 0.55f, 0.1f, 0.02f);
    return Finish(b, {.peak = 0.5f});
}

}  // namespace kv::sfx
