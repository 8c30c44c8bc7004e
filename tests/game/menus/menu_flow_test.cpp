// The whole journey of a new player through the headless runner: the
// start-up screen, the menu, truc1 beaten by its recorded run, the finish
// board's menu button, and the menu showing the stars and the next level;
// then the coins spent in the shop and the upgrade tree, kept by the save.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "menu_run.h"

namespace kv::test {
namespace {

// The recorded truc1 run starts the level at the end of its step 1; here the
// level starts at the end of `start`.
std::string ShiftedReplay(int start) {
    std::ifstream in(std::string(KV_TEST_DIR) + "/replays/truc1.input");
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.find("StartScene") != std::string::npos)
            continue;
        std::istringstream ls(line);
        int step = 0;
        std::string rest;
        if (!(ls >> step)) continue;
        std::getline(ls, rest);
        out += std::to_string(step + start - 1) + rest + "\n";
    }
    return out;
}

TEST(MenuFlow, StartUpMenuTruc1FinishAndBackToTheMenuWithItsStars) {
    TempDir tmp;
    // The start-up popup (no services on this machine) is confirmed with the
    // keyboard; the menu's guide and the level are chosen with taps.
    std::string timeline =
        "352 key down return\n353 key up return\n"
        "360 tap Guide/Content/Ok\n360 tap truc1Button\n360 tap truc1Button\n";
    timeline += ShiftedReplay(360);
    timeline += "2300 tap Hub/GameplayUI/Boards/FinishCavas/Panel/Menu\n";
    MenuRun r = RunMenu(tmp, 2320, timeline, {},
                        {"truc1Button.LevelButton.lvScroll", "truc2Button.LevelButton.canPlay",
                         "truc1Button.LevelButton.stars.scroll3.color", "FinishCavas.active"},
                        "Splash", /*firstLaunch=*/true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.loads.size(), 4u) << r.err;
    EXPECT_EQ(r.loads[1].second, "Select");
    EXPECT_EQ(r.loads[2], (std::pair<int, std::string>{360, "truc1"}));
    EXPECT_EQ(r.loads[3].second, "Select");
    EXPECT_EQ(r.At(2299)["FinishCavas.active"], true);
    EXPECT_EQ(r.Last()["truc1Button.LevelButton.lvScroll"], 3);
    EXPECT_EQ(r.Last()["truc2Button.LevelButton.canPlay"], true);
    EXPECT_EQ(r.Last()["truc1Button.LevelButton.stars.scroll3.color"],
              (nlohmann::json{1, 1, 1, 1}));
    EXPECT_EQ(r.Pref("truc2"), 1);
    EXPECT_EQ(r.Pref("truc1Scroll"), 3);
}

