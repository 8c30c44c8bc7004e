// Voices. Nothing here is a recording: a glottal source through gliding
// formants makes shouts, grunts and short words. The ninja speaks with the
// neutral formant scale; soldiers are larger (lower formants, lower pitch);
// the serpent is a growl rather than a voice. Callers vary pitch per play.
#include <array>

#include "engine/audio/sfx/sfx_kit.h"
#include "engine/audio/sfx/sfx_recipes.h"

namespace kv::sfx {
namespace {

// Neutral scale, passed with each ninja syllable set. Pitch is separate: it is written in Hz into
// the syllables, so changing this constant does not retune a line.
constexpr float kNinja = 1.0f;
// Below 1 the formants sit lower, which reads as a bigger throat. The soldiers' deeper pitch is
// not derived from this; their recipes spell it out in their own syllables, starting between about
// 120 and 180 Hz where a jump starts at 210 to 240.
constexpr float kSoldier = 0.86f;

// Shared path for cues that are nothing but a voice: seed, empty buffer, one phrase from time
// zero, finish at peak 0.7. Cues that layer a thud, flame or hiss under the voice cannot use it,
// because the clip is already finished when it returns; they run the same steps by hand. `seconds`
// is the length of the buffer, not of the speech, so keep it above the summed syllable lengths and
// gaps to leave room for the reverb. The syllables are only borrowed for the call, so a caller's
// local array will do.
PcmClip Speak(std::string_view recipe, int variant, std::span<const Syllable> syllables,
              float formantScale, float seconds, float reverb = 0.08f) {
    Rng rng = Seeded(recipe, variant);
    StereoBuffer b = MakeBuffer(seconds);
    AddVoice(b, rng, 0.0f, syllables, formantScale, 1.0f, 0.0f);
    return Finish(b, {.peak = 0.7f, .reverb = reverb});
}

}  // namespace

// One syllable per take. Three takes fall in pitch like a released breath; the third glides from
// 'i' to 'a' while rising from 210 to 250 Hz, which gives it the "hyah" lift.
PcmClip JumpVoice(int variant) {
    // Short breathy exertions: "hup", "hah", "hyah", "hoh".
    static constexpr std::array<Syllable, 4> kTakes{{
        {.onset = 'h',
         .vowel = 'u',
         .vowelEnd = 'h',
         .seconds = 0.11f,
         .pitch = {240, 205},
         .breath = 0.35f},
        {.onset = 'h',
         .vowel = 'a',
         .vowelEnd = 'h',
         .seconds = 0.13f,
         .pitch = {225, 190},
         .breath = 0.3f},
        {.onset = 'h',
         .vowel = 'i',
         .vowelEnd = 'a',
         .seconds = 0.16f,
         .pitch = {210, 250},
         .breath = 0.3f},
        {.onset = 'h',
         .vowel = 'o',
         .vowelEnd = 'o',
         .seconds = 0.12f,
         .pitch = {235, 200},
         .breath = 0.35f},
    }};
    // Variants count from 1 and wrap after four: 1 picks index 0, 4 picks index 3, 5 picks index 0
    // again. The full variant number still goes into the seed below. A variant below 1 would give
    // a negative remainder and must not be passed.
    const Syllable& s = kTakes[static_cast<size_t>((variant - 1) % 4)];
    // A span of length one views the chosen entry in place, which lets a single syllable go
    // through the same interface as a phrase.
    return Speak("jump_voice", variant, std::span<const Syllable>(&s, 1), kNinja, 0.4f);
}

// Each variant is a different phrase, not a retuned copy, so adding a take means adding a table
// and a branch. The phrases last 0.37, 0.48 and 0.5 seconds with their gaps, well inside buffers
// of 0.8 and 0.9.
PcmClip DashTaunt(int variant) {
    // Taunts after a dash through several enemies.
    static constexpr std::array<Syllable, 2> kHaHa{{
        {.onset = 'h',
         .vowel = 'a',
         .vowelEnd = 'a',
         .seconds = 0.12f,
         .pitch = {250, 230},
         .breath = 0.25f,
         .gap = 0.05f},
        {.onset = 'h',
         .vowel = 'a',
         .vowelEnd = 'h',
         .seconds = 0.2f,
         .pitch = {270, 190},
         .breath = 0.25f},
    }};
    // The second syllable carries the taunt: at 0.32 seconds it is more than twice as long as the
    // first and slides from 240 down to 170 Hz while 'o' closes to 'u'.
    static constexpr std::array<Syllable, 2> kTooSlow{{
        {.onset = 't',
         .vowel = 'u',
         .vowelEnd = 'u',
         .seconds = 0.14f,
         .pitch = {210, 230},
         .breath = 0.15f,
         .gap = 0.02f},
        {.onset = 's',
         .vowel = 'o',
         .vowelEnd = 'u',
         .seconds = 0.32f,
         .pitch = {240, 170},
         .breath = 0.15f},
    }};
    // Two syllables make the word and the third is a breathy laugh, set apart by the 0.12 second
    // gap on the syllable before it. An onset of 0 starts straight on the vowel.
    static constexpr std::array<Syllable, 3> kEasy{{
        {.onset = 0,
         .vowel = 'i',
         .vowelEnd = 'i',
         .seconds = 0.1f,
         .pitch = {200, 215},
         .breath = 0.2f},
        {.onset = 's',
         .vowel = 'i',
         .vowelEnd = 'i',
         .seconds = 0.16f,
         .pitch = {235, 180},
         .breath = 0.2f,
         .gap = 0.12f},
        {.onset = 'h',
         .vowel = 'a',
         .vowelEnd = 'h',
         .seconds = 0.12f,
         .pitch = {220, 200},
         .breath = 0.35f},
    }};
    // The string is part of the seed and need not match the function's name; renaming it can
    // change how the existing takes sound.
    if (variant == 1) return Speak("dash_voice", variant, kHaHa, kNinja, 0.8f);
    if (variant == 2) return Speak("dash_voice", variant, kTooSlow, kNinja, 0.9f);
    // Variant 3 lands here, and so does a higher number: unlike the jump takes, these do not wrap
    // round.
    return Speak("dash_voice", variant, kEasy, kNinja, 0.9f);
}

// Calm comes from the numbers: pitches stay between 125 and 170 Hz, where the jump takes use 190
// to 250, gains are below 1, and the reverb is 0.12 instead of the default 0.08.
PcmClip CheckpointVoice(int variant) {
    // Calm words at a checkpoint: "mm-hm", "o-kay", "yosh".
    static constexpr std::array<Syllable, 2> kMmHm{{
        {.onset = 'n',
         .vowel = 'u',
         .vowelEnd = 'u',
         .seconds = 0.16f,
         .pitch = {140, 135},
         .breath = 0.3f,
         .gain = 0.7f,
         .gap = 0.05f},
        {.onset = 'h',
         .vowel = 'u',
         .vowelEnd = 'u',
         .seconds = 0.2f,
         .pitch = {150, 125},
         .breath = 0.3f,
         .gain = 0.7f},
    }};
    // The glide from 'e' to 'i' in the second syllable makes the "ay" sound; with a fixed vowel
    // the word would end flat.
    static constexpr std::array<Syllable, 2> kOkay{{
        {.onset = 0,
         .vowel = 'o',
         .vowelEnd = 'o',
         .seconds = 0.12f,
         .pitch = {165, 160},
         .breath = 0.2f,
         .gain = 0.8f},
        {.onset = 'k',
         .vowel = 'e',
         .vowelEnd = 'i',
         .seconds = 0.28f,
         .pitch = {170, 140},
         .breath = 0.2f,
         .gain = 0.8f},
    }};
    // The closing "sh" is a syllable of its own: 0.04 seconds, breath at 0.9 so it is nearly pure
    // noise, and half the gain of the vowel before it.
    static constexpr std::array<Syllable, 2> kYosh{{
        {.onset = 0,
         .vowel = 'i',
         .vowelEnd = 'o',
         .seconds = 0.22f,
         .pitch = {150, 140},
         .breath = 0.25f,
         .gain = 0.8f},
        {.onset = 's',
         .vowel = 'h',
         .vowelEnd = 'h',
         .seconds = 0.04f,
         .pitch = {140, 130},
         .breath = 0.9f,
         .gain = 0.4f},
    }};
    if (variant == 1) return Speak("checkpoint_voice", variant, kMmHm, kNinja, 0.8f, 0.12f);
    if (variant == 2) return Speak("checkpoint_voice", variant, kOkay, kNinja, 0.8f, 0.12f);
    return Speak("checkpoint_voice", variant, kYosh, kNinja, 0.8f, 0.12f);
}

PcmClip TrappedVoice(int variant) {
    // Pain through clenched teeth as the jaws close: "ngh-ah!".
    const float up = variant == 1 ? 1.0f : 1.08f;
    // Built on each call, not static, because the pitches depend on the variant. Variant 2 raises
    // them by 8 percent, so the cry opens at 324 Hz instead of 300. The quiet first syllable at
    // gain 0.6 is the clenched part; the jump in pitch and level after it is the mouth opening.
    const std::array<Syllable, 2> s{{
        {.onset = 'n',
         .vowel = 'h',
         .vowelEnd = 'h',
         .seconds = 0.1f,
         .pitch = {220 * up, 240 * up},
         .breath = 0.3f,
         .gain = 0.6f},
        {.onset = 0,
         .vowel = 'a',
         .vowelEnd = 'h',
         .seconds = 0.3f,
         .pitch = {300 * up, 210 * up},
         .breath = 0.25f,
         .vibratoCents = 30.0f},
    }};
    return Speak("trapped_voice", variant, s, kNinja, 0.7f);
}

// The two takes are told apart by direction as well as word: the first rises from 210 to 290 Hz
// like a question, the second sinks from 260 to 200.
PcmClip CagedVoice(int variant) {
    // Surprise as the cage drops: "hey!" / "whoa".
    const std::array<Syllable, 1> hey{{
        {.onset = 'h',
         .vowel = 'e',
         .vowelEnd = 'i',
         .seconds = 0.25f,
         .pitch = {210, 290},
         .breath = 0.25f},
    }};
    // With no onset consonant, the "w" comes from starting on 'u' and opening to 'o'.
    const std::array<Syllable, 1> whoa{{
        {.onset = 0,
         .vowel = 'u',
         .vowelEnd = 'o',
         .seconds = 0.35f,
         .pitch = {260, 200},
         .breath = 0.25f},
    }};
    // A variant other than 1 gets the second word.
    return variant == 1 ? Speak("caged_voice", variant, hey, kNinja, 0.6f)
                        : Speak("caged_voice", variant, whoa, kNinja, 0.6f);
}

PcmClip Death(int variant) {
    // A cut-off cry with the body hitting the ground.
    Rng rng = Seeded("death", variant);
    StereoBuffer b = MakeBuffer(1.0f);
    // Centred on variant 2: variants 1, 2 and 3 give 0.94, 1.0 and 1.06, so the cry starts near
    // 244, 260 and 276 Hz.
    const float up = 1.0f + 0.06f * static_cast<float>(variant - 2);
    const std::array<Syllable, 1> cry{{
        {.onset = 0,
         .vowel = 'a',
         .vowelEnd = 'h',
         .seconds = 0.45f,
         .pitch = {260 * up, 140 * up},
         .breath = 0.25f,
         .vibratoCents = 25.0f},
    }};
    AddVoice(b, rng, 0.0f, cry, kNinja, 1.0f, 0.0f);
    // The body lands at 0.42 seconds, just before the 0.45 second cry runs out, so the impact
    // seems to cut the voice off. The tone is the weight and the noise below is the ground; they
    // share a start time and should move together.
    AddTone(b, 0.42f, {.hz = {120, 55}, .seconds = 0.15f, .attack = 0.001f, .gain = 0.6f});
    AddNoise(b, rng, 0.42f,
             {.seconds = 0.12f, .band = Band::Low, .hz = {900, 250}, .q = 0.8f, .gain = 0.5f});
    return Finish(b, {.peak = 0.75f, .reverb = 0.1f});
}

PcmClip DeathPoison(int variant) {
    // Choking: faltering gasps over bubbling.
    Rng rng = Seeded("death_poison", variant);
    StereoBuffer b = MakeBuffer(1.4f);
    const float up = variant == 1 ? 1.0f : 0.92f;
    // The fading is in the trend across the three gasps: pitch sinks from 200 to 100 Hz, breath
    // grows from 0.45 to 0.6, and the gaps make the voice falter. Variant 2 scales the pitches by
    // 0.92, so it starts at 184 Hz.
    const std::array<Syllable, 3> choke{{
        {.onset = 'k',
         .vowel = 'u',
         .vowelEnd = 'h',
         .seconds = 0.16f,
         .pitch = {200 * up, 170 * up},
         .breath = 0.45f,
         .gap = 0.06f},
        {.onset = 0,
         .vowel = 'u',
         .vowelEnd = 'h',
         .seconds = 0.14f,
         .pitch = {180 * up, 150 * up},
         .breath = 0.5f,
         .gain = 0.8f,
         .gap = 0.08f},
        {.onset = 'h',
         .vowel = 'h',
         .vowelEnd = 'u',
         .seconds = 0.35f,
         .pitch = {150 * up, 100 * up},
         .breath = 0.6f,
         .gain = 0.7f,
         .vibratoCents = 60.0f},
    }};
    AddVoice(b, rng, 0.0f, choke, kNinja, 1.0f, 0.0f);
    // Six bubbles, 0.14 seconds apart from 0.2 to 0.9, so the last ones sound after the gasps,
    // which take about 0.79 seconds, have ended. Each is a short chirp rising to 1.6 times its
    // random start, for example 500 to 800 Hz; the rise is what makes it sound like a bubble and
    // not a drip.
    for (int i = 0; i < 6; ++i) {
        const float hz = rng.Range(300.0f, 800.0f);
        AddTone(b, 0.2f + 0.14f * static_cast<float>(i),
                {.hz = {hz, hz * 1.6f}, .seconds = 0.05f, .attack = 0.004f, .gain = 0.2f});
    }
    return Finish(b, {.peak = 0.7f, .reverb = 0.1f});
}

PcmClip DeathBurn(int variant) {
    // A high scream in a rush of flame.
    Rng rng = Seeded("death_burn", variant);
    StereoBuffer b = MakeBuffer(1.4f);
    const float up = variant == 1 ? 1.0f : 1.1f;
    const std::array<Syllable, 1> scream{{
        {.onset = 0,
         .vowel = 'a',
         .vowelEnd = 'e',
         .seconds = 0.8f,
         .pitch = {330 * up, 250 * up},
         .breath = 0.2f,
         .vibratoCents = 45.0f},
    }};
    // The flame starts first and lasts 1.0 second, while the scream runs from 0.02 to about 0.82,
    // so the fire is left burning alone. The band sweeps up from 400 to 1800 Hz as the flame
    // flares.
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.0f,
              .band = Band::Low,
              .hz = {400, 1800},
              .q = 0.8f,
              .attack = 0.05f,
              .gain = 0.5f});
    AddCrackle(b, rng, 0.05f, 1.1f, 60.0f, 2500.0f, 1.0f, 0.3f);
    AddVoice(b, rng, 0.02f, scream, kNinja, 1.0f, 0.0f);
    return Finish(b, {.peak = 0.75f, .reverb = 0.1f});
}

