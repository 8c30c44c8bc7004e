// Struck materials: a click transient plus the body of the material. Modes
// (damped sines) carry the material's character: few and short for wood,
// inharmonic and long for metal, high and brittle for porcelain.
#include <array>

#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {
namespace {

// Adds a 6 ms high-passed noise burst, fixed at the very start of the buffer, so a hit that lands
// later cannot use it. It draws from the caller's generator, so adding or dropping a Click also
// alters the random layers after it.
void Click(StereoBuffer& b, Rng& rng, float hz, float gain) {
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.006f, .band = Band::High, .hz = {hz, hz}, .q = 0.7f, .gain = gain});
}

}  // namespace

PcmClip ImpactWood(int variant) {
    Rng rng = Seeded("impact_wood", variant);
    StereoBuffer b = MakeBuffer(0.35f);
    // Variant 2 is the reference pitch. Variant 1 gives 0.92 and variant 3 gives 1.08, so the
    // lowest mode sits at 193, 210 or 227 Hz. One factor for all modes keeps their ratios, and so
    // the material, unchanged.
    const float k = 1.0f + 0.08f * static_cast<float>(variant - 2);
    Click(b, rng, 3000.0f, 0.6f);
    // Each row is frequency, ring time and level. The array size is written out, so change it
    // along with the rows: one row too many does not compile, and one too few leaves a default
    // Mode at the end.
    const std::array<Mode, 4> modes{{{210 * k, 0.09f, 0.8f},
                                     {480 * k, 0.07f, 1.0f},
                                     {1130 * k, 0.04f, 0.5f},
                                     {1790 * k, 0.025f, 0.3f}}};
    AddModes(b, rng, 0.0005f, modes, 0.6f, 0.0f, 0.03f);
    AddNoise(
        b, rng, 0.0f,
        {.seconds = 0.05f, .band = Band::Band, .hz = {900 * k, 500 * k}, .q = 2.0f, .gain = 0.5f});
    return Finish(b, {.peak = 0.8f, .reverb = 0.08f});
}

PcmClip ImpactMetal(int variant) {
    Rng rng = Seeded("impact_metal", variant);
    StereoBuffer b = MakeBuffer(1.2f);
    // Only the plate's modes follow k; the click, sparkle and noise stay put. Variant 1 lowers the
    // bottom mode from 620 to about 583 Hz.
    const float k = 1.0f + 0.06f * static_cast<float>(variant - 2);
    Click(b, rng, 6000.0f, 0.7f);
    // Inharmonic partials of a plate: the clang.
    const std::array<Mode, 6> modes{{{620 * k, 0.7f, 0.7f},
                                     {1597 * k, 0.55f, 0.8f},
                                     {2630 * k, 0.45f, 0.55f},
                                     {3410 * k, 0.35f, 0.5f},
                                     {4790 * k, 0.25f, 0.35f},
                                     {6220 * k, 0.18f, 0.25f}}};
    // The partials stand at about 2.6, 4.2 and 5.5 times the lowest and so on. Ratios far from
    // whole numbers keep the clang from sounding like a musical note, and the higher modes die
    // sooner.
    AddModes(b, rng, 0.0005f, modes, 0.45f, 0.0f, 0.01f);
    // The sparkle: a few bright flecks flying off.
    AddSparkle(b, rng, 0.01f, 0.25f, 14, 5000.0f, 11000.0f, 0.18f, 0.02f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.04f, .band = Band::High, .hz = {5000, 3000}, .q = 0.8f, .gain = 0.3f});
    return Finish(b, {.peak = 0.7f, .reverb = 0.12f});
}

PcmClip ImpactStone(int variant) {
    Rng rng = Seeded("impact_stone", variant);
    StereoBuffer b = MakeBuffer(0.5f);
    const float k = 1.0f + 0.1f * static_cast<float>(variant - 2);
    Click(b, rng, 2500.0f, 0.4f);
    // Stone has no ringing modes. This falling thud, from 120 to 55 Hz at variant 2, stands in for
    // them, and the low-passed noise adds the rubble.
    AddTone(b, 0.0f, {.hz = {120 * k, 55 * k}, .seconds = 0.16f, .attack = 0.001f, .gain = 0.9f});
    // Only the starting cutoff is scaled by k. Each variant closes down to the same 250 Hz.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.22f, .band = Band::Low, .hz = {1800 * k, 250}, .q = 0.8f, .gain = 0.8f});
    // Grit falling after the thud.
    AddCrackle(b, rng, 0.02f, 0.3f, 90.0f, 2200.0f * k, 1.5f, 0.25f);
    return Finish(b, {.peak = 0.8f, .reverb = 0.1f});
}

