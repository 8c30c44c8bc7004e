// Trap mechanisms the other families do not cover: spikes shooting up, a
// spiked log dropping and a door bursting apart.
#include <array>

#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {

PcmClip SpikeStrike(int variant) {
    Rng rng = Seeded("spike_strike", variant);
    StereoBuffer b = MakeBuffer(0.6f);
    // A fast metal shing up out of the ground, a clank at the top.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.12f, .band = Band::High, .hz = {2500, 7000}, .q = 1.2f, .gain = 0.7f});
    const std::array<Mode, 3> steel{{{1250, 0.25f, 0.7f}, {2980, 0.18f, 0.5f}, {5200, 0.1f, 0.3f}}};
    AddModes(b, rng, 0.05f, steel, 0.5f, 0.0f, 0.01f);
    AddTone(b, 0.05f, {.hz = {220, 90}, .seconds = 0.08f, .gain = 0.5f});
    return Finish(b, {.peak = 0.8f, .reverb = 0.1f});
}

PcmClip TrapDrop(int variant) {
    Rng rng = Seeded("trap_drop", variant);
    StereoBuffer b = MakeBuffer(1.2f);
    // A rope snapping, then the log whistling down.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.05f, .band = Band::Band, .hz = {1800, 900}, .q = 2.0f, .gain = 0.8f});
    AddNoise(b, rng, 0.05f,
             {.seconds = 1.0f,
              .band = Band::Band,
              .hz = {600, 1800},
              .q = 3.0f,
              .attack = 0.3f,
              .gain = 0.35f});
    AddTone(b, 0.05f, {.hz = {900, 450}, .seconds = 0.9f, .attack = 0.2f, .gain = 0.12f});
    return Finish(b, {.peak = 0.7f, .reverb = 0.15f});
}

PcmClip DoorBreak(int variant) {
    Rng rng = Seeded("door_break", variant);
    StereoBuffer b = MakeBuffer(1.2f);
    // Boards splitting: a heavy crack, wood knocks and splinters falling.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.08f, .band = Band::Band, .hz = {1500, 500}, .q = 0.8f, .gain = 1.0f});
    AddTone(b, 0.0f, {.hz = {140, 60}, .seconds = 0.25f, .gain = 0.8f});
    const std::array<Mode, 3> wood{{{320, 0.12f, 0.7f}, {710, 0.08f, 0.5f}, {1260, 0.05f, 0.3f}}};
    for (float at : {0.0f, 0.12f, 0.3f, 0.45f}) AddModes(b, rng, at, wood, 0.5f, 0.0f, 0.08f);
    AddCrackle(b, rng, 0.05f, 0.8f, 50.0f, 2200.0f, 3.0f, 0.35f);
    return Finish(b, {.peak = 0.85f, .reverb = 0.12f});
}

}  // namespace kv::sfx