PcmClip DeathFall(int variant) {
    // A long cry falling away into the depth.
    Rng rng = Seeded("death_fall", variant);
    StereoBuffer b = MakeBuffer(1.8f);
    const float up = variant == 1 ? 1.0f : 1.07f;
    const std::array<Syllable, 1> fall{{
        {.onset = 0,
         .vowel = 'a',
         .vowelEnd = 'o',
         .seconds = 1.3f,
         .pitch = {320 * up, 140 * up},
         .breath = 0.2f,
         .vibratoCents = 15.0f},
    }};
    AddVoice(b, rng, 0.0f, fall, kNinja, 1.0f, 0.0f);
    // Receding: fade the voice over its length instead of a cut.
    const size_t n = b.Frames();
    // Scales what is in the buffer so far, from 1.0 down to just above 0.15. The ramp spans the
    // whole 1.8 second buffer, so the 1.3 second cry ends at about 0.39 and not at the floor. An
    // empty buffer skips the loop, so the division never sees zero.
    for (size_t i = 0; i < n; ++i) {
        const float g = 1.0f - 0.85f * static_cast<float>(i) / static_cast<float>(n);
        b.left[i] *= g;
        b.right[i] *= g;
    }
    // Added after the fade on purpose of level: the rushing air keeps its own slow swell while the
    // voice recedes. Moved above the loop, it would fade along with the cry.
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.3f,
              .band = Band::Band,
              .hz = {800, 300},
              .q = 1.0f,
              .attack = 0.3f,
              .gain = 0.15f});
    return Finish(b, {.peak = 0.7f, .reverb = 0.3f, .room = 0.8f});
}

