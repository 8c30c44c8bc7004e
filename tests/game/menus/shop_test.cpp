// The disguise shop of the shipped "Select" scene, tapped as a player does.
#include <gtest/gtest.h>

#include "menu_run.h"

namespace kv::test {
namespace {

// The tap falls on step 2, so the tests first read the open shop at step 3. The closing newline
// lets further timeline lines be appended directly.
const char* kOpen = "2 tap ShopButton\n";
// Carries no step number: each use puts one in front, as in "6 " + kAction.
const char* kAction = "tap Shop/Panel/ShopChoice/Action\n";

TEST(Shop, FirstRunShowsTheDefaultDisguiseInUseAndRefusesToUseItAgain) {
    TempDir tmp;
    // Taps fall on steps 2, 4 and 6, and the readings at 3 and 5 sit between them, so each shows
    // the result of one tap before the next one changes it.
    MenuRun r = RunMenu(tmp, 10, std::string(kOpen) + "4 tap bienhinh_goccay\n6 " + kAction, {},
                        {"Shop.active", "ShopChoice.active", "ShopChoice.ChoiseBtn.TextBtn.text",
                         "ShopChoice.ChoiseBtn.mua", "bienhinh_goccay.ItemScript.tInUse.active",
                         "bienhinh_bingo.ItemScript.tPrice.active"},
                        "Select", /*firstLaunch=*/false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(3)["Shop.active"], true);
    EXPECT_EQ(r.At(3)["ShopChoice.active"], false);
    EXPECT_EQ(r.At(3)["bienhinh_goccay.ItemScript.tInUse.active"], true);
    EXPECT_EQ(r.At(3)["bienhinh_bingo.ItemScript.tPrice.active"], true);
    EXPECT_EQ(r.At(5)["ShopChoice.active"], true);
    EXPECT_EQ(r.At(5)["ShopChoice.ChoiseBtn.TextBtn.text"], "USE");
    EXPECT_EQ(r.At(5)["ShopChoice.ChoiseBtn.mua"], "muaroidangdung");
    // The refusal of the tap at step 6 shows in two ways: the sound is logged and TransInUse keeps
    // its value.
    EXPECT_TRUE(r.Logged("audio: play click_refuse"));
    EXPECT_EQ(r.prefs["TransInUse"]["value"], "bienhinh_goccay");
}

// The timeline selects bingo (4), buys it (6), looks at bingo2 (8), returns to bingo (10) and uses
// it (12). The 1500 coins fall to exactly 0, which covers the edge where balance and price are
// equal.
TEST(Shop, BuyingWithExactlyTheBalanceThenUsingIt) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 16,
        std::string(kOpen) + "4 tap bienhinh_bingo\n6 " + kAction + "8 tap bienhinh_bingo2\n" +
            "10 tap bienhinh_bingo\n12 " + kAction,
        {"Coin=int:1500"},
        {"ShopChoice.ChoiseBtn.TextBtn.text", "ShopChoice.ChoiseBtn.TextBtn.color",
         "ShopChoice.ChoiseBtn.mua", "ShopChoice.ChoiseBtn.coinText.text",
         "bienhinh_bingo.ItemScript.tBuyed.active", "bienhinh_bingo.ItemScript.quangSang.active",
         "bienhinh_bingo2.ItemScript.quangSang.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A balance equal to the price must count as enough; a strict greater-than check would give
    // deodutienmua here.
    EXPECT_EQ(r.At(5)["ShopChoice.ChoiseBtn.mua"], "chuamuonmua");
    EXPECT_EQ(r.At(5)["ShopChoice.ChoiseBtn.TextBtn.text"], "BUY");
    // Bought: owned, "USE" in gold, not yet in use.
    EXPECT_EQ(r.At(7)["ShopChoice.ChoiseBtn.TextBtn.text"], "USE");
    EXPECT_EQ(r.At(7)["ShopChoice.ChoiseBtn.mua"], "muaroikodung");
    EXPECT_EQ(r.At(7)["ShopChoice.ChoiseBtn.coinText.text"], "0");
    EXPECT_EQ(r.At(7)["bienhinh_bingo.ItemScript.tBuyed.active"], true);
    // Another item is now out of reach, and only its glow is on.
    EXPECT_EQ(r.At(9)["ShopChoice.ChoiseBtn.mua"], "deodutienmua");
    // The label is BUY whether or not the player can pay, so only mua and the red text tell the
    // two cases apart.
    EXPECT_EQ(r.At(9)["ShopChoice.ChoiseBtn.TextBtn.text"], "BUY");
    EXPECT_TRUE(SameColor(r.At(9)["ShopChoice.ChoiseBtn.TextBtn.color"], {0.95f, 0.3f, 0.25f, 1}));
    EXPECT_EQ(r.At(9)["bienhinh_bingo.ItemScript.quangSang.active"], false);
    EXPECT_EQ(r.At(9)["bienhinh_bingo2.ItemScript.quangSang.active"], true);
    // Used: in use from now on.
    EXPECT_EQ(r.Last()["ShopChoice.ChoiseBtn.mua"], "muaroidangdung");
    // Still 0 after the tap at step 12: using an owned item takes no coins, and the price was paid
    // once.
    EXPECT_EQ(r.Pref("Coin"), 0);
    EXPECT_EQ(r.Pref("bienhinh_bingo"), 1);
    EXPECT_EQ(r.prefs["TransInUse"]["value"], "bienhinh_bingo");
}

// With 99999 coins, lack of money can't be what stops the purchase. The action button closes the
// shop and opens SpecialPopup instead, leaving the coins alone and writing no ownership pref.
TEST(Shop, ASpecialItemHasNoPriceAndUnlocksElsewhere) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 10, std::string(kOpen) + "4 tap bienhinh_vang\n6 " + kAction, {"Coin=int:99999"},
        {"ShopChoice.ChoiseBtn.TextBtn.text", "bienhinh_vang.ItemScript.priceText.text",
         "Shop.active", "SpecialPopup.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(5)["ShopChoice.ChoiseBtn.TextBtn.text"], "UNLOCK");
    EXPECT_EQ(r.At(5)["bienhinh_vang.ItemScript.priceText.text"], "");
    EXPECT_EQ(r.Last()["Shop.active"], false);
    EXPECT_EQ(r.Last()["SpecialPopup.active"], true);
    EXPECT_EQ(r.Pref("Coin"), 99999);
    EXPECT_FALSE(r.HasPref("bienhinh_vang"));
}

// Owned and in use are separate marks: goccay is owned through its own pref, yet it must not be
// marked in use as a fallback when TransInUse matches no item.
TEST(Shop, ADisguiseInUseThatNoItemNamesMarksNoItem) {
    TempDir tmp;
    MenuRun r = RunMenu(
        tmp, 6, kOpen,
        {"AudioValue=float:1", "TransInUse=string:bienhinh_gone", "bienhinh_goccay=int:1"},
        {"bienhinh_goccay.ItemScript.tInUse.active", "bienhinh_goccay.ItemScript.tBuyed.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()["bienhinh_goccay.ItemScript.tInUse.active"], false);
    EXPECT_EQ(r.Last()["bienhinh_goccay.ItemScript.tBuyed.active"], true);
    EXPECT_EQ(r.prefs["TransInUse"]["value"], "bienhinh_gone");  // not rewritten
}

}  // namespace
}  // namespace kv::test
