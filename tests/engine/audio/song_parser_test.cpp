// The song text format: what it accepts and how it refuses broken input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/clip_stats.h"
#include "engine/audio/music/song.h"
#include "engine/audio/music/song_render.h"

namespace kv::music {
namespace {

// Feeds short song texts to ParseSong and checks the Song or the error that comes back, then hands
// parsed songs to RenderSong and checks clip length and loop seam. ParseSong returns a SongParse
// in which song is set on success and error holds the message on refusal, so tests look at song
// before they use it. This text is shared by several tests, and their step indices depend on it:
// the bar sign takes up no step, so pattern a has 8 steps and a*2 fills the same 16 as g g.
constexpr const char* kMinimal = R"(tempo 120
scale D4 major
track lead flute
track drums kit
pattern lead a 0 - 2 . | 5 . -1 .
pattern drums g k . h . k+h . s! h?
section A
  lead a*2
  drums g g
end
play A A
)";

// Each expected number follows from the shared text: section A has 16 steps, "play A A" doubles
// them to 32, and 32 steps of 0.125 seconds make 4 seconds.
TEST(SongParser, ReadsAMinimalSong) {
    SongParse p = ParseSong(kMinimal, "mini");
    ASSERT_TRUE(p.song) << p.error;
    const Song& s = *p.song;
    EXPECT_EQ(s.name, "mini");
    EXPECT_EQ(s.rootMidi, 62);  // D4
    ASSERT_EQ(s.tracks.size(), 2u);
    ASSERT_EQ(s.sections.size(), 1u);
    EXPECT_EQ(s.sections[0].steps, 16u);
    EXPECT_EQ(s.TotalSteps(), 32u);
    // 120 bpm, 16 steps a bar: a step is an eighth of a second.
    EXPECT_FLOAT_EQ(s.StepSeconds(), 0.125f);
    EXPECT_DOUBLE_EQ(s.Seconds(), 4.0);
    // Pattern a begins "0 - 2 . | 5 . -1 .", so index 1 is the hold of the first note, index 3 the
    // first rest and index 6 the degree -1. The lone minus sign is a hold, while a minus sign
    // before a digit belongs to the degree.
    const auto& lead = s.sections[0].tracks[0];
    EXPECT_EQ(lead[0].kind, Step::Kind::Note);
    EXPECT_EQ(lead[1].kind, Step::Kind::Hold);
    EXPECT_EQ(lead[3].kind, Step::Kind::Rest);
    EXPECT_EQ(lead[6].degrees, std::vector<int>{-1});
    // The rows stand in the order of the track declarations, so 1 is the kit. Step 4 was written
    // k+h and keeps both letters as "kh"; the marks on s! and h? do not become hits but set the
    // velocity, 1.0 for the accent and 0.45 for the soft one.
    const auto& drums = s.sections[0].tracks[1];
    EXPECT_EQ(drums[4].hits, "kh");
    EXPECT_FLOAT_EQ(drums[6].velocity, 1.0f);
    EXPECT_FLOAT_EQ(drums[7].velocity, 0.45f);
}

// This major scale has five degrees to the octave, not seven, which is why degree 5 is the root
// twelve semitones up. Negative degrees have to round down to the octave below: -1 is the fifth
// degree, nine semitones above the root, less twelve, so -3, and -6 is one octave under that, -15.
// Division that rounds towards zero would put them in the wrong octave.
TEST(SongParser, DegreesFollowTheScaleAcrossOctaves) {
    SongParse p = ParseSong(kMinimal, "mini");
    ASSERT_TRUE(p.song);
    const Track lead = p.song->tracks[0];
    const int d4 = 62;
    EXPECT_EQ(p.song->Midi(lead, 0), d4);
    EXPECT_EQ(p.song->Midi(lead, 2), d4 + 4);
    EXPECT_EQ(p.song->Midi(lead, 5), d4 + 12);
    EXPECT_EQ(p.song->Midi(lead, -1), d4 - 3);  // B3, the sixth below
    EXPECT_EQ(p.song->Midi(lead, -5), d4 - 12);
    EXPECT_EQ(p.song->Midi(lead, -6), d4 - 15);
}

// The row is made of three items: c+1 gives 4 steps, the underscore a full bar of 16 rests, and
// c*2 gives 8 steps, 28 in all.
TEST(SongParser, ShiftsRepeatsRestsAndChords) {
    SongParse p = ParseSong(R"(scale C4 minor
track pad pad
pattern pad c 0+2+4 - . .
section S
  pad c+1 _ c*2
end
play S
)",
                            "shift");
    ASSERT_TRUE(p.song) << p.error;
    const auto& row = p.song->sections[0].tracks[0];
    ASSERT_EQ(row.size(), 4u + 16u + 8u);
    // The shift moves each note of the chord by one scale degree, so 0, 2, 4 becomes 1, 3, 5.
    EXPECT_EQ(row[0].degrees, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(row[4].kind, Step::Kind::Rest);
    // Steps 20 and 24 are the starts of the two repeats. They hold the unshifted chord, so c+1
    // must work on a copy and leave the stored pattern as it was.
    EXPECT_EQ(row[20].degrees, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(row[24].degrees, (std::vector<int>{0, 2, 4}));
}

struct Broken {
    // Becomes the test's name suffix, so it has to be unique and made of letters, digits and
    // underscores.
    const char* label;
    const char* text;
    // A part of the expected error, not all of it. Entries that start with "bad:" and a number
    // also pin the line; the others check the reason alone.
    const char* message;
};

class SongParserRejects : public ::testing::TestWithParam<Broken> {};

TEST_P(SongParserRejects, WithFileLineAndReason) {
    const Broken& b = GetParam();
    SongParse p = ParseSong(b.text, "bad");
    EXPECT_FALSE(p.song);
    EXPECT_NE(p.error.find(b.message), std::string::npos) << "got: " << p.error;
}

constexpr const char* kHead = "track lead flute\ntrack drums kit\n";

INSTANTIATE_TEST_SUITE_P(
    Malformed, SongParserRejects,
    ::testing::Values(
        Broken{"empty", "", "bad:1: the song has no tracks"},
        Broken{"unknown_statement", "tempo 90\nvolume 3\n", "bad:2: unknown statement 'volume'"},
        Broken{"tempo_range", "tempo 900\n", "bad:1: tempo 900 is outside 40..240"},
        Broken{"tempo_text", "tempo fast\n", "bad:1: tempo 'fast' is not a number"},
        Broken{"tempo_arity", "tempo\n", "bad:1: 'tempo' takes 1 value(s)"},
        Broken{"bad_root", "scale H4 major\n", "bad:1: root note 'H4'"},
        Broken{"bad_scale", "scale D4 lydian\n", "bad:1: unknown scale 'lydian'"},
        Broken{"bad_bar", "bar 7\n", "bad:1: bar must be 4..32"},
        Broken{"bad_loop", "loop maybe\n", "loop is 'on' or 'off'"},
        Broken{"unknown_instrument", "track lead kazoo\n", "bad:1: unknown instrument 'kazoo'"},
        Broken{"duplicate_track", "track a flute\ntrack a bell\n",
               "bad:2: track 'a' is declared twice"},
        Broken{"bad_option", "track a flute loud 3\n", "unknown track option 'loud'"},
        Broken{"odd_options", "track a flute vol\n", "track options come in pairs"},
        Broken{"option_range", "track a flute pan 4\n", "pan 4 is outside -1..1"},
        Broken{"pattern_unknown_track", "track a flute\npattern b x 0\n",
               "bad:2: pattern for unknown track 'b'"},
        Broken{"bad_degree", "track a flute\npattern a x 0 q\n", "'q' is not a scale degree"},
        Broken{"degree_range", "track a flute\npattern a x 40\n", "degree 40 is out of range"},
        Broken{"bad_hit", "track d kit\npattern d x k z\n", "'z' is not a hit of track 'd'"},
        Broken{"duplicate_pattern", "track a flute\npattern a x 0\npattern a x 1\n",
               "bad:3: pattern 'x' of track 'a' is defined twice"},
        Broken{"section_unclosed", "track a flute\npattern a x 0\nsection A\n  a x\n",
               "bad:3: section has no 'end'"},
        Broken{"section_unknown_pattern", "track a flute\nsection A\n  a nope\nend\n",
               "bad:3: track 'a' has no pattern 'nope'"},
        Broken{"section_unknown_track", "track a flute\nsection A\n  z x\nend\n",
               "bad:3: unknown track 'z' in section"},
        Broken{"section_lengths",
               "track a flute\ntrack b bass\npattern a x 0 0 0 0\n"
               "pattern b y 0 0\nsection A\n  a x\n  b y\nend\n",
               "bad:7: track 'b' has 2 steps but 'a' has 4"},
        Broken{"drum_shift", "track d kit\npattern d g k\nsection A\n  d g+1\nend\n",
               "drum pattern 'g' cannot be shifted"},
        Broken{"shift_out_of_range",
               "track a flute octave 3\npattern a x 15\nsection A\n  a x+9\nend\n",
               "leaves the playable range"},
        Broken{"play_unknown", "track a flute\npattern a x 0\nsection A\n  a x\nend\nplay A B\n",
               "bad:6: unknown section 'B'"},
        Broken{"no_play", "track a flute\npattern a x 0\nsection A\n  a x\nend\n",
               "the song has no 'play' line"},
        Broken{"stray_end", "end\n", "bad:1: 'end' without a section"}),
    [](const auto& info) { return std::string(info.param.label); });

// The shared text has no loop line and renders as a loop, so looping is the default. A loop must
// last exactly its steps, 4 seconds or 176400 frames, or it would drift from the beat at each
// pass.
TEST(SongRender, OneShotEndsAndLoopHasExactLength) {
    SongParse loop = ParseSong(kMinimal, "mini");
    ASSERT_TRUE(loop.song);
    const PcmClip looped = RenderSong(*loop.song);
    EXPECT_EQ(looped.Frames(), 4u * 44100u);

    std::string text = kMinimal;
    // The line goes in front of the text because a raw append would come after the play line.
    text.insert(0, "loop off\n");
    SongParse once = ParseSong(text, "mini");
    ASSERT_TRUE(once.song);
    const PcmClip shot = RenderSong(*once.song);
    // A one-shot keeps its ring-out past the last step, then stops.
    EXPECT_GT(shot.Frames(), 4u * 44100u);
    // Allows less than five seconds of ring-out after the four seconds of steps, so a tail that
    // never fades is caught.
    EXPECT_LT(shot.Frames(), 9u * 44100u);
}

TEST(SongRender, ALoopCarriesItsTailOverTheSeam) {
    // A pad rings past the last step and nothing starts on the first: the
    // ring-out must continue at the start of the loop, without a step.
    SongParse p = ParseSong(R"(tempo 120
scale D4 major
track pad pad reverb 0.5
pattern pad p . . . . 0+2+4 - - - - - - - - - - -
section A
  pad p
end
play A
)",
                            "seam");
    ASSERT_TRUE(p.song) << p.error;
    const PcmClip clip = RenderSong(*p.song);
    double startLevel = 0;
    // The samples are interleaved stereo, so 441 * 2 values are the first 441 frames, or 10 ms.
    // The chord starts on the fifth step, so sound this early can only come from the folded
    // ring-out.
    for (size_t i = 0; i < 441 * 2; ++i)
        startLevel = std::max(startLevel, std::fabs(clip.samples[i] / 32768.0));
    EXPECT_GT(startLevel, 0.05) << "the tail was not folded onto the start";
    const ClipStats s = MeasureClip(clip);
    // A tail that is present but badly joined would pass the level check above, so the step across
    // the seam is also held to twice the clip's usual step.
    EXPECT_LE(s.seamJump, 2.0 * s.typicalJump);
}

}  // namespace
}  // namespace kv::music