PcmClip EnemyShout(int variant) {
    // A soldier's battle cry as it lunges: "hyaa!".
    const float up = variant == 1 ? 1.0f : 0.9f;
    // The glide from 'i' to 'a' makes the "hyaa", and the pitch climbs as the soldier commits to
    // the lunge: 140 to 170 Hz, or 126 to 153 for variant 2.
    const std::array<Syllable, 1> s{{
        {.onset = 'h',
         .vowel = 'i',
         .vowelEnd = 'a',
         .seconds = 0.3f,
         .pitch = {140 * up, 170 * up},
         .breath = 0.25f},
    }};
    return Speak("enemy_shout", variant, s, kSoldier, 0.6f);
}

PcmClip EnemyShoutSpear(int variant) {
    // The spear guard's two-beat cry: "hoo-ah!".
    const float up = variant == 1 ? 1.0f : 0.92f;
    // The second beat is the accent: after a 0.03 second gap it enters 30 Hz above the end of the
    // first and then falls. Variant 2 scales both beats by 0.92, which keeps the interval between
    // them.
    const std::array<Syllable, 2> s{{
        {.onset = 'h',
         .vowel = 'u',
         .vowelEnd = 'u',
         .seconds = 0.12f,
         .pitch = {130 * up, 135 * up},
         .breath = 0.3f,
         .gap = 0.03f},
        {.onset = 0,
         .vowel = 'a',
         .vowelEnd = 'h',
         .seconds = 0.25f,
         .pitch = {165 * up, 125 * up},
         .breath = 0.25f},
    }};
    return Speak("enemy_shout_spear", variant, s, kSoldier, 0.7f);
}

