/*
 * Tests the small sound components: a player for an AudioSource, the holder of the global sound
 * switch, and the button that flips that switch. The switch is a static flag that outlives scenes
 * and tests, so the fixture sets it to on both before and after each test. Scenes are loaded from
 * inline JSON, methods are called directly or by message name, and the results are read from the
 * list of played clips, the button's sprite and the log.
 */
#include <gtest/gtest.h>

#include "game/level/audio_control.h"
#include "game/level/button_sound_control.h"
#include "game/level/effects_fixture.h"
#include "game/level/play_audio_source.h"
#include "platform/ui.h"

namespace kv::test {
namespace {

class SoundHelpersTest : public EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        AudioControl::enbaleSound = true;
    }
    void TearDown() override {
        AudioControl::enbaleSound = true;
        EffectsWorld::TearDown();
    }
};

TEST_F(SoundHelpersTest, PlayAudioPlaysItsSourceAndIgnoresAMissingOne) {
    Load("a", R"({"objects": [
        {"name": "Gong", "components": [{"type": "AudioSource", "clip": "checkpoint"},
                                        {"type": "PlayAudioSource", "SoundSource": "Gong"}]},
        {"name": "Mute", "components": [{"type": "PlayAudioSource"}]}]})");
    Scene::Find("Gong")->SendMessage("PlayAudio");
    // Mute names no source; its call must add nothing to the list of played clips.
    Scene::Find("Mute")->SendMessage("PlayAudio");
    EXPECT_EQ(Played(), std::vector<std::string>{"checkpoint"});
}

TEST_F(SoundHelpersTest, TheSwitchHolderOutlivesScenesAndStaysSingle) {
    const std::string scene =
        R"({"objects": [{"name": "Sound", "components": [{"type": "AudioControl"}]}]})";
    Load("a", scene);
    AudioControl* first = AudioControl::Instance();
    ASSERT_NE(first, nullptr);
    // An ordinary object would go with its scene, and this scene has no holder that could take its
    // place.
    Load("b", R"({"objects": []})");
    EXPECT_EQ(AudioControl::Instance(), first) << "survives the scene load";
    // Entering the scene again brings a second holder while the first is alive. After a tick the
    // newcomer must be gone and the first still be the instance.
    Load("a", scene);  // the scene that holds one, entered again
    Ticks(1);
    EXPECT_EQ(AudioControl::Instance(), first);
    int holders = 0;
    // The world's list can still contain objects already destroyed, so those are skipped before
    // counting.
    for (auto& o : world->objects()) holders += !o->destroyed() && o->GetComponent<AudioControl>();
    EXPECT_EQ(holders, 1);
    first->OpenSound("theme_truc");
    first->StopSound("theme_truc");
    first->StopAllSound();
    EXPECT_TRUE(Played().empty()) << "the hooks play and stop nothing";
}

TEST_F(SoundHelpersTest, SoundButtonFlipsTheSwitchAndShowsIt) {
    LogCapture log;
    Load("a", R"({"objects": [{"name": "Sound", "components": [{"type": "AudioControl"}]},
        {"name": "SoundButton", "active": false, "components": [{"type": "Image", "sprite": "x"},
         {"type": "buttongSoundControl", "sprOn": "sound_on", "sprOff": "sound_off"}]}]})");
    GameObject* button = Scene::FindIncludingInactive("SoundButton");
    auto* img = button->GetComponent<Image>();
    // The flag is cleared while the button is still inactive, so the sprite shows whether enabling
    // reads the switch. The scene's own sprite "x" matches neither state.
    AudioControl::enbaleSound = false;
    button->SetActive(true);
    EXPECT_EQ(img->sprite, "sound_off") << "shows the switch as it is when enabled";
    auto* control = button->GetComponent<buttongSoundControl>();
    control->ClickSound();
    EXPECT_TRUE(AudioControl::enbaleSound);
    EXPECT_EQ(img->sprite, "sound_on");
    EXPECT_TRUE(log.Contains("theem dong mo am thanh bg vao"));
    // The same method reached by message name, the other way round: on goes back to off.
    button->SendMessage("ClickSound");
    EXPECT_FALSE(AudioControl::enbaleSound);
    EXPECT_EQ(img->sprite, "sound_off");
    button->SetActive(false);
    // Changed behind the button's back while it is hidden; enabling it again must refresh the
    // sprite without a click.
    AudioControl::enbaleSound = true;
    button->SetActive(true);
    EXPECT_EQ(img->sprite, "sound_on");
}

}  // namespace
}  // namespace kv::test
