// The level map of the shipped "Select" scene, driven like a player does:
// taps on the buttons, saved progress given as prefs.
#include <gtest/gtest.h>

#include "menu_run.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;

// The prefs start empty and firstLaunch keeps RunMenu from adding G11, so what the save holds at
// the end was written by the scene during these ten steps.
TEST(LevelMap, FirstLaunchCreatesTheKeysAndShowsTheGuide) {
    TempDir tmp;
    MenuRun r =
        RunMenu(tmp, 10, "", {},
                {"Guide.active", "PageTruc.active", "PageRung.active",
                 "PageTruc.MainSlideLevels.scrollTongText.text", "truc1Button.LevelButton.canPlay",
                 "truc2Button.LevelButton.canPlay", "Menu.mainlv.musiconoff.text"},
                "Select", /*firstLaunch=*/true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()["Guide.active"], true);
    EXPECT_EQ(r.Last()["PageTruc.active"], true);
    EXPECT_EQ(r.Last()["PageRung.active"], false);
    EXPECT_EQ(r.Last()["PageTruc.MainSlideLevels.scrollTongText.text"], "0/45");
    EXPECT_EQ(r.Last()["truc1Button.LevelButton.canPlay"], true);
    EXPECT_EQ(r.Last()["truc2Button.LevelButton.canPlay"], false);
    EXPECT_EQ(r.Last()["Menu.mainlv.musiconoff.text"], "Music : On");
    EXPECT_EQ(r.Pref("truc1"), 1);
    EXPECT_FALSE(r.HasPref("truc1Scroll"));
    // Pref gives -999 for a missing key, so a 0 here proves that the key was created and not
    // merely that it reads as zero. truc1Scroll needs HasPref above because it is expected to be
    // absent.
    EXPECT_EQ(r.Pref("truc2"), 0);
    EXPECT_EQ(r.Pref("truc15Scroll"), 0);
    EXPECT_EQ(r.Pref("G11"), 1);
    // AudioValue is compared through the raw JSON because Pref converts to int and would cut off a
    // fraction: a stored 1.9 would pass as 1.
    EXPECT_EQ(r.prefs["AudioValue"]["value"], 1.0);
    EXPECT_EQ(r.prefs["TransInUse"]["value"], "bienhinh_goccay");
    EXPECT_EQ(r.Pref("bienhinh_goccay"), 1);
    EXPECT_EQ(r.Pref("Coin"), 0);
}

// One row of PageSlide: the saved progress, the page expected on show, and the zero-based index of
// the level the page should rest on, so rung4 is index 3.
struct SlideCase {
    const char* name;
    Strings prefs;
    const char* page;
    int targetIndex;  // -1: the page does not slide
};

class PageSlide : public ::testing::TestWithParam<SlideCase> {};