PcmClip EnemyHurt(int variant) {
    // A short grunt on being hit: "ugh".
    const float up = variant == 1 ? 1.0f : 1.1f;
    // A hard 'k' onset gives the grunt its abrupt start, as if the air were knocked out. Variant 2
    // is higher here, 165 down to 121 Hz, where the second takes of the two shouts are lower.
    const std::array<Syllable, 1> s{{
        {.onset = 'k',
         .vowel = 'h',
         .vowelEnd = 'u',
         .seconds = 0.15f,
         .pitch = {150 * up, 110 * up},
         .breath = 0.35f},
    }};
    return Speak("enemy_hurt", variant, s, kSoldier, 0.4f);
}

PcmClip EnemyDeath(int variant) {
    // A soldier's dying groan.
    const float up = 1.0f + 0.07f * static_cast<float>(variant - 2);
    // Falls by more than an octave, 170 to 80 Hz. The scale is centred on variant 2, so variant 1
    // starts near 158 Hz and variant 3 near 182.
    const std::array<Syllable, 1> s{{
        {.onset = 0,
         .vowel = 'a',
         .vowelEnd = 'u',
         .seconds = 0.55f,
         .pitch = {170 * up, 80 * up},
         .breath = 0.3f,
         .vibratoCents = 30.0f},
    }};
    return Speak("enemy_death", variant, s, kSoldier, 0.9f);
}

