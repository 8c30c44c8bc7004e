// Every board driven with the keyboard alone and with the gamepad's buttons
// alone (the names data/config/bindings.json gives them: the d-pad presses
// a / d / up / down, A space, B ui_back): the menu's page arrows, shop,
// upgrade tree, rating and quit popups, the rebirth, no-money and game over
// boards, and the pause and finish boards of every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "menu_run.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;

// Presses each key three steps apart from `step` on.
std::string Keys(int step, const Strings& keys) {
    std::string out;
    for (auto& k : keys) {
        out += std::to_string(step) + " key down " + k + "\n" + std::to_string(step + 1) +
               " key up " + k + "\n";
        step += 3;
    }
    return out;
}

struct KeysCase {
    std::string name;
    Strings prefs;
    std::string timeline;
    Strings watches;
    std::function<void(const MenuRun&)> check;
    std::string scene = "Select";
    int steps = 130;
};

void PrintTo(const KeysCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuBoardKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(MenuBoardKeys, ReachAndUseTheBoard) {
    const KeysCase& c = GetParam();
    TempDir tmp;
    MenuRun r = RunMenu(tmp, c.steps, c.timeline, c.prefs, c.watches, c.scene);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    c.check(r);
}

// The menu opens with its focus shown on level 1.
INSTANTIATE_TEST_SUITE_P(
    Boards, MenuBoardKeys,
    ::testing::Values(
        KeysCase{
            "PageArrowWithTheKeyboard",
            {},
            Keys(5, {"right", "right", "right", "right", "right", "right", "right", "right",
                     "right", "return"}),
            {"PageTruc.MainSlideLevels.content.localPosition", "ArrowLeft.Button.interactable"},
            [](const MenuRun& r) {
                EXPECT_EQ(r.Last()["PageTruc.MainSlideLevels.content.localPosition"][0], -1020);
                EXPECT_EQ(r.Last()["ArrowLeft.Button.interactable"], true);
            }},
        KeysCase{"ShopBuyAndUseWithThePad",
                 {"Coin=int:1500"},
                 // Down to the shop button, open it; once the row has slid in,
                 // the scarecrow, down twice to the action button, buy, use, close.
                 Keys(5, {"s", "space"}) +
                     Keys(80, {"d", "space", "s", "s", "space", "space", "ui_back"}),
                 {"Shop.active"},
                 [](const MenuRun& r) {
                     EXPECT_EQ(r.Pref("bienhinh_bingo"), 1);
                     EXPECT_EQ(r.Pref("Coin"), 0);
                     EXPECT_EQ(r.prefs["TransInUse"]["value"], "bienhinh_bingo");
                     EXPECT_EQ(r.Last()["Shop.active"], false);
                 }},
        KeysCase{"UpgradeAnotherTreeWithTheKeyboard",
                 {"Coin=int:1000", "DM=int:10"},
                 // Upgrades button, up from the buy button to the disguise
                 // tab, its first node bought, Escape closes.
                 Keys(5, {"down", "down", "left", "return"}) +
                     Keys(20, {"up", "up", "return", "down", "down", "return", "escape"}),
                 {"Upgrade.active"},
                 [](const MenuRun& r) {
                     EXPECT_EQ(r.Pref("TransLevel"), 1);
                     EXPECT_EQ(r.Pref("Coin"), 550);
                     EXPECT_EQ(r.Last()["Upgrade.active"], false);
                 }},
        KeysCase{
            "RateFourStarsWithTheKeyboard",
            {},
            // Up to the top bar, right to Rate; the popup opens on five
            // stars, one to the left.
            Keys(5, {"up", "up", "up", "right", "right", "return"}) + Keys(25, {"left", "return"}),
            {"PopRate.active"},
            [](const MenuRun& r) {
                EXPECT_EQ(r.Pref("KeyStar"), 4);
                EXPECT_EQ(r.Pref("KeyEpRateStar"), -999);
                EXPECT_EQ(r.Last()["PopRate.active"], true);
            }},
        KeysCase{"QuitPopupStayWithThePad",
                 {},
                 // B opens the quit popup on "Stay", A keeps the game open.
                 Keys(5, {"ui_back"}) + Keys(12, {"space"}),
                 {"PopQuit.active"},
                 [](const MenuRun& r) {
                     EXPECT_EQ(r.At(10)["PopQuit.active"], true);
                     EXPECT_EQ(r.Last()["PopQuit.active"], false);
                     EXPECT_EQ(r.ticks.size(), 130u);  // not quit
                 }}),
    [](const auto& info) { return info.param.name; });

// Every level of the data folder, so new levels are covered as they come.
Strings Levels() {
    Strings out;
    for (auto& e :
         std::filesystem::directory_iterator(std::string(SourceDataDirPath()) + "/levels"))
        if (e.path().extension() == ".tmj") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class LevelBoardKeys : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelBoardKeys, TheFinishBoardGoesOnWithReturn) {
    TempDir tmp;
    const std::string level = GetParam();
    MenuRun r = RunMenu(tmp, 310, "20 call Hub.MainEventsLog.Finish 0\n" + Keys(300, {"return"}),
                        {}, {"FinishCavas.active"}, level);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(299)["FinishCavas.active"], true);
    const Strings after = LoadsAfterStart(r);
    ASSERT_EQ(after.size(), 1u) << "the focused Next button was not pressed";
    EXPECT_NE(after[0], level);
}

