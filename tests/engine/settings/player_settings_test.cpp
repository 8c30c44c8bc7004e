// The player's settings: their keys of their own beside the game's, the
// defaults of an empty store, and saved nonsense read as a valid value.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "support/scene_run.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class PlayerSettings : public WorldFixture {
protected:
    // The volumes are set through static calls and are not tied to a fixture object, so they are
    // put back to full here; otherwise a test that applies 0.25 could quieten the ones after it.
    void TearDown() override {
        Audio::SetMusicVolume(1);
        Audio::SetEffectsVolume(1);
        WorldFixture::TearDown();
    }
};

TEST_F(PlayerSettings, AnEmptyStoreGivesTheDefaults) {
    EXPECT_EQ(Settings::musicVolume(), 1.0f);
    EXPECT_EQ(Settings::effectsVolume(), 1.0f);
    EXPECT_FALSE(Settings::reduceFlashing());
    EXPECT_TRUE(Settings::screenShake());
    // -1 stands for no usable choice and differs from 0, which is a value a player can store and
    // which reads back as 0.
    EXPECT_EQ(Settings::frameCap(), -1) << "absent: the game's own frame rate";
}

TEST_F(PlayerSettings, KeysAreTheirOwnAndLeaveTheMasterVolumeAlone) {
    // Stored before ApplyAudio runs, so the check further down shows that applying the two volumes
    // leaves this key as it was.
    Prefs::SetFloat("AudioValue", 0.7f);
    Prefs::SetFloat(Settings::kMusicVolume, 0.25f);
    Prefs::SetFloat(Settings::kEffectsVolume, 0.5f);
    // Storing a preference is not relied on to change the sound; this call carries the stored
    // volumes over to Audio, where the next two checks read them.
    Settings::ApplyAudio();
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Audio::effectsVolume(), 0.5f);
    // The fallback is 0, so a lost key would fail the check instead of passing by default.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("AudioValue", 0), 0.7f);
    for (const char* key :
         {Settings::kMusicVolume, Settings::kEffectsVolume, Settings::kFullscreen, Settings::kVsync,
          Settings::kFrameCap, Settings::kReduceFlashing, Settings::kScreenShake})
        EXPECT_NE(std::string(key), "AudioValue");
}

struct StoredCase {
    const char* name;
    float music;
    float wantMusic;
    int cap;
    int wantCap;
};

// PlayerSettings already brings in the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class StoredNonsense : public PlayerSettings, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredNonsense, ReadsAsAValidValue) {
    const StoredCase& c = GetParam();
    Prefs::SetFloat(Settings::kMusicVolume, c.music);
    Prefs::SetInt(Settings::kFrameCap, c.cap);
    EXPECT_FLOAT_EQ(Settings::musicVolume(), c.wantMusic);
    EXPECT_EQ(Settings::frameCap(), c.wantCap);
}

// Each row tests two unrelated settings at once. Volumes out of range go to the nearest end (7 to
// 1, -1 to 0), while NaN, which has no nearest end, reads as the default 1. Caps are not clamped:
// 61, -30 and 1000000 all read as -1, the same as an absent key.
INSTANTIATE_TEST_SUITE_P(Cases, StoredNonsense,
                         ::testing::Values(StoredCase{"InRange", 0.4f, 0.4f, 144, 144},
                                           StoredCase{"NoCap", 0.0f, 0.0f, 0, 0},
                                           StoredCase{"TooLoud", 7.0f, 1.0f, 61, -1},
                                           StoredCase{"Negative", -1.0f, 0.0f, -30, -1},
                                           StoredCase{"NotANumber", std::nanf(""), 1.0f, 1000000,
                                                      -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The volume the menu's theme starts at, from the runner's audio log.
std::string MenuThemePlay(const std::vector<std::string>& prefs) {
    // Each call has its own folder, so the runs compared below do not share files.
    TempDir tmp;
    SceneRun run{"Select", 3, "", {}, {"--pref", "G11=int:1"}};
    for (auto& p : prefs) run.extra.insert(run.extra.end(), {"--pref", p});
    for (auto& j : RunScene(tmp, run).records)
        if (j.contains("log") && j["log"].get<std::string>().starts_with("audio: play theme_menu"))
            return j["log"];
    // With no such log line the result is empty, so every search for a volume in it fails the
    // test.
    return "";
}

TEST(PlayerSettingsRun, SavedVolumesReachTheMusicFromTheFirstNote) {
    // The run without saved volumes sets the baseline of 0.60 that the others are measured
    // against: a music volume of 0.5 halves it to 0.30, and an effects volume of 0 leaves it
    // unchanged.
    const std::string plain = MenuThemePlay({});
    ASSERT_NE(plain.find("volume 0.60"), std::string::npos) << plain;
    EXPECT_NE(MenuThemePlay({"opt_music_volume=float:0.5"}).find("volume 0.30"), std::string::npos);
    EXPECT_NE(MenuThemePlay({"opt_sfx_volume=float:0"}).find("volume 0.60"), std::string::npos)
        << "the effects volume is not the music's";
}

}  // namespace
}  // namespace kv::test