// Nothing in the syllables depends on the variant; takes differ only through the seed.
PcmClip CageGuard(int variant) {
    // The caged soldier's jeer: "heh heh".
    const std::array<Syllable, 2> s{{
        {.onset = 'h',
         .vowel = 'e',
         .vowelEnd = 'h',
         .seconds = 0.1f,
         .pitch = {130, 125},
         .breath = 0.35f,
         .gap = 0.07f},
        {.onset = 'h',
         .vowel = 'e',
         .vowelEnd = 'h',
         .seconds = 0.12f,
         .pitch = {125, 110},
         .breath = 0.35f},
    }};
    return Speak("cage_guard", variant, s, kSoldier, 0.6f);
}

PcmClip BossRoar(int variant) {
    // The serpent: a hissing growl with a huge throat.
    Rng rng = Seeded("boss_roar", variant);
    StereoBuffer b = MakeBuffer(1.8f);
    const std::array<Syllable, 1> s{{
        {.onset = 's',
         .vowel = 'o',
         .vowelEnd = 'a',
         .seconds = 1.2f,
         .pitch = {70, 55},
         .breath = 0.55f,
         .vibratoCents = 120.0f},
    }};
    // The serpent passes its own scale, far below the soldiers' 0.86, and each of its voiced cues
    // sets a slightly different one. With a pitch of 70 to 55 Hz and a vibrato of 120 cents, more
    // than a semitone, the result wavers like a growl instead of singing a note.
    AddVoice(b, rng, 0.0f, s, 0.55f, 1.0f, 0.0f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 1.3f,
              .band = Band::High,
              .hz = {3500, 2500},
              .q = 0.9f,
              .attack = 0.1f,
              .gain = 0.25f});
    return Finish(b, {.peak = 0.8f, .reverb = 0.25f, .room = 0.7f});
}