PcmClip ImpactPorcelain(int variant) {
    Rng rng = Seeded("impact_porcelain", variant);
    StereoBuffer b = MakeBuffer(0.9f);
    const float k = 1.0f + 0.07f * static_cast<float>(variant - 2);
    Click(b, rng, 7000.0f, 0.6f);
    // The modes start near 2 kHz and ring for 0.2 s at most, which reads as brittle where
    // ImpactMetal's 0.7 s reads as heavy. The 40 shards that follow carry on after the ring has
    // faded.
    const std::array<Mode, 4> ring{{{2150 * k, 0.2f, 0.8f},
                                    {3720 * k, 0.15f, 0.6f},
                                    {5230 * k, 0.1f, 0.5f},
                                    {7010 * k, 0.07f, 0.35f}}};
    AddModes(b, rng, 0.0f, ring, 0.5f, 0.0f, 0.01f);
    // The shatter: many shards, each a brittle ping.
    AddSparkle(b, rng, 0.01f, 0.45f, 40, 2500.0f, 9500.0f, 0.35f, 0.04f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.12f, .band = Band::High, .hz = {6000, 3500}, .q = 0.7f, .gain = 0.35f});
    return Finish(b, {.peak = 0.7f, .reverb = 0.1f});
}

// There is no Click, no modes and no reverb here: a hard transient or a ring would make the hit
// sound like a solid object.
PcmClip ImpactFlesh(int variant) {
    Rng rng = Seeded("impact_flesh", variant);
    StereoBuffer b = MakeBuffer(0.35f);
    const float k = 1.0f + 0.08f * static_cast<float>(variant - 2);
    AddTone(b, 0.0f, {.hz = {140 * k, 60 * k}, .seconds = 0.12f, .attack = 0.001f, .gain = 1.0f});
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.09f, .band = Band::Low, .hz = {900, 300}, .q = 1.0f, .gain = 0.8f});
    // A wet squelch on top.
    AddNoise(b, rng, 0.01f,
             {.seconds = 0.14f,
              .band = Band::Band,
              .hz = {700 * k, 1800 * k},
              .q = 4.0f,
              .gain = 0.35f});
    return Finish(b, {.peak = 0.8f});
}

PcmClip ImpactGoo(int variant) {
    Rng rng = Seeded("impact_goo", variant);
    StereoBuffer b = MakeBuffer(0.45f);
    // Here variant 1 is the reference and higher ones only go up, 1.1 for variant 2, unlike the
    // impacts above that centre on variant 2.
    const float k = 1.0f + 0.1f * static_cast<float>(variant - 1);
    AddTone(b, 0.0f, {.hz = {220 * k, 90 * k}, .seconds = 0.1f, .attack = 0.001f, .gain = 0.6f});
    // Bubbly squish: narrow band-pass sweeping down then up.
    AddNoise(
        b, rng, 0.0f,
        {.seconds = 0.15f, .band = Band::Band, .hz = {1600 * k, 500 * k}, .q = 6.0f, .gain = 0.7f});
    // The upward sweep starts at 0.12 s, while the downward one still has 0.03 s to run, so the
    // squish turns round without a gap.
    AddNoise(
        b, rng, 0.12f,
        {.seconds = 0.15f, .band = Band::Band, .hz = {400 * k, 1300 * k}, .q = 7.0f, .gain = 0.4f});
    return Finish(b, {.peak = 0.75f});
}

PcmClip Crit(int variant) {
    Rng rng = Seeded("crit", variant);
    StereoBuffer b = MakeBuffer(0.9f);
    const float k = 1.0f + 0.05f * static_cast<float>(variant - 1);
    // A rising "shing" slice, then a sharp bright ring over a heavy hit.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.12f,
              .band = Band::Band,
              .hz = {1500, 7000},
              .q = 3.0f,
              .attack = 0.08f,
              .gain = 0.6f});
    // The ratios are very close to 1 : 1.5 : 2, a fifth and an octave, so the ring sounds tuned
    // where ImpactMetal clangs.
    const std::array<Mode, 3> ring{
        {{2793 * k, 0.5f, 0.7f}, {4186 * k, 0.4f, 0.5f}, {5587 * k, 0.25f, 0.3f}}};
    // The ring and the low hit both land at 0.1 s, just after the slice has reached its height at
    // 0.08 s and before it ends at 0.12 s. Move all three together or the "shing" no longer leads
    // into the blow.
    AddModes(b, rng, 0.1f, ring, 0.4f, 0.1f, 0.005f);
    AddTone(b, 0.1f, {.hz = {160, 50}, .seconds = 0.2f, .attack = 0.001f, .gain = 0.9f});
    return Finish(b, {.peak = 0.85f, .reverb = 0.15f});
}

