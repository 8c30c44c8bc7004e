/*
 * Plays sources against an output that makes no sound but records each play and keeps track of its
 * voices. The fixture loads a hub with a short effect and a music source whose loop starts by
 * itself. Tests then change sources or the static volumes, tick the world and compare the recorded
 * events, the voices and the log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/null_audio_output.h"
#include "engine/audio/source/audio_hook.h"
#include "platform/audio.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class AudioSourceTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Installed before the scene loads, because the music starts on awake. That is why the
        // theme is the first recorded event in the tests.
        audio::SetAudioOutput(&out);
        Audio::SetMasterVolume(1);
        Load("a", R"({"objects": [{"name": "Hub", "components": [
            {"type": "AudioSource", "clip": "hit", "volume": 0.8}]},
            {"name": "Music", "components": [{"type": "AudioSource", "clip": "theme", "loop": true, "playOnAwake": true}]}]})");
        hub = Scene::Find("Hub")->GetComponent<AudioSource>();
        music = Scene::Find("Music")->GetComponent<AudioSource>();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // Taken out only after the base teardown has run. The volumes are static and would
        // otherwise carry over into later tests.
        audio::SetAudioOutput(nullptr);
        Audio::SetMasterVolume(1);
        Audio::SetMusicVolume(1);
        Audio::SetEffectsVolume(1);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (auto& e : out.Events()) names.push_back(e.clip);
        return names;
    }
    // Gives the length of a clip in seconds. A negative length stands for a clip that does not
    // exist.
    NullAudioOutput out{[](std::string_view clip) -> double {
        if (clip == "hit") return 0.5;
        if (clip == "theme") return 30;
        if (clip == "ting") return 0.2;
        if (clip == "theme_truc") return 30;
        return -1;
    }};
    AudioSource* hub = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(AudioSourceTest, PlaysAreRecordedWithTheirSettingsAndEndWithTheClip) {
    LogCapture log;
    hub->Play();
    hub->PlayOneShot("ting", 0.5f);
    ASSERT_EQ(Played(), (std::vector<std::string>{"theme", "hit", "ting"}));
    EXPECT_FLOAT_EQ(out.Events()[1].volume, 0.8f);
    // A one-shot's own volume is multiplied by that of its source: 0.5 times 0.8 is 0.4.
    EXPECT_FLOAT_EQ(out.Events()[2].volume, 0.4f);
    EXPECT_TRUE(out.Events()[0].loop);
    EXPECT_TRUE(log.Contains("audio: play hit"));
    EXPECT_TRUE(hub->isPlaying());
    // 24 ticks are 0.48 s, just short of the clip's end. Two more make 0.52 s.
    Ticks(24);
    EXPECT_TRUE(hub->isPlaying());
    Ticks(2);
    EXPECT_FALSE(hub->isPlaying()) << "a 0.5 s clip is over after 0.5 s";
    EXPECT_TRUE(music->isPlaying()) << "a loop goes on";
}

TEST_F(AudioSourceTest, ReplayRestartsStopAndDisableSilence) {
    hub->Play();
    // Remembered because the replay gives the source another voice, and the old one must be silent
    // by then.
    const int first = hub->voice();
    Ticks(10);
    hub->Play();
    EXPECT_FALSE(out.IsPlaying(first));
    EXPECT_TRUE(hub->isPlaying());
    hub->Stop();
    EXPECT_FALSE(hub->isPlaying());
    music->gameObject()->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(out.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeChangesReachThePlayingVoiceAndMasterVolumeIsClamped) {
    music->volume = 0.3f;
    // Volume and mute are plain fields, so a change reaches the voice with the next tick.
    Ticks(1);
    EXPECT_FLOAT_EQ(out.VoiceVolume(music->voice()), 0.3f);
    music->mute = true;
    Ticks(1);
    EXPECT_FLOAT_EQ(out.VoiceVolume(music->voice()), 0.0f);
    Audio::SetMasterVolume(1.5f);
    EXPECT_EQ(Audio::masterVolume(), 1.0f);
    Audio::SetMasterVolume(-2);
    EXPECT_EQ(Audio::masterVolume(), 0.0f);
    // The master volume goes straight to the output, with no tick in between.
    EXPECT_EQ(out.MasterVolume(), 0.0f);
}

TEST_F(AudioSourceTest, MusicAndEffectsHaveVolumesOfTheirOwn) {
    music->clip = "theme_truc";  // a theme of the catalogue: the music volume
    music->Play();
    Audio::SetMusicVolume(0.5f);
    Audio::SetEffectsVolume(0.25f);
    Ticks(1);
    EXPECT_FLOAT_EQ(out.VoiceVolume(music->voice()), 0.5f) << "a playing theme follows at once";
    hub->Play();
    // The source's volume times the effects volume, 0.2. The one-shot below has a third factor and
    // comes to 0.1.
    EXPECT_FLOAT_EQ(out.VoiceVolume(hub->voice()), 0.8f * 0.25f);
    hub->PlayOneShot("ting", 0.5f);
    EXPECT_FLOAT_EQ(out.Events().back().volume, 0.4f * 0.25f);
    Audio::SetEffectsVolume(3);
    EXPECT_EQ(Audio::effectsVolume(), 1.0f);
    Audio::SetMusicVolume(std::nanf(""));
    EXPECT_EQ(Audio::musicVolume(), 1.0f) << "nonsense is the full default";
    // One tick brings the effects volume, clamped from 3 to 1, to the hub's voice that is still
    // playing.
    Ticks(1);
    EXPECT_FLOAT_EQ(out.VoiceVolume(hub->voice()), 0.8f);
}

TEST_F(AudioSourceTest, TearingTheWorldDownLeavesNoLoopPlaying) {
    ASSERT_TRUE(music->isPlaying());
    // Destroys the world while the output is still installed, so the voice count can be read
    // afterwards.
    world.reset();
    EXPECT_EQ(out.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, ASourceThatIsOffPlaysNothing) {
    hub->SetEnabled(false);
    hub->Play();
    hub->PlayOneShot("ting");
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_EQ(Played(), std::vector<std::string>{"theme"});
}

TEST_F(AudioSourceTest, EmptyClipIsSilenceAndUnknownClipIsReportedOnce) {
    LogCapture log;
    hub->clip = "";
    hub->Play();
    EXPECT_FALSE(hub->isPlaying());
    EXPECT_EQ(log.Errors(), 0);
    hub->clip = "no_such_clip";
    hub->Play();
    hub->Play();
    EXPECT_FALSE(hub->isPlaying());
    // Two attempts with the same unknown clip give one error, and neither is recorded as a play.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"theme"});
}

}  // namespace
}  // namespace kv::test
