// Rendered songs come back from the disk cache exactly as rendered; an edited
// text or a damaged file is a miss, never a wrong or broken clip.
#include "engine/audio/song_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/audio/null_audio_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/source/audio_hook.h"
#include "engine/audio/source/audio_system.h"
#include "platform/scene.h"
#include "support/test_world.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Rendered songs are kept on disk under a name and a key made from the song's text, and these
// tests follow one from text file to cache file and back. A SoundBank given a SongCache looks
// there before rendering and stores what it renders, while the cache's Writer can also fill a file
// piece by piece. Each test gets a fresh music folder with one short theme and an empty cache
// folder, so counting files shows what was stored or replaced. The last tests turn to readying
// clips ahead: which clips a scene names, and which sources near the camera are asked for.
class SongCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(music_);
        Song(
            "tempo 120\nscale D4 yo\nloop on\ntrack lead flute\npattern lead a 0 2 4 2\n"
            "section A\n  lead a\nend\nplay A\n");
    }
    // Replaces the whole file, and the temporary stream closes at the end of the statement, so a
    // bank made next reads the complete new text.
    void Song(const std::string& text) { std::ofstream(music_ / "theme_nui.txt") << text; }
    size_t FilesInCache() const {
        size_t n = 0;
        std::error_code ec;
        // With the error code a missing folder gives an empty range instead of an exception, so it
        // counts as zero files.
        for (auto& e : fs::directory_iterator(cache_.path(), ec)) n += e.is_regular_file();
        return n;
    }
    test::TempDir root_;
    // Built from root_, which must therefore stay declared before it.
    fs::path music_ = root_.path() / "music";
    test::TempDir cache_;
};

TEST_F(SongCacheTest, SecondBankReadsTheSameSamplesBackFromDisk) {
    std::vector<int16_t> rendered;
    {
        SoundBank bank(music_.string());
        bank.SetSongCache(audio::SongCache(cache_.path()));
        const PcmClip* clip = bank.Get("theme_nui");
        ASSERT_NE(clip, nullptr);
        // Copied, because the clip belongs to the bank and is gone when this block ends.
        rendered = clip->samples;
    }
    ASSERT_EQ(FilesInCache(), 1u);
    // The same text: read back, byte for byte.
    std::ifstream in(music_ / "theme_nui.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    audio::SongCache cache(cache_.path());
    // Loading straight from the cache proves that the file holds the samples; a bank alone could
    // hide a miss by rendering the song again.
    auto back = cache.Load("theme_nui", audio::SongKey(text));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->samples, rendered);
    SoundBank again(music_.string());
    again.SetSongCache(cache);
    ASSERT_NE(again.Get("theme_nui"), nullptr);
    EXPECT_EQ(again.Get("theme_nui")->samples, rendered);
}

TEST_F(SongCacheTest, EditedTextRendersAfreshAndReplacesTheOldFile) {
    {
        SoundBank bank(music_.string());
        bank.SetSongCache(audio::SongCache(cache_.path()));
        ASSERT_NE(bank.Get("theme_nui"), nullptr);
    }
    Song(
        "tempo 90\nscale D4 yo\nloop on\ntrack lead koto\npattern lead a 0 . 4 .\n"
        "section A\n  lead a\nend\nplay A\n");
    SoundBank bank(music_.string());
    bank.SetSongCache(audio::SongCache(cache_.path()));
    const PcmClip* clip = bank.Get("theme_nui");
    ASSERT_NE(clip, nullptr);
    // A bank without a cache has to render the new text, which makes it the reference: a stale
    // file served by the other bank would differ from it.
    SoundBank plain(music_.string());
    EXPECT_EQ(clip->samples, plain.Get("theme_nui")->samples);
    EXPECT_EQ(FilesInCache(), 1u);  // the render of the old text is gone
}