TEST(MenuFlow, TheFinishBoardsNextLevelThenThePauseBoardsMenuShowTheNewUnlock) {
    TempDir tmp;
    // The finish board is left with the keyboard (its focus starts on Next),
    // truc2 is paused with Escape and left for the menu with a tap.
    std::string timeline =
        "352 key down return\n353 key up return\n"
        "360 tap Guide/Content/Ok\n360 tap truc1Button\n360 tap truc1Button\n";
    timeline += ShiftedReplay(360);
    // The run holds d (run right) to the end; the pad's d-pad right is d too.
    timeline += "2290 key up d\n2300 key down return\n2301 key up return\n";
    timeline += "2340 key down escape\n2341 key up escape\n";
    timeline += "2350 tap Hub/GameplayUI/Boards/PauseCanvas/Panel/Menu\n";
    MenuRun r = RunMenu(tmp, 2400, timeline, {},
                        {"truc1Button.LevelButton.lvScroll", "truc2Button.LevelButton.canPlay",
                         "truc3Button.LevelButton.canPlay",
                         "truc2Button.LevelButton.iconLock.active", "PauseCanvas.active"},
                        "Splash", /*firstLaunch=*/true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(LoadsAfterStart(r), (std::vector<std::string>{"Select", "truc1", "truc2", "Select"}))
        << r.err;
    EXPECT_EQ(r.At(2345)["PauseCanvas.active"], true);
    EXPECT_EQ(r.Last()["truc1Button.LevelButton.lvScroll"], 3);
    EXPECT_EQ(r.Last()["truc2Button.LevelButton.canPlay"], true);
    EXPECT_EQ(r.Last()["truc2Button.LevelButton.iconLock.active"], false);
    EXPECT_EQ(r.Last()["truc3Button.LevelButton.canPlay"], false);
    // Leaving truc2 from the pause board saves nothing of it.
    EXPECT_EQ(r.Pref("truc3"), 0);
    EXPECT_EQ(r.Pref("truc1Scroll"), 3);
}

// Back in the menu after truc1, the free-coins video pays; the scarecrow is
// bought and put on, the dash's first node bought; a restarted game (a
// second run on the same save folder) finds all of it in its save.
TEST(MenuFlow, PurchasesAfterALevelAreStillThereAfterARestart) {
    TempDir tmp;
    std::string timeline =
        "352 key down return\n353 key up return\n"
        "360 tap Guide/Content/Ok\n360 tap truc1Button\n360 tap truc1Button\n";
    timeline += ShiftedReplay(360);
    timeline += "2300 tap Hub/GameplayUI/Boards/FinishCavas/Panel/Menu\n";
    timeline += "2330 tap FreeCoins\n2840 tap AddCoin/Content/Ok\n2850 tap ShopButton\n";
    timeline += "2930 tap bienhinh_bingo\n2935 tap Shop/Panel/ShopChoice/Action\n";
    timeline += "2940 tap Shop/Panel/ShopChoice/Action\n2945 tap Shop/Panel/Close\n";
    timeline += "2960 tap UpgradeButton\n2970 tap Upgrade/Panel/TreeDash/Info/UpgradeItButton\n";
    timeline += "2980 tap Upgrade/Panel/Close\n";
    MenuRun r = RunMenu(tmp, 3000, timeline, {},
                        {"Menu.mainlv.coinText.text", "Menu.mainlv.dmText.text", "AddCoin.active"},
                        "Splash", /*firstLaunch=*/true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(LoadsAfterStart(r), (std::vector<std::string>{"Select", "truc1", "Select"})) << r.err;
    // What truc1 paid, shown when the menu came back.
    const int coins = std::stoi(r.At(2320)["Menu.mainlv.coinText.text"].get<std::string>());
    const int diamonds = std::stoi(r.At(2320)["Menu.mainlv.dmText.text"].get<std::string>());
    EXPECT_EQ(r.At(2835)["AddCoin.active"], true);
    EXPECT_EQ(r.Pref("bienhinh_bingo"), 1);
    EXPECT_EQ(r.prefs["TransInUse"]["value"], "bienhinh_bingo");
    EXPECT_EQ(r.Pref("DashLevel"), 1);
    EXPECT_EQ(r.Pref("Coin"), coins + 2000 - 1500 - 400);
    EXPECT_EQ(r.Pref("DM"), diamonds + 50 - 2);

    MenuRun again =
        RunMenu(tmp, 100, "5 tap ShopButton\n60 tap Shop/Panel/Close\n80 tap UpgradeButton\n", {},
                {"Menu.mainlv.coinText.text", "truc2Button.LevelButton.canPlay",
                 "truc1Button.LevelButton.lvScroll", "bienhinh_bingo.ItemScript.tInUse.active",
                 "bienhinh_goccay.ItemScript.tInUse.active", "TreeDash.StarTreeDash.dashLevel"},
                "Select");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.Last()["Menu.mainlv.coinText.text"], std::to_string(coins + 100));
    EXPECT_EQ(again.Last()["truc2Button.LevelButton.canPlay"], true);
    EXPECT_EQ(again.Last()["truc1Button.LevelButton.lvScroll"], 3);
    EXPECT_EQ(again.At(55)["bienhinh_bingo.ItemScript.tInUse.active"], true);
    EXPECT_EQ(again.At(55)["bienhinh_goccay.ItemScript.tInUse.active"], false);
    EXPECT_EQ(again.Last()["TreeDash.StarTreeDash.dashLevel"], 1);
}

}  // namespace
}  // namespace kv::test
