// Trap mechanisms the other families do not cover: spikes shooting up, a
// spiked log dropping, a door bursting apart, and the shuriken puzzles'
// target being struck and bamboo gate sinking open.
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

PcmClip TargetStrike(int variant) {
    Rng rng = Seeded("target_strike", variant);
    StereoBuffer b = MakeBuffer(1.4f);
    // A dry knock on the straw board, then a temple bell: something woke.
    const std::array<Mode, 3> board{{{260, 0.07f, 0.8f}, {590, 0.05f, 0.5f}, {1150, 0.03f, 0.3f}}};
    AddModes(b, rng, 0.0f, board, 0.7f, 0.0f, 0.02f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.04f, .band = Band::Band, .hz = {2400, 1200}, .q = 1.5f, .gain = 0.5f});
    AddBell(b, 0.06f, 660.0f, 2.76f, 1.6f, 0.9f, 0.35f, 0.15f);
    AddBell(b, 0.16f, 990.0f, 2.76f, 1.2f, 0.7f, 0.22f, -0.15f);
    return Finish(b, {.peak = 0.75f, .reverb = 0.3f, .room = 0.5f});
}

PcmClip GateOpen(int variant) {
    Rng rng = Seeded("gate_open", variant);
    StereoBuffer b = MakeBuffer(1.1f);
    // Bamboo poles clattering against each other as they slide down, a rope
    // running, and a hollow thud when they bottom out.
    const std::array<Mode, 2> pole{{{520, 0.06f, 0.6f}, {1340, 0.04f, 0.35f}}};
    for (float at : {0.0f, 0.09f, 0.2f, 0.28f, 0.41f, 0.52f})
        AddModes(b, rng, at, pole, 0.35f, rng.Range(-0.3f, 0.3f), 0.12f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.6f,
              .band = Band::Band,
              .hz = {900, 500},
              .q = 2.0f,
              .attack = 0.1f,
              .gain = 0.18f});
    AddTone(b, 0.62f, {.hz = {120, 70}, .seconds = 0.3f, .gain = 0.7f});
    const std::array<Mode, 2> hollow{{{180, 0.2f, 0.6f}, {410, 0.12f, 0.3f}}};
    AddModes(b, rng, 0.62f, hollow, 0.5f, 0.0f);
    return Finish(b, {.peak = 0.8f, .reverb = 0.15f});
}

}  // namespace kv::sfx
