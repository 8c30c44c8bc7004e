// The menu's popups: the rating popup through the shipped scene, the
// world-space quit button and its counter, and the promotion button.
#include <gtest/gtest.h>

#include "game/menus/more_game.h"
#include "game/menus/world_buttons.h"
#include "game/state/constant_sdk.h"
#include "menu_run.h"

namespace kv::test {
namespace {

// Both star counts go through the same pages and store KeyStar; only five stars log the store
// address and write KeyEpRateStar. The checks at steps 100 and 110 lie on either side of the
// change from RatePage to RateSuccess.
TEST(RatingPopup, FiveStarsOpenTheStorePageAndThankAfterTwoSeconds) {
    for (int stars : {5, 4}) {
        TempDir tmp;
        MenuRun r =
            RunMenu(tmp, 170, "2 tap RateButton\n5 tap Star" + std::to_string(stars) + "\n", {},
                    {"PopRate.active", "TextRate.active", "TextEpRate.active", "RatePage.active",
                     "RateSuccess.active", "UI.UIManager._Star"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.At(3)["PopRate.active"], true);
        EXPECT_EQ(r.At(3)["TextRate.active"], true);
        EXPECT_EQ(r.At(3)["TextEpRate.active"], false);
        EXPECT_EQ(r.At(100)["RatePage.active"], true);  // 2 s of game time after the tap
        EXPECT_EQ(r.At(110)["RateSuccess.active"], true);
        EXPECT_EQ(r.At(110)["RatePage.active"], false);
        EXPECT_EQ(r.Pref("KeyStar"), stars);
        EXPECT_EQ(r.Logged("details?id="), stars == 5) << stars;
        if (stars == 5)
            EXPECT_EQ(r.Pref("KeyEpRateStar"), 1);
        else
            EXPECT_FALSE(r.HasPref("KeyEpRateStar"));
    }
}

// The key is released between the two presses so that the second counts as a new one.
TEST(QuitPopup, EscapeOpensItAndEscapeClosesIt) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 60, "5 key down escape\n6 key up escape\n20 key down escape\n21 key up escape\n", {},
        {"PopQuit.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(4)["PopQuit.active"], false);
    EXPECT_EQ(r.At(10)["PopQuit.active"], true);
    EXPECT_EQ(r.Last()["PopQuit.active"], false);  // shrank away in 0.25 s
}

class WorldButtons : public WorldFixture {
protected:
    void LoadQuit() {
        Load("a", R"({"objects": [
            {"name": "Panel", "position": [0, -20]},
            {"name": "QuitBtn", "components": [{"type": "Quit", "bang": "Panel", "Vec3": [1, 2, 0]}]}]})");
        Ticks(1);
    }
    // One attempt is a press followed by a release on the same button, called directly without a
    // pointer.
    void Attempt() {
        auto* q = Scene::Find("QuitBtn")->GetComponent<Quit>();
        q->OnPress_IE(0);
        q->OnRelease_IE(0);
    }
};

// The pref named 5 must be set for the attempts to be counted; without it the next test quits at
// once. The first two attempts ask to quit, and the third moves Panel from (0, -20) to the
// button's Vec3 instead.
TEST_F(WorldButtons, QuitBringsTheRatePanelOnTheThirdAttempt) {
    prefs.SetInt("5", 1);
    LogCapture log;
    LoadQuit();
    EXPECT_EQ(prefs.GetInt("Tanxuat"), 1);
    Attempt();
    EXPECT_TRUE(world->quitRequested);
    // The flag stays set once raised, so it is cleared by hand before the next attempt can be
    // judged.
    world->quitRequested = false;
    Attempt();
    EXPECT_TRUE(world->quitRequested);
    world->quitRequested = false;
    Attempt();
    EXPECT_FALSE(world->quitRequested);
    EXPECT_TRUE(log.Contains("Do somethings here!"));
    EXPECT_EQ(Scene::Find("Panel")->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(prefs.GetInt("Rate"), 0);
}

TEST_F(WorldButtons, QuitWithoutLevelFiveQuitsAtOnce) {
    LoadQuit();
    Attempt();
    EXPECT_TRUE(world->quitRequested);
    EXPECT_EQ(prefs.GetInt("Rate"), 0);
}

TEST_F(WorldButtons, APromotionListThatIsEmptyOpensTheFixedPage) {
    // The list is present but empty, which differs from the unset state restored at the end. It is
    // set before the scene loads, so the button finds it when it starts.
    ConstantSdk::listMoreApp = std::vector<MoreAppObject>{};
    Load(
        "a",
        R"({"objects": [{"name": "M", "components": [{"type": "MoreGame", "defaultUrl": "https://fixed.example/app"}]}]})");
    Ticks(1);
    EXPECT_EQ(Scene::Find("M")->GetComponent<MoreGame>()->url, "https://fixed.example/app");
    // The list is static and would otherwise carry over into later tests in the same process.
    ConstantSdk::listMoreApp.reset();
}

}  // namespace
}  // namespace kv::test