// No pitch factor is used: variants differ only through the seed, which changes the noise and the
// clatter of the staves.
PcmClip BarrelBreak(int variant) {
    Rng rng = Seeded("barrel_break", variant);
    StereoBuffer b = MakeBuffer(0.8f);
    Click(b, rng, 2500.0f, 0.7f);
    const std::array<Mode, 3> hollow{{{130, 0.25f, 1.0f}, {310, 0.15f, 0.6f}, {720, 0.08f, 0.4f}}};
    AddModes(b, rng, 0.0f, hollow, 0.7f, 0.0f, 0.02f);
    // Staves clattering apart: a handful of short wood knocks.
    for (int i = 0; i < 6; ++i) {
        // Knocks are 0.07 s apart with up to 0.04 s of jitter, so they stay in order and at least
        // 0.03 s apart. The last falls between 0.39 and 0.43 s.
        const float when = 0.04f + 0.07f * static_cast<float>(i) + rng.Range(0.0f, 0.04f);
        const float hz = rng.Range(380.0f, 900.0f);
        const std::array<Mode, 2> stave{{{hz, 0.05f, 1.0f}, {hz * 2.3f, 0.03f, 0.5f}}};
        // Each knock is a tenth of the first one's level quieter, from 0.35 down to 0.175 at i =
        // 5, and lands at a random place between left and right. More than ten knocks would take
        // the factor to zero and below.
        AddModes(b, rng, when, stave, 0.35f * (1.0f - 0.1f * static_cast<float>(i)),
                 rng.Range(-0.5f, 0.5f));
    }
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.3f, .band = Band::Band, .hz = {1500, 500}, .q = 0.8f, .gain = 0.35f});
    return Finish(b, {.peak = 0.8f, .reverb = 0.08f});
}

PcmClip Footstep(int variant) {
    Rng rng = Seeded("footstep", variant);
    StereoBuffer b = MakeBuffer(0.18f);
    // Variant 1 gives 0.93 and variant 3 gives 1.07, enough to keep a run of steps from sounding
    // like one repeated sample.
    const float k = 1.0f + 0.07f * static_cast<float>(variant - 2);
    AddTone(b, 0.0f, {.hz = {110 * k, 70 * k}, .seconds = 0.06f, .attack = 0.002f, .gain = 0.6f});
    // Soft sole on earth and grit.
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.08f,
              .band = Band::Band,
              .hz = {1200 * k, 700 * k},
              .q = 0.9f,
              .attack = 0.004f,
              .gain = 0.5f});
    AddCrackle(b, rng, 0.005f, 0.07f, 300.0f, 3500.0f * k, 1.2f, 0.15f);
    return Finish(b, {.peak = 0.5f});
}

PcmClip TrapSnap(int variant) {
    Rng rng = Seeded("trap_snap", variant);
    StereoBuffer b = MakeBuffer(0.7f);
    // Variant 1 is the reference and every other variant is 15% lower, taking the first iron mode
    // from 740 to 629 Hz. The jaws' 180 to 70 Hz thump is not scaled.
    const float k = variant == 1 ? 1.0f : 0.85f;
    // Jaws slamming: a hard click, a short iron clank and the spring's rattle.
    Click(b, rng, 4000.0f, 1.0f);
    const std::array<Mode, 4> iron{{{740 * k, 0.12f, 0.8f},
                                    {1870 * k, 0.1f, 0.7f},
                                    {3100 * k, 0.07f, 0.5f},
                                    {4500 * k, 0.05f, 0.3f}}};
    AddModes(b, rng, 0.0f, iron, 0.5f, 0.0f, 0.01f);
    AddTone(b, 0.0f, {.hz = {180, 70}, .seconds = 0.08f, .attack = 0.001f, .gain = 0.6f});
    AddCrackle(b, rng, 0.03f, 0.35f, 60.0f, 2600.0f * k, 4.0f, 0.3f);
    return Finish(b, {.peak = 0.8f, .reverb = 0.08f});
}

PcmClip CageLand(int variant) {
    Rng rng = Seeded("cage_land", variant);
    StereoBuffer b = MakeBuffer(1.6f);
    Click(b, rng, 3000.0f, 0.8f);
    AddTone(b, 0.0f, {.hz = {90, 40}, .seconds = 0.35f, .attack = 0.001f, .gain = 1.0f});
    // Bars of a heavy cage ringing against each other.
    const std::array<Mode, 5> bars{{{310, 0.9f, 0.6f},
                                    {857, 0.7f, 0.6f},
                                    {1480, 0.5f, 0.5f},
                                    {2290, 0.35f, 0.4f},
                                    {3650, 0.25f, 0.3f}}};
    // The same bars are struck twice. The second strike, 0.09 s later, is quieter (0.25 against
    // 0.4) and on the other side, so it sounds like the cage rocking back. The longest bar rings
    // for 0.9 s, hence the 1.6 s buffer.
    AddModes(b, rng, 0.0f, bars, 0.4f, -0.1f, 0.01f);
    AddModes(b, rng, 0.09f, bars, 0.25f, 0.2f, 0.04f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.4f, .band = Band::Low, .hz = {2500, 200}, .q = 0.7f, .gain = 0.5f});
    return Finish(b, {.peak = 0.8f, .reverb = 0.15f});
}

}  // namespace kv::sfx