TEST_F(SongCacheTest, DamagedFilesAreMisses) {
    audio::SongCache cache(cache_.path());
    PcmClip clip;
    // Two stereo frames. The keys 42 and 43 are arbitrary; only their being different matters.
    clip.samples = {1, -1, 2, -2};
    cache.Store("theme_nui", 42, clip);
    ASSERT_TRUE(cache.Load("theme_nui", 42).has_value());
    EXPECT_FALSE(cache.Load("theme_nui", 43).has_value());  // another text
    const fs::path file = fs::directory_iterator(cache_.path())->path();
    // Two bytes are one 16-bit sample, the smallest loss that must still be noticed.
    fs::resize_file(file, fs::file_size(file) - 2);  // cut short
    EXPECT_FALSE(cache.Load("theme_nui", 42).has_value());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "garbage";
    EXPECT_FALSE(cache.Load("theme_nui", 42).has_value());
    // A default-made cache has no folder and answers with a miss, so callers need no special case
    // for running without one.
    EXPECT_FALSE(audio::SongCache().Load("theme_nui", 42).has_value());  // no cache at all
}

TEST_F(SongCacheTest, AWriterLeavesNothingUnlessCommittedWhole) {
    audio::SongCache cache(cache_.path());
    // Four samples are two stereo frames, half of the four frames announced to Begin.
    const std::vector<int16_t> half{1, -1, 2, -2};
    {
        audio::SongCache::Writer w(cache, "theme_nui", 7);
        ASSERT_TRUE(w.Begin(4));
        ASSERT_TRUE(w.Write(half));
        EXPECT_FALSE(w.Commit()) << "two of four frames";
        // Six samples are three more frames, and 2 + 3 is more than the 4 announced.
        EXPECT_FALSE(w.Write(std::vector<int16_t>(6, 0))) << "more than it said";
    }
    // Counted after the block, once the writer has been destroyed, so a leftover partial file
    // would show up here.
    EXPECT_EQ(FilesInCache(), 0u);
    {
        audio::SongCache::Writer w(cache, "theme_nui", 7);
        ASSERT_TRUE(w.Begin(4));
        // All four frames are written this time, so it is the missing Commit alone that keeps the
        // file from appearing.
        ASSERT_TRUE(w.Write(half) && w.Write(half));
    }  // never committed
    EXPECT_EQ(FilesInCache(), 0u);
    audio::SongCache::Writer w(cache, "theme_nui", 7);
    ASSERT_TRUE(w.Begin(4));
    ASSERT_TRUE(w.Write(half) && w.Write(half) && w.Commit());
    EXPECT_TRUE(cache.Has("theme_nui", 7));
    const auto back = cache.Load("theme_nui", 7);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->samples, (std::vector<int16_t>{1, -1, 2, -2, 1, -1, 2, -2}));
    // A standard WAV file, so a player can stream it.
    std::ifstream in(cache.PathOf("theme_nui", 7), std::ios::binary);
    std::string head(12, '\0');
    in.read(head.data(), 12);
    // A RIFF header starts with "RIFF", then four bytes of size, then "WAVE" at offset 8; the size
    // is skipped because it depends on the length.
    EXPECT_EQ(head.substr(0, 4), "RIFF");
    EXPECT_EQ(head.substr(8, 4), "WAVE");
}

