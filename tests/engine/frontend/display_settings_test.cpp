// The window follows the player's display settings as they change: the frame
// cap over the game's own rate, fullscreen and windowed, vsync.
#include "engine/app/display_settings.h"

#include <gtest/gtest.h>

#include "offscreen.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "support/test_world.h"

namespace kv {
namespace {

class DisplaySettingsTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does, so
        // video_ can be null there.
        if (!sdl_.ok()) GTEST_SKIP() << "SDL offscreen video unavailable: " << sdl_.error();
        std::string err;
        video_ = render::Video::Open({}, err);
        ASSERT_TRUE(video_) << err;
    }
    void TearDown() override {
        // The window goes first, while SDL and the world it was opened beside are still up.
        video_.reset();
        WorldFixture::TearDown();
    }
    test::DriverLeaksIgnored leaks_;
    // Declared before video_, so SDL is started before a window can exist and is shut down after
    // it.
    test::OffscreenVideo sdl_;
    std::unique_ptr<render::Video> video_;
};

struct CapCase {
    const char* name;
    int stored;     // -2: none stored
    double budget;  // -1: what vsync alone gives
};

class FrameCap : public DisplaySettingsTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(FrameCap, DecidesTheFrameBudget) {
    // With -2 the key stays unset, which is a different case from a stored 0.
    if (GetParam().stored != -2) Prefs::SetInt(Settings::kFrameCap, GetParam().stored);
    DisplaySettings d(*video_);
    // A case with budget -1 depends on the machine: when vsync took hold it sets the pace and the
    // budget is 0, otherwise the loop rests to 1/120 s.
    const double want =
        GetParam().budget >= 0 ? GetParam().budget : (video_->vsynced() ? 0.0 : 1.0 / 120);
    // The game's own rate is 50 here, so an absent cap and the unsupported 7 both give 1/50 s,
    // while 144 gives 1/144 s although it is above that rate.
    EXPECT_DOUBLE_EQ(d.FrameBudget(50), want);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameCap,
                         ::testing::Values(CapCase{"AbsentKeepsTheGamesRate", -2, 1.0 / 50},
                                           CapCase{"Thirty", 30, 1.0 / 30},
                                           CapCase{"OneFortyFour", 144, 1.0 / 144},
                                           CapCase{"None", 0, -1},
                                           CapCase{"NonsenseKeepsTheGamesRate", 7, 1.0 / 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplaySettingsTest, OnlyAChangeMovesTheWindow) {
    Prefs::SetInt(Settings::kFullscreen, 1);
    video_->SetFullscreen(false);  // as a --windowed run starts
    // Built after the preference is stored, so the saved 1 is the starting point that Follow
    // compares with.
    DisplaySettings d(*video_);
    d.Follow();
    EXPECT_FALSE(video_->fullscreen()) << "a saved value the window already had is no change";
    // Passing through 0 makes the next 1 differ from the value last followed, and that difference
    // is what switches the window.
    Prefs::SetInt(Settings::kFullscreen, 0);
    d.Follow();
    Prefs::SetInt(Settings::kFullscreen, 1);
    d.Follow();
    EXPECT_TRUE(video_->fullscreen());
    Prefs::SetInt(Settings::kFullscreen, 0);
    d.Follow();
    EXPECT_FALSE(video_->fullscreen());
}

TEST_F(DisplaySettingsTest, VsyncOffIsFollowed) {
    DisplaySettings d(*video_);
    Prefs::SetInt(Settings::kVsync, 0);
    d.Follow();
    EXPECT_FALSE(video_->vsynced());
    Prefs::SetInt(Settings::kFrameCap, 0);
    EXPECT_DOUBLE_EQ(d.FrameBudget(50), 1.0 / 120) << "unsynced and uncapped still rests";
}

}  // namespace
}  // namespace kv
