// The upgrade tree of the shipped "Select" scene: node selection, prices,
// purchases and refusals, as the player taps them.
#include <gtest/gtest.h>

#include "menu_run.h"

namespace kv::test {
namespace {

const char* kOpen = "2 tap UpgradeButton\n";
// Has no step number, so each use supplies one. It is a std::string so that a literal such as "5 "
// can be joined to it with +.
const std::string kBuy = "tap Upgrade/Panel/TreeDash/Info/UpgradeItButton\n";

// The tabs are tapped at steps 5, 7 and 9. Step 3 therefore reads the dash panel as it opens, step
// 8 the HP panel, and the last step the Trans panel, without any node having been tapped.
TEST(UpgradeTree, FirstOpeningSelectsNodeOneOfEveryPanel) {
    TempDir tmp;
    MenuRun r =
        RunMenu(tmp, 14, std::string(kOpen) + "5 tap TabFi\n7 tap TabHP\n9 tap TabTrans\n",
                {"Coin=int:100000", "DM=int:10000"},
                {"Upgrade.active", "TreeDash.StarTreeDash.up",
                 "TreeDash.StarTreeDash.infoText.text", "TreeDash.StarTreeDash.coinPriceText.text",
                 "TreeDash.StarTreeDash.dmPriceText.text", "TreeTrans.active",
                 "TreeTrans.StarTreeTrans.infoText.text", "TreeHP.StarTreeHP.infoText.text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(3)["Upgrade.active"], true);
    EXPECT_EQ(r.At(3)["TreeDash.StarTreeDash.up"], "okUpDc");
    EXPECT_EQ(r.At(3)["TreeDash.StarTreeDash.infoText.text"], "Cooldown -1s");
    EXPECT_EQ(r.At(3)["TreeDash.StarTreeDash.coinPriceText.text"], "400");
    EXPECT_EQ(r.At(3)["TreeDash.StarTreeDash.dmPriceText.text"], "2");
    EXPECT_EQ(r.At(8)["TreeHP.StarTreeHP.infoText.text"], "Maximum life +1");
    EXPECT_EQ(r.Last()["TreeTrans.active"], true);
    EXPECT_EQ(r.Last()["TreeTrans.StarTreeTrans.infoText.text"], "Cooldown -1s");
    // Opening panels and selecting nodes must not buy anything, even with plenty of Coin and DM on
    // hand.
    for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"})
        EXPECT_EQ(r.Pref(key), 0) << key;
}

// Node one costs 400 Coin and 2 DM. Coin is exactly enough and DM is one short, so the test fails
// if only one currency is checked.
TEST(UpgradeTree, OneDiamondShortIsRefused) {
    TempDir tmp;
    MenuRun r = RunMenu(tmp, 8, std::string(kOpen) + "5 " + kBuy, {"Coin=int:400", "DM=int:1"},
                        {"TreeDash.StarTreeDash.up", "TreeDash.StarTreeDash.upgrageText.color"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Read before the buy tap at step 5: the shortage already shows on selection, in the state and
    // in the red text.
    EXPECT_EQ(r.At(3)["TreeDash.StarTreeDash.up"], "thieuTien");
    EXPECT_TRUE(
        SameColor(r.At(3)["TreeDash.StarTreeDash.upgrageText.color"], {0.95f, 0.3f, 0.25f, 1}));
    EXPECT_TRUE(r.Logged("audio: play click_refuse"));
    EXPECT_EQ(r.Pref("DashLevel"), 0);
    // Neither currency may be touched by a refusal, including the one that would have covered its
    // share.
    EXPECT_EQ(r.Pref("Coin"), 400);
    EXPECT_EQ(r.Pref("DM"), 1);
}

// Starts at level 5 and taps buy at steps 4, 7 and 10. The first two raise the level to 6 and 7;
// the third finds nothing left to buy and must cost nothing.
TEST(UpgradeTree, LevelSixParksOnNodeSevenAndLevelSevenIsTheEnd) {
    TempDir tmp;
    MenuRun r =
        RunMenu(tmp, 14, std::string(kOpen) + "4 " + kBuy + "7 " + kBuy + "10 " + kBuy,
                {"Coin=int:100000", "DM=int:10000", "DashLevel=int:5"},
                {"TreeDash.StarTreeDash.up", "TreeDash.StarTreeDash.dashLevel",
                 "TreeDash.StarTreeDash.shield.active", "TreeDash.StarTreeDash.coinText.text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Level 5 is the last level without the shield; the purchase at step 4 turns it on without
    // reopening the panel.
    EXPECT_EQ(r.At(3)["TreeDash.StarTreeDash.shield.active"], false);
    EXPECT_EQ(r.At(5)["TreeDash.StarTreeDash.dashLevel"], 6);
    EXPECT_EQ(r.At(5)["TreeDash.StarTreeDash.up"], "okUpDc");  // node 7 selected, buyable
    EXPECT_EQ(r.At(5)["TreeDash.StarTreeDash.shield.active"], true);
    EXPECT_EQ(r.At(8)["TreeDash.StarTreeDash.dashLevel"], 7);
    EXPECT_EQ(r.At(8)["TreeDash.StarTreeDash.up"], "upRoi");
    EXPECT_EQ(r.Pref("DashLevel"), 7);
    // 100000 - 6000 - 9000; the third tap was refused.
    EXPECT_EQ(r.Pref("Coin"), 85000);
    // Two purchases take 45 + 70 = 115 DM, leaving 9885. A third charge would show here as well as
    // in Coin.
    EXPECT_EQ(r.Pref("DM"), 10000 - 45 - 70);
    EXPECT_EQ(r.Last()["TreeDash.StarTreeDash.coinText.text"], "85000");
}

// At level 1 the next purchase is node 2, so node 3 can be looked at but not bought, however much
// the player has.
TEST(UpgradeTree, ANodeAheadShowsItsPricesButCannotBeBought) {
    TempDir tmp;
    MenuRun r =
        RunMenu(tmp, 9, std::string(kOpen) + "4 tap Upgrade/Panel/TreeDash/Node3\n6 " + kBuy,
                {"Coin=int:100000", "DM=int:10000", "DashLevel=int:1"},
                {"TreeDash.StarTreeDash.up", "TreeDash.StarTreeDash.coinPriceText.text",
                 "TreeDash.StarTreeDash.infoText.text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The same value that a finished tree gives at level 7, so upRoi alone doesn't prove that a
    // node was bought; here it also marks one that is still out of turn.
    EXPECT_EQ(r.At(5)["TreeDash.StarTreeDash.up"], "upRoi");
    EXPECT_EQ(r.At(5)["TreeDash.StarTreeDash.coinPriceText.text"], "1600");
    EXPECT_EQ(r.At(5)["TreeDash.StarTreeDash.infoText.text"], "Cooldown -1s");
    EXPECT_EQ(r.Pref("DashLevel"), 1);
    EXPECT_EQ(r.Pref("Coin"), 100000);
}

// Level 6 is the first with the shield, and 9 lies above the top level of 7. The panel limits what
// it shows to 7 but leaves the stored number as it was.
TEST(UpgradeTree, TheDashPanelShowsItsShieldFromLevelSixAndALevelOutOfRangeShowsAsSeven) {
    for (const char* level : {"6", "9"}) {
        // Declared inside the loop, so each level runs with a TempDir of its own.
        TempDir tmp;
        MenuRun r =
            RunMenu(tmp, 5, kOpen, {std::string("DashLevel=int:") + level},
                    {"TreeDash.StarTreeDash.shield.active", "TreeDash.StarTreeDash.dashLevel",
                     "TreeDash.StarTreeDash.infoText.text"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.Last()["TreeDash.StarTreeDash.shield.active"], true) << level;
        // The first character is enough to choose the expected value because both levels are
        // single digits: "6" shows as 6 and "9" as 7.
        EXPECT_EQ(r.Last()["TreeDash.StarTreeDash.dashLevel"], level[0] == '6' ? 6 : 7);
        // Both levels give the same text: level 6 has node 7 selected as the next to buy, and the
        // top level stays on that node.
        EXPECT_EQ(r.Last()["TreeDash.StarTreeDash.infoText.text"],
                  "Cooldown -1s                       Destroys bear traps");
        EXPECT_EQ(r.Pref("DashLevel"), std::stoi(level));  // not rewritten
    }
}

}  // namespace
}  // namespace kv::test
