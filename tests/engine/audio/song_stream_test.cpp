// The streaming song renderer gives exactly the samples of the plain
// whole-buffer render, whatever its chunk size and wherever its scratch
// frames are kept; and its pieces keep the random draws of the plain order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/music/instruments.h"
#include "engine/audio/music/song.h"
#include "engine/audio/music/song_render.h"
#include "engine/audio/synth/frame_store.h"
#include "engine/audio/whole_song_render.h"
#include "support/test_world.h"

namespace kv::music {
namespace {

namespace fs = std::filesystem;

// Renders the same songs by different routes and demands identical samples, with no tolerance. The
// reference is test::RenderSongWhole; against it stand RenderSong with its scratch on disk, in
// memory, in odd chunks and into a sink that refuses data. Below that, FrameStore is checked as
// the scratch storage, and the draw counts of notes and hits are compared with what rendering
// takes from the random generator. The sample equality rests on both: a lost frame or a miscounted
// draw would change the output.
std::string ShippedSong(const std::string& name) {
    // A file that cannot be opened leaves the result empty. ParseSong refuses empty text, so a
    // missing song fails the test at its parse check and is not skipped.
    std::ifstream in(fs::path(KV_SOURCE_DATA_DIR) / "music" / (name + ".txt"));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The label serves three ends: file name of a shipped song, name given to ParseSong, and suffix of
// the test name. It must therefore be unique and hold only letters, digits and underscores.
struct SongCase {
    std::string label;
    std::string text;  // empty: the shipped song named `label`
};

// Shapes the shipped songs do not all have: a loop shorter than the ring-out
// (folded round more than once), every drum letter, no sends, echo alone.
const std::vector<SongCase> kEdgeSongs{
    {"short_loop_folds_twice",
     "tempo 240\nbar 4\nreverb 0.5 0.9\ntrack b bell reverb 0.8\ntrack p pad echo 0.5\n"
     "pattern b x 0 2 4 7\npattern p y 0+2+4 - - -\nsection A\n  b x\n  p y\nend\nplay A\n"},
    {"one_shot_every_kit_hit",
     "tempo 132\nloop off\ntrack d kit reverb 0.3 echo 0.2\n"
     "pattern d g k s h o r c x k+s+h!\nsection A\n  d g\nend\nplay A\n"},
    {"taiko_every_hit",
     "tempo 90\ntrack t taiko reverb 0.4\npattern t g t T r x g . t+T? .\n"
     "section A\n  t g*2\nend\nplay A\n"},
    {"dry_tracks",
     "tempo 100\ntrack a koto reverb 0\ntrack b marimba reverb 0\ntrack c bass reverb 0\n"
     "pattern a x 0 2 4 -\npattern b y 4 . 2 .\npattern c z 0 - - -\n"
     "section A\n  a x*4\n  b y*4\n  c z*4\nend\nplay A\n"},
    {"echo_only",
     "tempo 110\necho 5 0.6\ntrack a shakuhachi reverb 0 echo 0.7\ntrack b drone reverb 0\n"
     "pattern a x 0 - 3 . 5 . 4 -\npattern b y 0 - - - - - - -\n"
     "section A\n  a x*2\n  b y*2\nend\nplay A\n"},
};

// Shipped songs get an empty text here and are read in the test body, so a missing file fails one
// case and leaves the rest of the list intact.
std::vector<SongCase> AllSongs() {
    std::vector<SongCase> cases;
    for (const char* name :
         {"theme_truc", "theme_rung", "theme_nui", "theme_boss", "theme_menu", "story_open",
          "story_end", "jingle_startup", "jingle_lives", "jingle_game_over", "finish"})
        cases.push_back({name, ""});
    cases.insert(cases.end(), kEdgeSongs.begin(), kEdgeSongs.end());
    return cases;
}

class StreamedSong : public ::testing::TestWithParam<SongCase> {};

// The parsed song is shared by the three renders, so a difference can only come from the rendering
// route.
TEST_P(StreamedSong, EqualsTheWholeRenderSampleForSample) {
    const SongCase& c = GetParam();
    const SongParse parsed = ParseSong(c.text.empty() ? ShippedSong(c.label) : c.text, c.label);
    ASSERT_TRUE(parsed.song) << parsed.error;
    const PcmClip whole = test::RenderSongWhole(*parsed.song);
    // Makes sure there is something to cut up: one second in chunks of 997 frames already needs 45
    // chunks, the last one partly filled.
    ASSERT_GE(whole.Frames(), 44100u);
    test::TempDir scratch;
    // The default chunk with the scratch on disk, and an odd small chunk in memory.
    const PcmClip onDisk = RenderSong(*parsed.song, {.scratchDir = scratch.path()});
    EXPECT_TRUE(onDisk.samples == whole.samples) << c.label << " differs on disk";
    const PcmClip small =
        RenderSong(*parsed.song, {.chunkFrames = 997, .scratchDir = {}, .inMemory = true});
    EXPECT_TRUE(small.samples == whole.samples) << c.label << " differs in 997-frame chunks";
}

INSTANTIATE_TEST_SUITE_P(Songs, StreamedSong, ::testing::ValuesIn(AllSongs()),
                         [](const auto& info) { return info.param.label; });

// A sink that takes only so much, as a full disk would.
class RefusingSink : public PcmSink {
public:
    bool Begin(size_t) override { return true; }
    // Counts the samples before it decides, so the total includes the write that is refused. That
    // lets a test see any call made after the refusal.
    bool Write(std::span<const int16_t> s) override {
        taken += s.size();
        return taken < 10000;
    }
    size_t taken = 0;
};

// A chunk of 4096 stereo frames is 8192 samples. The first write leaves the count at 8192, under
// 10000, and is accepted; the second brings it to 16384 and is refused. A third would show as
// 24576.
TEST(StreamedSongRender, StopsAtTheFirstWriteASinkRefuses) {
    const SongParse parsed = ParseSong(kEdgeSongs[0].text, "short");
    ASSERT_TRUE(parsed.song) << parsed.error;
    RefusingSink sink;
    EXPECT_FALSE(
        RenderSong(*parsed.song, sink, {.chunkFrames = 4096, .scratchDir = {}, .inMemory = true}));
    EXPECT_EQ(sink.taken, 2u * 4096 * 2) << "a chunk was written after the refusal";
}

// The directory does not exist and inMemory is not set, so the renderer has to notice by itself
// that it has no file. The caller still gets the full clip, equal to the reference, and not an
// error.
TEST(StreamedSongRender, AScratchDirThatCannotHoldAFileFallsBackToMemory) {
    const SongParse parsed = ParseSong(kEdgeSongs[0].text, "short");
    ASSERT_TRUE(parsed.song) << parsed.error;
    const PcmClip clip = RenderSong(*parsed.song, {.scratchDir = "/nonexistent/kavelor"});
    EXPECT_TRUE(clip.samples == test::RenderSongWhole(*parsed.song).samples);
}

TEST(FrameStore, GivesBackWhatWasWrittenOnDiskAndInMemory) {
    test::TempDir dir;
    // The same checks run for both kinds of storage, so they cannot drift apart in behaviour. An
    // empty path selects memory.
    for (const fs::path& where : {dir.path(), fs::path()}) {
        synth::FrameStore store(1000, where);
        EXPECT_EQ(store.OnDisk(), !where.empty());
        synth::StereoBuffer in(300);
        for (size_t i = 0; i < in.Frames(); ++i) {
            // The two channels get different curves, so swapped channels or a shift by one frame
            // would not go unnoticed.
            in.left[i] = 0.001f * static_cast<float>(i);
            in.right[i] = -1.0f / static_cast<float>(i + 1);
        }
        store.Write(650, in);  // runs 50 frames past the end: dropped
        synth::StereoBuffer out(400);
        // Frame i of the output is frame 600 + i of the store. Index 50 is therefore store frame
        // 650, the first one written, and index 349 is store frame 949, the last one. Frames that
        // were never written must read as zero.
        store.Read(600, out);  // 50 unwritten, 300 written, 50 unwritten
        EXPECT_EQ(out.left[0], 0.0f);
        EXPECT_EQ(out.left[50], in.left[0]);
        EXPECT_EQ(out.right[349], in.right[299]);
        EXPECT_EQ(out.right[350], 0.0f);
        // Frames 650 to 749 are read back after the cut, so index 49 is frame 699, the last one
        // kept, and index 50 is frame 700, the first one gone. That frame held 0.05 before, so a
        // zero proves that Truncate hides old data.
        store.Truncate(700);
        synth::StereoBuffer past(100);
        store.Read(650, past);
        EXPECT_EQ(past.left[49], in.left[49]);
        EXPECT_EQ(past.left[50], 0.0f) << "frames after the end read as silence";
        // Reading unwritten frames or frames beyond the end is normal use and must not set the
        // failure flag.
        EXPECT_FALSE(store.Failed());
    }
}

// Each instrument's draws, counted by what rendering a note moves the
// generator on, equal the count the scheduler skips.
struct DrawCase {
    std::string label;
    Instrument instrument;
    NoteSpec note;
};

class NoteDraws : public ::testing::TestWithParam<DrawCase> {};

// Both generators start from the same seed. One is moved on by a real render, the other by Skip
// with the predicted count, so equal states mean that the prediction is right.
TEST_P(NoteDraws, MatchWhatRenderingTakes) {
    const DrawCase& c = GetParam();
    synth::Rng rendered(42), skipped(42);
    // The rendered note is thrown away; the call is made for its effect on the generator.
    RenderNote(c.instrument, c.note, rendered);
    skipped.Skip(NoteRngDraws(c.instrument, c.note));
    EXPECT_EQ(rendered.state(), skipped.state()) << c.label;
}

std::vector<DrawCase> DrawCases() {
    std::vector<DrawCase> cases;
    const std::pair<const char*, Instrument> kMelodic[] = {
        {"flute", Instrument::Flute},    {"shakuhachi", Instrument::Shakuhachi},
        {"pluck", Instrument::Pluck},    {"koto", Instrument::Koto},
        {"bell", Instrument::Bell},      {"pad", Instrument::Pad},
        {"bass", Instrument::Bass},      {"drone", Instrument::Drone},
        {"marimba", Instrument::Marimba}};
    // Three notes for each of the nine instruments give 27 cases. They lie far apart in their
    // values, so a draw count that depends on the note is tried at more than one point. Changing
    // how an instrument uses the generator means changing NoteRngDraws with it.
    for (auto [name, instrument] : kMelodic) {
        cases.push_back({std::string(name) + "_low_short", instrument, {55.0f, 0.05f, 0.4f}});
        cases.push_back({std::string(name) + "_high_long", instrument, {1760.0f, 1.7f, 1.0f}});
        cases.push_back({std::string(name) + "_odd", instrument, {311.13f, 0.3333f, 0.7f}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Instruments, NoteDraws, ::testing::ValuesIn(DrawCases()),
                         [](const auto& info) { return info.param.label; });

TEST(HitDraws, EveryKitLetterMatchesWhatRenderingTakes) {
    for (Instrument kit : {Instrument::Kit, Instrument::Taiko}) {
        // The letters come from KitLetters, so a hit added there is covered without a change here.
        for (char letter : KitLetters(kit)) {
            // Fresh generators for each letter keep one wrong count from failing all the letters
            // after it.
            synth::Rng rendered(7), skipped(7);
            RenderHit(kit, letter, 0.8f, rendered);
            skipped.Skip(HitRngDraws(kit, letter));
            EXPECT_EQ(rendered.state(), skipped.state()) << "hit " << letter;
        }
    }
}

}  // namespace
}  // namespace kv::music
