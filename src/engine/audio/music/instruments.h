#pragma once
// The band: the instruments a song track can name. Melodic instruments turn
// one note into a mono signal; drum kits turn one hit letter into one.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/synth/rng.h"

namespace kv::music {

enum class Instrument {
    Flute,       // bright breathy lead (truc)
    Shakuhachi,  // darker bamboo flute that bends into its notes
    Pluck,       // warm plucked strings (rung)
    Koto,        // bright plucked zither
    Bell,        // airy FM bells (nui)
    Pad,         // slow detuned pad
    Bass,        // round bass
    Drone,       // low swelling drone (Boss)
    Marimba,     // wooden mallet bars
    Kit,         // light percussion: k kick, s snare, h hat, o open hat, r rim, c clap, x shaker
    Taiko,       // taiko ensemble: t taiko, T odaiko, r rim (kachi), x shaker, g gong
};

std::optional<Instrument> InstrumentByName(std::string_view name);
bool IsDrumKit(Instrument instrument);
/// Hit letters a kit knows.
std::string_view KitLetters(Instrument instrument);

struct NoteSpec {
    float hz = 440.0f;
    float gate = 0.25f;  // seconds held
    float velocity = 0.8f;
};

/// Seconds a note keeps sounding after its gate (release or natural decay).
float ReleaseSeconds(Instrument instrument);

/// Renders a note (gate plus release) at 44.1 kHz.
std::vector<float> RenderNote(Instrument instrument, const NoteSpec& note, synth::Rng& rng);

/// Renders one drum hit; `letter` must be one of `KitLetters`.
std::vector<float> RenderHit(Instrument kit, char letter, float velocity, synth::Rng& rng);

/// How many numbers `RenderNote` and `RenderHit` take from the generator, so
/// notes can be rendered out of order with the draws they would have had.
size_t NoteRngDraws(Instrument instrument, const NoteSpec& note);
size_t HitRngDraws(Instrument kit, char letter);

}  // namespace kv::music