// The timeline is empty, so the scene itself must pick the page from the prefs. The expected x
// comes from the page's own target list in the trace, which keeps the test valid when the map's
// layout changes; only the index is fixed by the case.
TEST_P(PageSlide, GlidesInOneSecondToTheHighestUnlockedLevel) {
    const SlideCase& c = GetParam();
    TempDir tmp;
    const std::string page = c.page;
    MenuRun r = RunMenu(tmp, 70, "", c.prefs,
                        {page + ".active", page + ".MainSlideLevels.content.localPosition",
                         page + ".MainSlideLevels.target"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()[page + ".active"], true);
    const auto& targets = r.Last()[page + ".MainSlideLevels.target"];
    const float x = r.Last()[page + ".MainSlideLevels.content.localPosition"][0].get<float>();
    // The negative index has to be caught before the lookup, since it must not be used on the JSON
    // array; such a page is expected to stay at 0.
    const float expected = c.targetIndex < 0 ? 0.0f : targets[c.targetIndex].get<float>();
    EXPECT_NEAR(x, expected, 0.01f);
    // A target of 0 can equal the place where the content rests without sliding, and the check for
    // movement would then fail although nothing is wrong.
    if (expected != 0.0f) {  // half way it is still moving
        const float mid = r.At(20)[page + ".MainSlideLevels.content.localPosition"][0].get<float>();
        EXPECT_NE(mid, expected);
    }
}

// TrucTwelve leaves levels 2 to 11 without a key: the target must be index 11, the highest
// unlocked level, and not the end of the unbroken run from level 1. The lambda turns the case name
// into the test name, so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSlide,
    ::testing::Values(SlideCase{"RungLevelsOneToFour",
                                {"rung1=int:1", "rung2=int:1", "rung3=int:1", "rung4=int:1"},
                                "PageRung",
                                3},
                      SlideCase{"RungLevelsOneToEight",
                                {"rung1=int:1", "rung2=int:1", "rung3=int:1", "rung4=int:1",
                                 "rung5=int:1", "rung6=int:1", "rung7=int:1", "rung8=int:1"},
                                "PageRung",
                                7},
                      SlideCase{"OnlyTheFirstLevel", {"truc1=int:1"}, "PageTruc", 0},
                      SlideCase{"TrucTwelve", {"truc1=int:1", "truc12=int:1"}, "PageTruc", 11}),
    [](const auto& info) { return std::string(info.param.name); });

// The page is shown by calling the tab's method directly, without a tap. With no rung progress
// saved, the total must read as zero and the content must stay at x = 0.
TEST(LevelMap, AWorldNotYetStartedShowsNoScrolls) {
    TempDir tmp;
    MenuRun r = RunMenu(tmp, 5, "2 call TabRung.MainBtn.HireAndShow\n", {},
                        {"PageRung.active", "PageRung.MainSlideLevels.scrollTongText.text",
                         "PageRung.MainSlideLevels.content.localPosition"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()["PageRung.active"], true);
    EXPECT_EQ(r.Last()["PageRung.MainSlideLevels.scrollTongText.text"], "0/45");
    EXPECT_EQ(r.Last()["PageRung.MainSlideLevels.content.localPosition"][0], 0);
}

// The first-run guide names the controls of the device in use.
TEST(LevelMap, TheGuideNamesTheInputInUse) {
    struct Case {
        std::string device, timeline, starts;
    };
    // The keyboard case sends no input, so it also fixes the wording used before a device has been
    // touched. The others press and release at steps 3 and 4, and the text is read at the last
    // step; the guide must still be open then, so the press may not dismiss it.
    for (const Case& c :
         {Case{"keyboard", "", "Welcome, ninja!\nChoose a level with the arrow keys"},
          Case{"mouse", "3 pointer down 5 5\n4 pointer up 5 5\n", "Welcome, ninja!\nClick a level"},
          Case{"touch", "3 pointer down 5 5 finger 0\n4 pointer up 5 5 finger 0\n",
               "Welcome, ninja!\nTap a level"},
          Case{"gamepad", "3 pad down dpright\n4 pad up dpright\n",
               "Welcome, ninja!\nChoose a level with the d-pad"}}) {
        TempDir tmp;
        MenuRun r = RunMenu(tmp, 8, c.timeline, {}, {"GuideMessage.Text.text", "Guide.active"},
                            "Select", /*firstLaunch=*/true);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.Last()["Guide.active"], true) << c.device;
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // text begins with the expected words; whatever follows them is left free.
        EXPECT_EQ(r.Last()["GuideMessage.Text.text"].get<std::string>().rfind(c.starts, 0), 0u)
            << c.device << ": " << r.Last()["GuideMessage.Text.text"];
    }
}