TEST_P(LevelBoardKeys, ThePauseBoardLeadsToTheMenuWithThePad) {
    TempDir tmp;
    // The board opens with its focus shown on Resume; down lands on Restart,
    // right on Menu.
    MenuRun r =
        RunMenu(tmp, 50, "20 call PauseButton.Button.Click\n" + Keys(30, {"s", "d", "space"}), {},
                {}, GetParam());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(LoadsAfterStart(r), Strings{"Select"});
}

// The boards of running out of lives, in the first level, and the same way
// with the mouse alone.
INSTANTIATE_TEST_SUITE_P(
    OutOfLives, MenuBoardKeys,
    ::testing::Values(
        KeysCase{"NoThanksThenRestartWithTheKeyboard",
                 {},
                 // The board opens on the video; down to No thanks, then the
                 // game over board's Restart.
                 "20 call Hub.MainEventsLog.HetMang\n" + Keys(100, {"down", "return"}) +
                     Keys(120, {"return"}),
                 {"HoiSinhCanvas.active", "GameOverCamvas.active"},
                 [](const MenuRun& r) {
                     EXPECT_EQ(r.At(99)["HoiSinhCanvas.active"], true);
                     EXPECT_EQ(r.At(110)["HoiSinhCanvas.active"], false);
                     EXPECT_EQ(r.At(110)["GameOverCamvas.active"], true);
                     EXPECT_EQ(LoadsAfterStart(r), Strings{"truc1"});
                 },
                 "truc1",
                 170},
        KeysCase{"TooFewCoinsThenBackAndMenuWithThePad",
                 {"Coin=int:100"},
                 // Up to the coin revive: the no-money board, its OK back to
                 // the rebirth board; B declines, B again leaves for the menu.
                 "20 call Hub.MainEventsLog.HetMang\n" + Keys(100, {"up", "space"}) +
                     Keys(115, {"space"}) + Keys(130, {"ui_back"}) + Keys(145, {"ui_back"}),
                 {"HoiSinhCanvas.active", "NoMoneyCanvas.active", "GameOverCamvas.active"},
                 [](const MenuRun& r) {
                     EXPECT_EQ(r.At(110)["NoMoneyCanvas.active"], true);
                     EXPECT_EQ(r.At(125)["NoMoneyCanvas.active"], false);
                     EXPECT_EQ(r.At(125)["HoiSinhCanvas.active"], true);
                     EXPECT_EQ(r.At(140)["GameOverCamvas.active"], true);
                     EXPECT_EQ(LoadsAfterStart(r), Strings{"Select"});
                     EXPECT_EQ(r.Pref("Coin"), 100);
                 },
                 "truc1",
                 170},
        KeysCase{"TooFewCoinsThenNoThanksAndMenuWithTheMouseAlone",
                 {"Coin=int:100"},
                 "20 call Hub.MainEventsLog.HetMang\n"
                 "100 tap Hub/GameplayUI/Boards/HoiSinhCanvas/Panel/Live3000\n"
                 "112 tap Hub/GameplayUI/Boards/NoMoneyCanvas/Panel/Ok\n"
                 "127 tap Hub/GameplayUI/Boards/HoiSinhCanvas/Panel/Nothanks\n"
                 "142 tap Hub/GameplayUI/Boards/GameOverCamvas/Panel/Menu\n",
                 {"HoiSinhCanvas.active", "NoMoneyCanvas.active", "GameOverCamvas.active"},
                 [](const MenuRun& r) {
                     EXPECT_EQ(r.At(110)["NoMoneyCanvas.active"], true);
                     EXPECT_EQ(r.At(125)["NoMoneyCanvas.active"], false);
                     EXPECT_EQ(r.At(125)["HoiSinhCanvas.active"], true);
                     EXPECT_EQ(r.At(140)["GameOverCamvas.active"], true);
                     EXPECT_EQ(LoadsAfterStart(r), Strings{"Select"});
                 },
                 "truc1",
                 170}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelBoardKeys, ::testing::ValuesIn(Levels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kv::test