PcmClip BossStab(int variant) {
    // The serpent's lunge: a fast low whoosh and a snap of jaws.
    Rng rng = Seeded("boss_stab", variant);
    StereoBuffer b = MakeBuffer(0.6f);
    // Variant 2 is a larger, slower-sounding lunge: the whoosh sweeps 255 to 1275 Hz instead of
    // 300 to 1500, and the jaw's frequencies drop by the same 15 percent.
    const float k = variant == 1 ? 1.0f : 0.85f;
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.25f,
              .band = Band::Band,
              .hz = {300 * k, 1500 * k},
              .q = 1.5f,
              .attack = 0.1f,
              .gain = 0.8f});
    const std::array<Mode, 3> jaw{
        {{420 * k, 0.08f, 1.0f}, {1100 * k, 0.05f, 0.5f}, {2500 * k, 0.03f, 0.3f}}};
    // The jaws close at 0.24 seconds, right as the 0.25 second whoosh reaches its end, so the two
    // read as one movement. If the whoosh's length changes, move this with it.
    AddModes(b, rng, 0.24f, jaw, 0.5f, 0.0f);
    return Finish(b, {.peak = 0.7f, .reverb = 0.1f});
}

PcmClip BossHurt(int variant) {
    // The serpent stung: a sharp hiss over a short pained snarl.
    Rng rng = Seeded("boss_hurt", variant);
    StereoBuffer b = MakeBuffer(0.7f);
    const float k = variant == 1 ? 1.0f : 1.12f;
    const std::array<Syllable, 1> s{{
        {.onset = 'h',
         .vowel = 'a',
         .vowelEnd = 'e',
         .seconds = 0.38f,
         .pitch = {120 * k, 85 * k},
         .breath = 0.45f,
         .vibratoCents = 90.0f},
    }};
    // The hiss starts at zero and the snarl 0.02 seconds later, so the sting is heard first; the
    // snarl then outlasts the 0.3 second hiss by about a tenth of a second.
    AddVoice(b, rng, 0.02f, s, 0.5f, 1.0f, 0.0f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.3f, .band = Band::High, .hz = {5200, 3000}, .q = 1.0f, .gain = 0.3f});
    return Finish(b, {.peak = 0.7f, .reverb = 0.2f, .room = 0.6f});
}