// The world tab and the upgrade tab of the panel on show are lit, whoever
// showed it: the world chooser at start, a tab, the upgrade button.
TEST(LevelMap, TheTabOfThePanelShownIsLit) {
    // Each reading falls between two taps (steps 2, 6 and 10 around taps at 5, 8 and 12), and the
    // light that should have gone out is checked along with the new one. rung1 alone is saved, so
    // the snow tab must light up without help from the prefs.
    TempDir tmp;
    MenuRun r =
        RunMenu(tmp, 20, "5 tap TabNui\n8 tap UpgradeButton\n12 tap TabHP\n", {"rung1=int:1"},
                {"TabTruc.TabLight.light.active", "TabRung.TabLight.light.active",
                 "TabNui.TabLight.light.active", "TabDash.TabLight.light.active",
                 "TabHP.TabLight.light.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(2)["TabRung.TabLight.light.active"], true);
    EXPECT_EQ(r.At(2)["TabTruc.TabLight.light.active"], false);
    EXPECT_EQ(r.At(2)["TabNui.TabLight.light.active"], false);
    EXPECT_EQ(r.At(6)["TabNui.TabLight.light.active"], true);
    EXPECT_EQ(r.At(6)["TabRung.TabLight.light.active"], false);
    EXPECT_EQ(r.At(10)["TabDash.TabLight.light.active"], true);
    EXPECT_EQ(r.Last()["TabHP.TabLight.light.active"], true);
    EXPECT_EQ(r.Last()["TabDash.TabLight.light.active"], false);
}

// The Boss page opens once 30 scrolls of the snow world are won.
Strings NuiScrolls(int total) {
    // Boss1 is unlocked whatever the total, so the scroll count is the one thing that differs
    // between the runs.
    Strings p{"Boss1=int:1"};
    for (int n = 1; n <= 15; ++n) {
        p.push_back("nui" + std::to_string(n) + "=int:1");
        // Fills the levels in order, three scrolls at most each. For 29, levels 1 to 9 take 27,
        // level 10 gets 29 - 27 = 2 and the rest 0; for 30, level 10 gets 3. The inner max keeps
        // levels past the total from going negative, and a total above 45 would be cut to 45.
        const int s = std::min(3, std::max(0, total - 3 * (n - 1)));
        p.push_back("nui" + std::to_string(n) + "Scroll=int:" + std::to_string(s));
    }
    return p;
}

// 29 and 30 sit on both sides of the gate. The page is on show in both runs; a closed gate is seen
// in canPlay being false while Checked and the required-count text are on.
TEST(LevelMap, WorldGateOpensAtItsRequiredScrollCount) {
    for (int total : {29, 30}) {
        TempDir tmp;
        MenuRun r = RunMenu(
            tmp, 5, "", NuiScrolls(total),
            {"PageBoss.active", "Boss1Button.LevelButton.canPlay",
             "Boss1Button.LevelButton.Checked", "PageBoss.MainSlideLevels.requiredText.active"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.Last()["PageBoss.active"], true);
        EXPECT_EQ(r.Last()["Boss1Button.LevelButton.canPlay"], total >= 30) << total;
        EXPECT_EQ(r.Last()["Boss1Button.LevelButton.Checked"], total < 30) << total;
        EXPECT_EQ(r.Last()["PageBoss.MainSlideLevels.requiredText.active"], total < 30) << total;
    }
}

// clickNum already reads 2 after the first tap: 1 is the unselected state, as the next tests show,
// and 2 means that another tap starts the level.
TEST(LevelMap, SecondTapOnAPlayableLevelStartsIt) {
    TempDir tmp;
    MenuRun r = RunMenu(tmp, 12, "2 tap truc1Button\n5 tap truc1Button\n", {},
                        {"truc1Button.LevelButton.clickNum", "ScrollX3.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(3)["truc1Button.LevelButton.clickNum"], 2);
    EXPECT_EQ(r.At(3)["ScrollX3.active"], true);
    EXPECT_EQ(LoadsAfterStart(r), Strings{"truc1"});
}

// Selecting truc1 must put truc2 back to clickNum 1 and turn its light off. truc2 is unlocked by
// the pref, so the first tap is a real selection, and the tap at step 6 counts as the second one
// on truc1.
TEST(LevelMap, TappingAThenBThenBStartsB) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 12, "2 tap truc2Button\n4 tap truc1Button\n6 tap truc1Button\n", {"truc2=int:1"},
        {"truc2Button.LevelButton.clickNum", "truc2Button.LevelButton.quangSang.active",
         "truc1Button.LevelButton.quangSang.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(3)["truc2Button.LevelButton.quangSang.active"], true);
    EXPECT_EQ(r.At(5)["truc2Button.LevelButton.clickNum"], 1);
    EXPECT_EQ(r.At(5)["truc2Button.LevelButton.quangSang.active"], false);
    EXPECT_EQ(r.At(5)["truc1Button.LevelButton.quangSang.active"], true);
    EXPECT_EQ(LoadsAfterStart(r), Strings{"truc1"});
}

// truc3 has no pref and is locked. Tapping it must also undo the earlier selection, or the tap on
// PlayButton at step 6 would still start truc1.
TEST(LevelMap, ALockedTapAfterASelectionDisablesPlay) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 12, "2 tap truc1Button\n4 tap truc3Button\n6 tap PlayButton\n", {},
        {"PlayButton.Button.interactable", "ScrollX3.active", "truc1Button.LevelButton.clickNum"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Play has to be seen enabled first; otherwise the false at step 5 could just be its state
    // from the start.
    EXPECT_EQ(r.At(3)["PlayButton.Button.interactable"], true);
    EXPECT_EQ(r.At(5)["PlayButton.Button.interactable"], false);
    EXPECT_EQ(r.At(5)["ScrollX3.active"], false);
    EXPECT_EQ(r.At(5)["truc1Button.LevelButton.clickNum"], 1);
    EXPECT_TRUE(LoadsAfterStart(r).empty());
    EXPECT_TRUE(r.Logged("audio: play click_refuse"));
}

TEST(LevelMap, PlayButtonStartsTheSelectedLevelAndShowsItsStars) {
    TempDir tmp;
    MenuRun r = RunMenu(tmp, 12, "2 tap truc1Button\n6 tap PlayButton\n", {"truc1Scroll=int:2"},
                        {"ScrollX3.ScrollNumb.scroll2.color", "ScrollX3.ScrollNumb.scroll3.color"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces. Two saved scrolls mean that the second is white and the
    // third is not.
    EXPECT_EQ(r.At(4)["ScrollX3.ScrollNumb.scroll2.color"], (nlohmann::json{1, 1, 1, 1}));
    EXPECT_NE(r.At(4)["ScrollX3.ScrollNumb.scroll3.color"], (nlohmann::json{1, 1, 1, 1}));
    EXPECT_EQ(LoadsAfterStart(r), Strings{"truc1"});
}

TEST(LevelMap, Truc3AsksForARatingFirstFromInstallsOfTheSecondDraw) {
    for (int draw : {1, 2}) {
        TempDir tmp;
        MenuRun r = RunMenu(tmp, 12, "2 tap truc3Button\n5 tap truc3Button\n",
                            {"truc3=int:1", "RandomRate=int:" + std::to_string(draw)},
                            {"PopRate.active", "TextEpRate.active", "TextRate.active"});
        if (draw == 2) {
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_TRUE(LoadsAfterStart(r).empty());
            EXPECT_EQ(r.Last()["PopRate.active"], true);
            // The popup opened by the level shows TextEpRate, whereas the one opened with
            // RateButton shows TextRate.
            EXPECT_EQ(r.Last()["TextEpRate.active"], true);
            EXPECT_EQ(r.Last()["TextRate.active"], false);
        } else {  // it is loaded (the level may not be built yet: then the load fails)
            EXPECT_TRUE(LoadsAfterStart(r) == Strings{"truc3"} ||
                        r.err.find("scene 'truc3' does not exist") != std::string::npos)
                << r.err;
        }
    }
}

// ShowStar is called directly with counts that no valid save holds: 5 must act as 3 and -1 as 0.
// The high count comes first, so the second call also proves that lit scrolls are dimmed again.
TEST(LevelMap, ScrollDisplayClampsItsCount) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 6, "1 call ScrollX3.ScrollNumb.ShowStar 5\n3 call ScrollX3.ScrollNumb.ShowStar -1\n",
        {}, {"ScrollX3.ScrollNumb.scroll1.color", "ScrollX3.ScrollNumb.scroll3.color"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json bright{1, 1, 1, 1};
    EXPECT_EQ(r.At(2)["ScrollX3.ScrollNumb.scroll1.color"], bright);
    EXPECT_EQ(r.At(2)["ScrollX3.ScrollNumb.scroll3.color"], bright);
    EXPECT_NE(r.At(4)["ScrollX3.ScrollNumb.scroll1.color"], bright);
    EXPECT_NE(r.At(4)["ScrollX3.ScrollNumb.scroll3.color"], bright);
}

// The saved prefs are collected once, at the end of the run, so AudioValue is checked only for the
// state after the second tap; the Off state is seen through the label alone.
TEST(LevelMap, MusicSwitchNamesTheNewStateAndStoresTheVolume) {
    TempDir tmp;
    MenuRun r = RunMenu(tmp, 8, "2 tap MusicButton\n5 tap MusicButton\n", {},
                        {"Menu.mainlv.musiconoff.text"}, "Select", /*firstLaunch=*/false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(3)["Menu.mainlv.musiconoff.text"], "Music : Off");
    EXPECT_EQ(r.Last()["Menu.mainlv.musiconoff.text"], "Music : On");
    EXPECT_EQ(r.prefs["AudioValue"]["value"], 1.0);
}

// The long run leaves time for the ad to end. The reward is 2000 coins and 50 diamonds: 100 + 2000
// = 2100 and 5 + 50 = 55. The coins are checked both on screen and in the save.
TEST(LevelMap, FreeCoinsVideoPaysAfterTheHouseAd) {
    TempDir tmp;
    MenuRun r = RunMenu(tmp, 500, "2 tap FreeCoins\n", {"Coin=int:100", "DM=int:5"},
                        {"AddCoin.active", "Menu.mainlv.coinText.text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()["AddCoin.active"], true);
    EXPECT_EQ(r.Last()["Menu.mainlv.coinText.text"], "2100");
    EXPECT_EQ(r.Pref("Coin"), 2100);
    EXPECT_EQ(r.Pref("DM"), 55);
}

TEST(LevelMap, OutOfRangeProgressShowsAsTheNearestValidState) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 6, "",
        {"truc1=int:1", "truc2=int:5", "truc1Scroll=int:7", "truc3Scroll=int:-3", "Coin=int:-50"},
        {"truc2Button.LevelButton.canPlay", "PageTruc.MainSlideLevels.scrollTong",
         "Menu.mainlv.coinText.text", "truc1Button.LevelButton.lvScroll"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()["truc2Button.LevelButton.canPlay"], false);
    // Each level is clamped before adding: 7 becomes 3 and -3 becomes 0, giving 3. Adding the raw
    // values would give 4.
    EXPECT_EQ(r.Last()["PageTruc.MainSlideLevels.scrollTong"], 3);
    EXPECT_EQ(r.Last()["truc1Button.LevelButton.lvScroll"], 3);
    EXPECT_EQ(r.Last()["Menu.mainlv.coinText.text"], "0");
    // Nothing was rewritten.
    EXPECT_EQ(r.Pref("truc2"), 5);
    EXPECT_EQ(r.Pref("truc1Scroll"), 7);
    EXPECT_EQ(r.Pref("Coin"), -50);
}

}  // namespace
}  // namespace kv::test
