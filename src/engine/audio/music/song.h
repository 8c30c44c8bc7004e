#pragma once
// Songs as small text files (data/music/*.txt), parsed into a `Song`.
//
// Format, one statement per line, `#` starts a comment:
//   tempo 104                  beats per minute (40..240), four beats per bar
//   scale D4 yo                root note and pentatonic scale: major minor yo in
//                              hirajoshi egyptian
//   bar 16                     steps per bar (4..32, a multiple of 4)
//   swing 0.1                  off-beat steps land this fraction of a step late (0..0.5)
//   loop on                    on: a seamless loop; off: a one-shot (jingles)
//   reverb 0.3 0.7             wet level and room size (0..1)
//   echo 3 0.35                echo delay in steps and feedback (0..0.9)
//   track lead flute vol 0.6 pan -0.2 octave 1 reverb 0.4 echo 0.2
//                              a named track playing an instrument, with options
//   pattern lead a1 0 . 2 - 4 . . .
//   | 7 . 5 . 4 - - .          a pattern of one track; lines starting with `|`
//                              continue it, other `|` are bar marks and ignored
//   section A                  a section lists, per track, patterns played in turn:
//     lead a1 a2 a1+2 _        `name+n` shifts by n scale degrees, `name*2` repeats,
//     drums g1*3 fill          `_` is a silent bar
//   end
//   play intro A B A           the order of sections; the song is this long
//
// Steps of melodic tracks: a scale degree (0 = root, 5 = an octave up, -1 below),
// chords joined by `+` (0+2+4), `-` holds the previous note, `.` is a rest.
// Drum steps are hit letters of the kit joined by `+` (k+h). A step may end in
// `!` (accent) or `?` (ghost).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/music/instruments.h"

namespace kv::music {

struct Step {
    enum class Kind { Rest, Hold, Note };
    Kind kind = Kind::Rest;
    std::vector<int> degrees;  // melodic notes (scale degrees)
    std::string hits;          // drum letters
    float velocity = 0.75f;
};

struct Track {
    std::string name;
    Instrument instrument = Instrument::Flute;
    float volume = 0.7f;
    float pan = 0.0f;
    int octave = 0;
    float reverb = 0.2f;
    float echo = 0.0f;
};

struct Section {
    std::string name;
    size_t steps = 0;
    std::vector<std::vector<Step>> tracks;  // one row per song track, all `steps` long
};

struct Song {
    std::string name;
    float tempo = 100.0f;
    int rootMidi = 62;
    std::array<int, 5> scale{0, 2, 4, 7, 9};
    int barSteps = 16;
    float swing = 0.0f;
    bool loop = true;
    float reverbWet = 0.25f;
    float reverbRoom = 0.6f;
    float echoSteps = 3.0f;
    float echoFeedback = 0.3f;
    std::vector<Track> tracks;
    std::vector<Section> sections;
    std::vector<size_t> play;  // indices into sections

    float StepSeconds() const { return 60.0f / tempo / (static_cast<float>(barSteps) / 4.0f); }
    size_t TotalSteps() const;
    double Seconds() const { return static_cast<double>(TotalSteps()) * StepSeconds(); }
    /// MIDI pitch of a degree on a track.
    int Midi(const Track& track, int degree) const;
};

/// Bounds of a song text: a render's scratch file, its finished clip and its
/// time grow with the song's length and its tracks.
inline constexpr size_t kMaxSongText = 1 << 20;
inline constexpr size_t kMaxTracks = 16;
inline constexpr size_t kMaxSectionSteps = 1 << 14;
inline constexpr double kMaxSongSeconds = 300;

struct SongParse {
    std::optional<Song> song;
    std::string error;  // "<name>:<line>: what is wrong" when `song` is empty
};

/// Parses a song; `name` names it in error messages and becomes `Song::name`.
SongParse ParseSong(std::string_view text, std::string_view name);

}  // namespace kv::music