PcmClip BossDeath(int variant) {
    // The serpent's last cry: a long falling roar that chokes into a hiss
    // and a heavy body striking the ground.
    Rng rng = Seeded("boss_death", variant);
    StereoBuffer b = MakeBuffer(2.9f);
    // The second syllable picks up at 50 Hz, close to the 48 where the first ends, so the roar
    // seems to go on in one breath while breath rises from 0.5 to 0.8 and the voice turns to air.
    const std::array<Syllable, 2> s{{
        {.onset = 'k',
         .vowel = 'a',
         .vowelEnd = 'o',
         .seconds = 1.4f,
         .pitch = {95, 48},
         .breath = 0.5f,
         .vibratoCents = 160.0f},
        {.onset = 'h', .vowel = 'o', .vowelEnd = 'u', .seconds = 0.8f, .pitch = {50, 38}, .breath = 0.8f},
    }};
    AddVoice(b, rng, 0.0f, s, 0.6f, 1.0f, 0.0f);
    // Enters at 1.2 seconds, under the end of the first syllable, and swells for 0.2 seconds, so
    // the hiss grows out of the roar.
    AddNoise(b, rng, 1.2f,
             {.seconds = 0.9f, .band = Band::High, .hz = {3000, 1200}, .q = 0.8f, .attack = 0.2f,
              .gain = 0.2f});
    const std::array<Mode, 3> thud{{{48, 0.6f, 1.0f}, {75, 0.4f, 0.6f}, {140, 0.2f, 0.3f}}};
    // The body strikes at 1.9 seconds, before the last breath is over. The modes and the noise
    // after them form one impact and must keep the same start time.
    AddModes(b, rng, 1.9f, thud, 0.9f, 0.0f);
    AddNoise(b, rng, 1.9f,
             {.seconds = 0.5f, .band = Band::Low, .hz = {500, 120}, .q = 0.9f, .gain = 0.5f});
    return Finish(b, {.peak = 0.85f, .reverb = 0.3f, .room = 0.8f});
}

PcmClip BossBlast(int variant) {
    // The black blast leaving its jaws: a deep inhaled whoosh and a dark boom.
    Rng rng = Seeded("boss_blast", variant);
    StereoBuffer b = MakeBuffer(1.2f);
    AddNoise(b, rng, 0.0f,
             {.seconds = 0.35f, .band = Band::Band, .hz = {200, 900}, .q = 1.2f, .attack = 0.25f,
              .gain = 0.5f});
    // The boom starts at 0.3 seconds while the 0.35 second inhale is still sounding, leaving no
    // hole between the two. The tone drops from 90 to 40 Hz for the depth; the noise at the same
    // instant supplies the rush of the blast.
    AddTone(b, 0.3f,
            {.wave = Wave::Sine, .hz = {90, 40}, .seconds = 0.7f, .attack = 0.005f, .gain = 0.7f});
    AddNoise(b, rng, 0.3f,
             {.seconds = 0.6f, .band = Band::Low, .hz = {900, 150}, .q = 0.8f, .gain = 0.5f});
    return Finish(b, {.peak = 0.8f, .reverb = 0.25f, .room = 0.7f});
}

}  // namespace kv::sfx