TEST_F(SongCacheTest, WarmingPutsEverySongOnDiskAndKeepsNoneInMemory) {
    SoundBank bank(music_.string());
    bank.SetSongCache(audio::SongCache(cache_.path()));
    // Returns before the song is rendered, hence the polling below.
    bank.WarmSongCache();
    for (int i = 0; i < 500 && FilesInCache() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(FilesInCache(), 1u);  // the one song of this music folder
    EXPECT_EQ(bank.CachedCount(), 0u);
}

// Songs render on a worker of their own: an effect, or a jingle read back
// from the song cache, asked for while a song is being put on disk is ready
// long before the song.
TEST_F(SongCacheTest, EffectsAndCachedJinglesAreNotHeldUpBehindASong) {
    std::ofstream(music_ / "jingle_lives.txt")
        << "tempo 120\nscale D4 yo\nloop off\ntrack lead flute\npattern lead a 0 2 4\n"
           "section A\n  lead a\nend\nplay A\n";
    std::string text =
        "tempo 120\nscale D4 yo\nloop on\ntrack lead flute\ntrack pad pad\n"
        "pattern lead a 0 2 4 2 0 2 4 2\npattern pad a 0+2+4 - - - - - - -\n"
        "section A\n  lead a\n  pad a\nend\nplay";
    // Twelve rounds of a section with two tracks make a render long enough to be still running
    // when the short clips are done.
    for (int i = 0; i < 12; ++i) text += " A";
    Song(text + "\n");
    SoundBank bank(music_.string());
    bank.SetSongCache(audio::SongCache(cache_.path()));
    // The jingle is put on disk first, before the theme is asked for; songs share one worker, so
    // in the other order it would have to wait for the theme.
    for (int i = 0;
         i < 500 && bank.StreamSong("jingle_lives").state != SoundBank::SongStream::State::Ready;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(bank.StreamSong("jingle_lives").state, SoundBank::SongStream::State::Ready);
    ASSERT_EQ(bank.StreamSong("theme_nui").state, SoundBank::SongStream::State::Pending);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the song under way
    for (const char* name : {"coin_1", "jingle_lives"}) {
        // The first TryGet finds nothing but sets the work going; the loop then asks until the
        // clip is there.
        ASSERT_EQ(bank.TryGet(name), nullptr);
        const PcmClip* clip = nullptr;
        for (int i = 0; i < 500 && !clip; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            clip = bank.TryGet(name);
        }
        ASSERT_NE(clip, nullptr) << name;
        // The theme still being pending is the real proof: the clip arrived while the song was
        // unfinished, so it cannot have queued behind it.
        EXPECT_EQ(bank.StreamSong("theme_nui").state, SoundBank::SongStream::State::Pending)
            << name << " waited for the song";
    }
    // The clip made beside a running render must equal one made alone. The temporary bank lives to
    // the end of the statement, so its pointer is valid for the comparison.
    EXPECT_EQ(bank.TryGet("coin_1")->samples, SoundBank().Get("coin_1")->samples);
}

class ScenePrefetch : public test::WorldFixture {};

TEST_F(ScenePrefetch, NamesTheSceneEffectsButNoMusic) {
    Load("a", R"({"objects": [
        {"name": "Gate", "components": [{"type": "AudioSource", "clip": "finish"}]},
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "theme_menu"}]},
        {"name": "Off", "active": false, "components": [{"type": "AudioSource", "clip": "coin_1"}]},
        {"name": "Odd", "components": [{"type": "AudioSource", "clip": "not_a_clip"}]}]})");
    // The list comes out sorted and not in scene order. The inactive object counts, as it may be
    // switched on later, while the music theme and the unknown name are left out.
    EXPECT_EQ(audio::AudioSourceSystem::ClipsNamedIn(*world),
              (std::vector<std::string>{"coin_1", "finish"}));
}

// An output that makes clips when first played, recording what it is asked
// to ready ahead.
class ReadyingOutput : public NullAudioOutput {
public:
    // Gives each name a length of one second, so no clip is turned down as unknown.
    ReadyingOutput() : NullAudioOutput([](std::string_view) { return 1.0; }) {}
    bool ReadiesAhead() const override { return true; }
    void Ready(const std::vector<std::string>& clips) override {
        // A set, so asking for the same clip again on later ticks changes nothing.
        readied.insert(clips.begin(), clips.end());
    }
    std::set<std::string> readied;
};

// The clips of audio sources near the camera are readied ahead: the ninja's
// at once, a far one's when the camera comes near it.
TEST_F(ScenePrefetch, ReadiesTheClipsOfSourcesNearTheCamera) {
    ReadyingOutput out;
    // Installed before the scene is loaded, so that the first ticks already see this output.
    audio::SetAudioOutput(&out);
    Load("a", R"({"objects": [
        {"name": "Cam", "tag": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Ninja", "position": [1, 0], "components": [{"type": "AudioSource", "clip": "jump"}]},
        {"name": "Gate", "position": [200, 0], "components": [{"type": "AudioSource", "clip": "portal"}]},
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "theme_menu"}]}]})");
    Ticks(2);
    // The ninja is one unit from the camera and the gate 200, so only the ninja's clip is asked
    // for; the theme is left out although its source is active.
    EXPECT_EQ(out.readied, (std::set<std::string>{"jump"}));
    // Now 10 units from the gate. The set only grows, so "jump" remains in it although the ninja
    // is far away.
    Scene::FindWithTag("Cam")->transform().SetPosition({190, 0, -10});
    Ticks(12);
    EXPECT_EQ(out.readied, (std::set<std::string>{"jump", "portal"}));
    // The output is a local variable, so the global pointer must be cleared before the test
    // returns.
    audio::SetAudioOutput(nullptr);
}

}  // namespace
}  // namespace kv
