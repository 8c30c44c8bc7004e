// Keyboard and gamepad through the menu and a level's boards and guide, with
// no pointer at all.
#include <gtest/gtest.h>

#include "menu_run.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;

// Builds a press as two timeline lines, down at the step and up one step later: Press(5, "return")
// gives "5 key down return" and "6 key up return". Both end in a newline, so calls can be joined
// with +, and repeats of a key need steps at least two apart.
std::string Press(int step, const std::string& key) {
    return std::to_string(step) + " key down " + key + "\n" + std::to_string(step + 1) +
           " key up " + key + "\n";
}

TEST(FocusNavigation, AKeyboardPlayerPassesTheGuideAndStartsTheFirstLevel) {
    TempDir tmp;
    // The Return at 5 closes the guide, the one at 10 selects the focused level and the one at 15
    // starts it.
    MenuRun r = RunMenu(tmp, 30, Press(5, "return") + Press(10, "return") + Press(15, "return"), {},
                        {"Guide.active", "truc1Button.LevelButton.clickNum"}, "Select",
                        /*firstLaunch=*/true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(4)["Guide.active"], true);
    EXPECT_EQ(r.At(7)["Guide.active"], false);
    // clickNum rests at 1, so 2 means one press has counted and the next one loads the level.
    EXPECT_EQ(r.At(12)["truc1Button.LevelButton.clickNum"], 2);
    EXPECT_EQ(LoadsAfterStart(r), Strings{"truc1"});
}

TEST(FocusNavigation, ArrowsMoveToTheNextLevelOnTheMap) {
    TempDir tmp;
    // The menu opens with its focus shown on level 1; right moves it to level 2.
    MenuRun r = RunMenu(tmp, 40,
                        Press(8, "right") + Press(11, "return") + Press(14, "left") +
                            Press(17, "return") + Press(20, "return"),
                        {"truc2=int:1"},
                        {"truc2Button.LevelButton.clickNum", "truc1Button.LevelButton.clickNum"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(13)["truc2Button.LevelButton.clickNum"], 2);
    // Choosing level 1 at step 17 puts level 2 back to 1, so the Return at 20 loads truc1 alone.
    EXPECT_EQ(r.At(19)["truc2Button.LevelButton.clickNum"], 1);
    EXPECT_EQ(r.At(19)["truc1Button.LevelButton.clickNum"], 2);
    EXPECT_EQ(LoadsAfterStart(r), Strings{"truc1"}) << r.err;
}

TEST(FocusNavigation, BackClosesTheNewestPanelFirst) {
    TempDir tmp;
    // Open the shop, then the pad's B (ui_back) twice: the shop closes,
    // then the menu's own back opens the quit popup.
    MenuRun r = RunMenu(tmp, 30, "2 tap ShopButton\n" + Press(6, "ui_back") + Press(12, "ui_back"),
                        {}, {"Shop.active", "PopQuit.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(4)["Shop.active"], true);
    EXPECT_EQ(r.At(8)["Shop.active"], false);
    // One press must close one thing: if the press at 6 also reached the menu, the popup would
    // already be open here.
    EXPECT_EQ(r.At(8)["PopQuit.active"], false);
    EXPECT_EQ(r.At(14)["PopQuit.active"], true);
}

TEST(FocusNavigation, TheUpgradeButtonIsBoughtWithTheKeyboard) {
    TempDir tmp;
    // No arrow key comes between the tap and Space, so the focus must already be on the button
    // that buys.
    MenuRun r = RunMenu(tmp, 20, "2 tap UpgradeButton\n" + Press(6, "space"),
                        {"Coin=int:1000", "DM=int:10"}, {});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Pref("DashLevel"), 1);
    // 1000 coins less 400 for a single level; a second purchase would change both values.
    EXPECT_EQ(r.Pref("Coin"), 600);
}

TEST(FocusNavigation, TheJumpGuideIsDismissedWithTheKeyboardAndNamesTheKeys) {
    // d is never released, so it is still held while the guide is up.
    TempDir tmp;
    // truc1 from the menu; the guide freezes the game at about step 85 and
    // can be dismissed after two real seconds.
    const std::string timeline =
        "1 tap truc1Button\n1 tap truc1Button\n60 key down d\n" + Press(200, "return");
    MenuRun r = RunMenu(tmp, 260, timeline, {},
                        {"Line1.Text.text", "GuideJump.GuideTrigger.imdone", "PauseCanvas.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(150)["Line1.Text.text"], "Press Space to leap over pits.");
    // The held d must not count as the key that dismisses the guide.
    EXPECT_EQ(r.At(150)["GuideJump.GuideTrigger.imdone"], false);
    EXPECT_EQ(r.At(205)["GuideJump.GuideTrigger.imdone"], true);
    EXPECT_EQ(r.Last()["PauseCanvas.active"], false);
    EXPECT_EQ(r.Pref("GuideTruc1Jump"), 1);
    // Steps go on while the game is frozen, so only a growing time shows that play has resumed.
    EXPECT_GT(r.Last()["time"].get<float>(), r.At(205)["time"].get<float>());
}

TEST(FocusNavigation, ATouchTurnsTheGuideTextToTaps) {
    TempDir tmp;
    // The finger comes down at 120, after the guide has appeared, so the line already shown must
    // change although d is still held.
    const std::string timeline =
        "1 tap truc1Button\n1 tap truc1Button\n60 key down d\n120 pointer down 640 700 finger "
        "0\n121 pointer up 640 700 finger 0\n";
    MenuRun r = RunMenu(tmp, 130, timeline, {}, {"Line1.Text.text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()["Line1.Text.text"], "Tap the jump button to leap over pits.");
}

TEST(FocusNavigation, ThePauseBoardIsResumedWithTheBackKey) {
    TempDir tmp;
    // Two taps in step 1 select and start the level; the pause button is then called directly,
    // leaving Escape as the only input tested.
    const std::string timeline =
        "1 tap truc1Button\n1 tap truc1Button\n20 call PauseButton.Button.Click\n" +
        Press(30, "escape");
    MenuRun r = RunMenu(tmp, 40, timeline, {}, {"PauseCanvas.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(25)["PauseCanvas.active"], true);
    EXPECT_EQ(r.Last()["PauseCanvas.active"], false);
    EXPECT_GT(r.Last()["time"].get<float>(), r.At(30)["time"].get<float>());
}

}  // namespace
}  // namespace kv::test
