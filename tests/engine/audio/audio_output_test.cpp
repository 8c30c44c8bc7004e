// The headless output records what played and retires voices on its own
// clock; the SDL2_mixer output plays through the dummy driver and falls back
// when no device opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "engine/audio/null_audio_output.h"
#include "engine/audio/pcm_ops.h"
#include "engine/audio/sdl_mixer_audio_output.h"
#include "engine/audio/sound_bank.h"
#include "platform/log.h"

namespace kv {
namespace {

// Two kinds of audio output are driven here through the same calls of Play, Update, Stop and
// IsPlaying. The headless one takes clip lengths from a lookup and ends voices purely by the
// seconds handed to Update, so its tests are exact arithmetic with no waiting. The SDL_mixer one
// opens on a dummy driver and shares a SoundBank whose worker prepares clips in the background, so
// those tests poll with short sleeps until a voice starts. ChunkCount, Streaming and the bank's
// CachedCount then show where the samples are held and when they are let go. The last tests cover
// which output the factory picks.
class NullOutput : public ::testing::Test {
protected:
    NullOutput()
        : out_([](std::string_view clip) {
              // The transparent std::less<> lets find take the string_view directly, without
              // building a std::string for each lookup.
              static const std::map<std::string, double, std::less<>> kLengths{{"one_second", 1.0},
                                                                               {"short", 0.25}};
              auto it = kLengths.find(clip);
              // A negative length tells the output that the clip is unknown;
              // UnknownClipPlaysNothing relies on it.
              return it == kLengths.end() ? -1.0 : it->second;
          }) {
        SetLogToStderr(false);
        // The sink captures this and writes to log_, so it must not outlive the fixture.
        SetLogSink([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
    }
    ~NullOutput() override {
        // Runs before the members are destroyed, so no later log line can reach a dead log_.
        SetLogSink({});
        SetLogToStderr(true);
    }
    NullAudioOutput out_;
    std::vector<std::string> log_;
};

TEST_F(NullOutput, RecordsEveryPlayAndLogsIt) {
    const int a = out_.Play("one_second", 0.8f, false);
    // The volume is out of range on purpose: 1.5 must be recorded and logged as 1.0, while the
    // pitch goes through unchanged.
    const int b = out_.Play("short", 1.5f, true, 1.1f);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    ASSERT_EQ(out_.Events().size(), 2u);
    EXPECT_EQ(out_.Events()[0].clip, "one_second");
    EXPECT_FLOAT_EQ(out_.Events()[0].volume, 0.8f);
    EXPECT_FALSE(out_.Events()[0].loop);
    EXPECT_EQ(out_.Events()[1].voice, b);
    EXPECT_FLOAT_EQ(out_.Events()[1].volume, 1.0f);  // clamped
    EXPECT_TRUE(out_.Events()[1].loop);
    EXPECT_FLOAT_EQ(out_.Events()[1].pitch, 1.1f);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[0], "audio: play one_second volume 0.80 pitch 1.00");
    // The word "loop" is added for looping plays only, and both numbers are printed with two
    // decimals.
    EXPECT_EQ(log_[1], "audio: play short volume 1.00 pitch 1.10 loop");
}

// A one-shot lasts its length divided by its pitch: 1.0 s at pitch 1 ends at 1.0 s, at pitch 2 at
// 0.5 s. The updates bring the clock to 0.49, 0.51, 0.99 and 1.01 s, just before and just after
// each end.
TEST_F(NullOutput, OneShotsEndAfterTheirLengthOverPitch) {
    const int plain = out_.Play("one_second", 1.0f, false);
    const int fast = out_.Play("one_second", 1.0f, false, 2.0f);
    const int loop = out_.Play("short", 1.0f, true);
    out_.Update(0.49);
    EXPECT_TRUE(out_.IsPlaying(plain));
    EXPECT_TRUE(out_.IsPlaying(fast));
    out_.Update(0.02);
    EXPECT_TRUE(out_.IsPlaying(plain));
    EXPECT_FALSE(out_.IsPlaying(fast));
    out_.Update(0.48);
    EXPECT_TRUE(out_.IsPlaying(plain));
    out_.Update(0.02);
    EXPECT_FALSE(out_.IsPlaying(plain));
    // Ten more seconds is forty times the 0.25 s length of the loop, which must still play until
    // it is stopped by hand.
    for (int i = 0; i < 100; ++i) out_.Update(0.1);
    EXPECT_TRUE(out_.IsPlaying(loop));
    out_.Stop(loop);
    EXPECT_FALSE(out_.IsPlaying(loop));
    EXPECT_EQ(out_.PlayingCount(), 0u);
}

TEST_F(NullOutput, UnknownClipPlaysNothing) {
    // Zero is the "no voice" result; real ids are above it, so callers can test the return value
    // with > 0.
    EXPECT_EQ(out_.Play("missing", 1.0f, false), 0);
    EXPECT_TRUE(out_.Events().empty());
    EXPECT_FALSE(out_.IsPlaying(0));
    // The failed play leaves no event, but it does leave one log line that names the clip.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("missing"), std::string::npos);
}

TEST_F(NullOutput, VolumesClampAndStaleIdsAreIgnored) {
    const int v = out_.Play("short", 0.5f, false);
    out_.SetVoiceVolume(v, 0.3f);
    EXPECT_FLOAT_EQ(out_.VoiceVolume(v), 0.3f);
    out_.SetVoiceVolume(v, -2.0f);
    EXPECT_FLOAT_EQ(out_.VoiceVolume(v), 0.0f);
    out_.SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(out_.MasterVolume(), 1.0f);
    out_.SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(out_.MasterVolume(), 0.25f);
    // One second is well past the 0.25 s clip, so v is a stale id from here on.
    out_.Update(1.0);
    EXPECT_FALSE(out_.IsPlaying(v));
    out_.SetVoiceVolume(v, 1.0f);  // finished: no effect, no crash
    out_.Stop(v);
    // A negative volume means "no such voice", which keeps it apart from a playing voice turned
    // down to 0.
    EXPECT_LT(out_.VoiceVolume(v), 0.0f);
    // Ids are not reused, so the old id stays "not playing".
    const int w = out_.Play("short", 1.0f, false);
    EXPECT_NE(w, v);
    EXPECT_FALSE(out_.IsPlaying(v));
}

// Events is a bounded history: after three times kKeptEvents plays and five more, it must hold
// between half of kKeptEvents and all of it, ending with the newest play.
TEST_F(NullOutput, AnEndlessRunKeepsOnlyTheLatestPlays) {
    // The sink is dropped so that log_ does not grow by a line for each of these plays.
    SetLogSink({});
    int last = 0;
    for (size_t i = 0; i < NullAudioOutput::kKeptEvents * 3 + 5; ++i) {
        last = out_.Play("short", 1.0f, false);
        out_.Update(1.0);
    }
    EXPECT_LE(out_.Events().size(), NullAudioOutput::kKeptEvents);
    EXPECT_GE(out_.Events().size(), NullAudioOutput::kKeptEvents / 2);
    EXPECT_EQ(out_.Events().back().voice, last);
    // Ids rise by one per play, so first id + size - 1 == last id holds only if the kept events
    // are an unbroken run; for example ids 6 to 9 are four events, and 6 + 4 - 1 = 9.
    EXPECT_EQ(out_.Events().front().voice + static_cast<int>(out_.Events().size()) - 1, last);
    EXPECT_EQ(out_.PlayingCount(), 0u);
}

TEST_F(NullOutput, StopAllEndsLoopsAndOneShots) {
    out_.Play("short", 1.0f, true);
    out_.Play("one_second", 1.0f, false);
    out_.StopAll();
    EXPECT_EQ(out_.PlayingCount(), 0u);
    // Stopping voices does not touch the history of what was played.
    EXPECT_EQ(out_.Events().size(), 2u);
}

TEST(NullOutputWithBank, UsesTheRealClipLength) {
    SoundBank bank;
    NullAudioOutput out(bank);
    // The length is read from the bank's own clip, so the test still holds if the sound is
    // redesigned. The updates then stop 0.01 s short of the end and 0.01 s past it.
    const double seconds = bank.Get("coin_1")->Seconds();
    const int v = out.Play("coin_1", 1.0f, false);
    out.Update(seconds - 0.01);
    EXPECT_TRUE(out.IsPlaying(v));
    out.Update(0.02);
    EXPECT_FALSE(out.IsPlaying(v));
}

TEST(Resample, RateChangesLengthAndKeepsChannels) {
    PcmClip c;
    // Four stereo frames, left and right interleaved, with the right channel the negative of the
    // left so that a mix-up of channels would show.
    c.samples = {0, 0, 100, -100, 200, -200, 300, -300};
    const PcmClip same = Resample(c, 1.0f);
    EXPECT_EQ(same.samples, c.samples);
    const PcmClip fast = Resample(c, 2.0f);
    ASSERT_EQ(fast.Frames(), 2u);
    // At rate 2 every second frame is read, so source frames 0 and 2 remain.
    EXPECT_EQ(fast.samples, (std::vector<int16_t>{0, 0, 200, -200}));
    const PcmClip slow = Resample(c, 0.5f);
    ASSERT_EQ(slow.Frames(), 8u);
    // At rate 0.5 output frame 1 lies at source position 0.5, between frames 0 and 1. Its left
    // sample is index 2, (0 + 100) / 2 = 50, and its right one is index 3.
    EXPECT_EQ(slow.samples[2], 50);  // halfway between 0 and 100
    EXPECT_EQ(slow.samples[3], -50);
}

class SdlOutput : public ::testing::Test {
protected:
    // SDL reads this variable when it opens audio, so it has to be set before Open. The final 1
    // overwrites a value already in the environment.
    void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    // The environment belongs to the whole process, so the choice of driver is undone before the
    // next test.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlOutput, PlaysStopsAndLoopsOnTheDummyDevice) {
    UseDriver("dummy");
    SoundBank bank;
    auto out = SdlMixerAudioOutput::Open(bank, 4);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Play("no_such_clip", 1.0f, false), 0);
    const int loop = out->Play("wall_slide", 0.7f, true);
    // The id is handed out even if the clip is still being synthesised; a waiting voice already
    // counts as playing, which is why the next check needs no delay.
    ASSERT_GT(loop, 0);
    EXPECT_TRUE(out->IsPlaying(loop));
    out->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(out->MasterVolume(), 0.5f);
    out->SetVoiceVolume(loop, 0.2f);
    const int pitched = out->Play("jump_voice_1", 1.0f, true, 1.07f);
    EXPECT_GT(pitched, loop);
    EXPECT_TRUE(out->IsPlaying(pitched));
    out->Stop(loop);
    EXPECT_FALSE(out->IsPlaying(loop));
    // An update after stopping one voice must not disturb the other, which loops and so cannot run
    // out by itself.
    out->Update(0.016);
    EXPECT_TRUE(out->IsPlaying(pitched));
    out->StopAll();
    EXPECT_FALSE(out->IsPlaying(pitched));
}

TEST_F(SdlOutput, AFullMixerStealsTheOldestOneShotButKeepsLoops) {
    UseDriver("dummy");
    SoundBank bank;
    // Room for two voices only, so the third play below has to push one out.
    auto out = SdlMixerAudioOutput::Open(bank, 2);
    ASSERT_NE(out, nullptr);
    // Get returns finished clips, so the plays below need not wait for the worker and really
    // compete for the two places.
    for (const char* clip : {"wall_slide", "revive", "portal"}) bank.Get(clip);  // as a scene load
    const int music = out->Play("wall_slide", 1.0f, true);
    const int first = out->Play("revive", 1.0f, false);
    const int second = out->Play("portal", 1.0f, false);
    // Both places are taken by music and first. The loop is passed over although it is older, and
    // first, the oldest one-shot, gives up its place.
    ASSERT_GT(second, 0);
    EXPECT_TRUE(out->IsPlaying(music));
    EXPECT_FALSE(out->IsPlaying(first));
    EXPECT_TRUE(out->IsPlaying(second));
}

// A clip still being synthesised does not hold up the frame that plays it:
// the voice waits, counts as playing and starts when the worker is done; a
// theme nobody plays any more is let go, samples and all.
TEST_F(SdlOutput, VoicesWaitForTheWorkerAndThemesAreReleasedAfterwards) {
    UseDriver("dummy");
    const auto dir = std::filesystem::temp_directory_path() / "kv_audio_wait_songs";
    std::filesystem::create_directories(dir);
    // The file name without its extension is the clip name given to Play. The temporary stream
    // closes at the end of the statement, so the text is on disk before the bank looks for it.
    std::ofstream(dir / "theme_truc.txt") << "tempo 120\nscale D4 yo\nloop on\n"
                                             "track lead flute\npattern lead a 0 2 4 2 0 2 4 2\n"
                                             "section A\n  lead a\nend\nplay A\n";
    SoundBank bank(dir.string());
    auto out = SdlMixerAudioOutput::Open(bank, 4);
    ASSERT_NE(out, nullptr);
    const int theme = out->Play("theme_truc", 0.6f, true);
    ASSERT_GT(theme, 0);
    EXPECT_TRUE(out->IsPlaying(theme));
    // Gives the worker up to 500 × 10 ms, about five seconds. Update is part of the loop because
    // the wait is for the voice to start, not just for the clip to be ready.
    for (int i = 0; i < 500 && out->ChunkCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out->Update(0.01);
    }
    ASSERT_EQ(out->ChunkCount(), 1u) << "the theme never started";
    EXPECT_TRUE(out->IsPlaying(theme));
    EXPECT_EQ(bank.CachedCount(), 1u);
    out->Stop(theme);
    // Stopping the last voice of a theme frees the output's chunk and the bank's samples in the
    // same call, without another Update.
    EXPECT_EQ(out->ChunkCount(), 0u);
    EXPECT_EQ(bank.CachedCount(), 0u);
    // Unknown names still fail at once.
    EXPECT_EQ(out->Play("no_such_clip", 1.0f, false), 0);
    std::filesystem::remove_all(dir);
}

// With a song cache a theme plays from its file: rendered straight to disk
// by the worker, then streamed, so neither the output nor the bank holds its
// samples. A second theme at once has no music player left and plays from
// memory, and is let go when it stops.
TEST_F(SdlOutput, ThemesStreamFromTheSongCacheAndHoldNoSamples) {
    UseDriver("dummy");
    const auto root =
        std::filesystem::temp_directory_path() / ("kv_audio_stream_" + std::to_string(::getpid()));
    const auto music = root / "music", cache = root / "cache";
    std::filesystem::create_directories(music);
    for (const char* name : {"theme_truc", "theme_nui"})
        std::ofstream(music / (std::string(name) + ".txt"))
            << "tempo 120\nscale D4 yo\nloop on\ntrack lead flute\n"
               "pattern lead a 0 2 4 2 0 2 4 2\nsection A\n  lead a\nend\nplay A\n";
    SoundBank bank(music.string());
    // Set before anything is played: without a song cache the theme would be held in memory, as in
    // the test above.
    bank.SetSongCache(audio::SongCache(cache));
    auto out = SdlMixerAudioOutput::Open(bank, 4);
    ASSERT_NE(out, nullptr);
    const int theme = out->Play("theme_truc", 0.6f, true);
    ASSERT_GT(theme, 0);
    EXPECT_TRUE(out->IsPlaying(theme)) << "waiting for its file counts as playing";
    for (int i = 0; i < 500 && !out->Streaming(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out->Update(0.01);
    }
    ASSERT_TRUE(out->Streaming()) << "the theme never started streaming";
    EXPECT_TRUE(out->IsPlaying(theme));
    // Nothing is held in either place, which shows that the sound comes from the file and not from
    // a decoded copy.
    EXPECT_EQ(out->ChunkCount(), 0u);
    EXPECT_EQ(bank.CachedCount(), 0u);
    EXPECT_EQ(bank.StreamSong("theme_truc").state, SoundBank::SongStream::State::Ready);
    EXPECT_TRUE(std::filesystem::exists(bank.StreamSong("theme_truc").path));
    out->SetVoiceVolume(theme, 0.3f);
    out->SetMasterVolume(0.5f);

    // The first theme still occupies the one music player, so this one becomes a chunk: ChunkCount
    // goes to 1 while the streamed theme adds nothing to it.
    const int second = out->Play("theme_nui", 0.6f, true);
    for (int i = 0; i < 500 && out->ChunkCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out->Update(0.01);
    }
    EXPECT_EQ(out->ChunkCount(), 1u) << "the second theme plays from memory";
    EXPECT_TRUE(out->IsPlaying(second));
    out->Stop(second);
    EXPECT_EQ(bank.CachedCount(), 0u);

    out->Stop(theme);
    EXPECT_FALSE(out->IsPlaying(theme));
    EXPECT_FALSE(out->Streaming());
    // The music player is free again for the next theme, at once now.
    const int again = out->Play("theme_nui", 0.6f, true);
    for (int i = 0; i < 500 && !out->Streaming(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out->Update(0.01);
    }
    EXPECT_TRUE(out->Streaming());
    out->StopAll();
    EXPECT_FALSE(out->IsPlaying(again));
    EXPECT_FALSE(out->Streaming());
    // The output is closed before the folder that holds its song files is removed.
    out.reset();
    std::filesystem::remove_all(root);
}

// A scene load asks for its jingles at once (they may need a song rendered)
// and leaves its effects until they are played: the first play waits for the
// worker, counting as playing, and then sounds.
TEST_F(SdlOutput, ASceneAsksForItsJinglesAndSynthesisesEffectsWhenFirstPlayed) {
    UseDriver("dummy");
    const auto music =
        std::filesystem::temp_directory_path() / ("kv_audio_lazy_" + std::to_string(::getpid()));
    std::filesystem::create_directories(music);
    std::ofstream(music / "jingle_lives.txt")
        << "tempo 120\nscale D4 yo\nloop off\ntrack lead flute\n"
           "pattern lead a 0 2 4\nsection A\n  lead a\nend\nplay A\n";
    SoundBank bank(music.string());
    auto out = SdlMixerAudioOutput::Open(bank, 4);
    ASSERT_NE(out, nullptr);
    out->Prefetch({"coin_1", "jingle_lives"});
    // Only the bank is being waited for, so no Update is needed here. The count stops at 1: the
    // jingle is made, and coin_1, though named, is not.
    for (int i = 0; i < 500 && bank.CachedCount() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(bank.CachedCount(), 1u);
    EXPECT_NE(bank.TryGet("jingle_lives"), nullptr) << "the jingle is ready";
    const int coin = out->Play("coin_1", 1.0f, false);
    ASSERT_GT(coin, 0);
    EXPECT_TRUE(out->IsPlaying(coin));
    for (int i = 0; i < 500 && out->ChunkCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // No time passes in these updates, so a waiting voice must start because its clip is ready
        // and not because a clock moved on.
        out->Update(0.0);
    }
    EXPECT_EQ(out->ChunkCount(), 1u) << "the coin never sounded";
    EXPECT_TRUE(out->IsPlaying(coin));
    // The jingle from the prefetch and the coin made by its first play.
    EXPECT_EQ(bank.CachedCount(), 2u);
    out.reset();
    std::filesystem::remove_all(music);
}

// With a song cache a scene's jingles are put on disk when it loads, not
// held; played, one is read back and sounds, and is let go after.
TEST_F(SdlOutput, WithASongCacheJinglesWaitOnDisk) {
    UseDriver("dummy");
    const auto root =
        std::filesystem::temp_directory_path() / ("kv_audio_jingle_" + std::to_string(::getpid()));
    const auto music = root / "music", cache = root / "cache";
    std::filesystem::create_directories(music);
    std::ofstream(music / "jingle_lives.txt")
        << "tempo 120\nscale D4 yo\nloop off\ntrack lead flute\n"
           "pattern lead a 0 2 4\nsection A\n  lead a\nend\nplay A\n";
    SoundBank bank(music.string());
    bank.SetSongCache(audio::SongCache(cache));
    auto out = SdlMixerAudioOutput::Open(bank, 4);
    ASSERT_NE(out, nullptr);
    out->Prefetch({"jingle_lives"});
    for (int i = 0;
         i < 500 && bank.StreamSong("jingle_lives").state != SoundBank::SongStream::State::Ready;
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(bank.StreamSong("jingle_lives").state, SoundBank::SongStream::State::Ready);
    // Ready here means that the file exists; the samples are not kept in the bank.
    EXPECT_EQ(bank.CachedCount(), 0u);
    const int jingle = out->Play("jingle_lives", 1.0f, false);
    ASSERT_GT(jingle, 0);
    for (int i = 0; i < 500 && out->ChunkCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out->Update(0.0);
    }
    // Unlike a looping theme, the jingle is loaded as a chunk when played.
    EXPECT_EQ(out->ChunkCount(), 1u) << "the jingle never sounded";
    out->Stop(jingle);
    EXPECT_EQ(bank.CachedCount(), 0u);
    out.reset();
    std::filesystem::remove_all(root);
}

// A scene load lets go of what the last scene named but never played and the
// new one does not name; what played stays, and what the new scene names.
TEST_F(SdlOutput, ASceneLoadReleasesEffectsNobodyPlayed) {
    UseDriver("dummy");
    SoundBank bank;
    auto out = SdlMixerAudioOutput::Open(bank, 4);
    ASSERT_NE(out, nullptr);
    // All four are cached up front, so the count after the second Prefetch shows exactly what was
    // released.
    for (const char* clip : {"coin_1", "coin_2", "diamond", "scroll"}) bank.Get(clip);
    out->Prefetch({"coin_1", "coin_2", "scroll"});  // the first scene
    const int coin = out->Play("coin_1", 1.0f, false);
    ASSERT_GT(coin, 0);
    const int scroll = out->Play("scroll", 1.0f, true);
    ASSERT_GT(scroll, 0);
    // A stopped effect stays cached, unlike a theme, because having been played is what protects
    // it in the next Prefetch.
    out->Stop(scroll);
    out->Prefetch({"diamond"});  // the next scene
    // From four clips only coin_2 goes: coin_1 and scroll were played, and diamond is named by the
    // new scene.
    EXPECT_EQ(bank.CachedCount(), 3u) << "coin_2 was named, never played, and is not named now";
    // Played ones are still there, ready: they start at once.
    EXPECT_NE(bank.TryGet("coin_1"), nullptr);
    EXPECT_NE(bank.TryGet("scroll"), nullptr);
    EXPECT_NE(bank.TryGet("diamond"), nullptr);
}

TEST_F(SdlOutput, NoDeviceMeansNullAndTheFactoryFallsBack) {
    // SDL knows no driver of this name, so opening fails on any machine, with or without sound
    // hardware.
    UseDriver("no_such_driver");
    SetLogToStderr(false);
    SoundBank bank;
    EXPECT_EQ(SdlMixerAudioOutput::Open(bank), nullptr);
    EXPECT_EQ(CreateSdlMixerAudioOutput(bank), nullptr);
    auto fallback = CreateAudioOutput(bank, false);
    ASSERT_NE(fallback, nullptr);
    // The factory returns a base pointer, so the cast is what tells which kind was made.
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(fallback.get()), nullptr);
    SetLogToStderr(true);
}

TEST(AudioFactory, HeadlessAlwaysGetsTheNullOutput) {
    SoundBank bank;
    // The flag alone decides; no driver is set here, so the result must not depend on what the
    // machine offers.
    auto out = CreateAudioOutput(bank, true);
    EXPECT_NE(dynamic_cast<NullAudioOutput*>(out.get()), nullptr);
}

}  // namespace
}  // namespace kv
