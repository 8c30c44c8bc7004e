// The hub's counters, texts, saved balances, the upgrade table and the
// affordability of a paid checkpoint.
#include <gtest/gtest.h>

#include "game/state/saved_keys.h"
#include "hub_scene.h"
#include "platform/prefs.h"

namespace kv::test {
namespace {

using Hub = HubFixture;

// Covers the hub's start: balances come from the store, while scrolls begin at 0 for each run. The
// store key for scrolls is the level name followed by Scroll, and the next level is the same world
// with the number raised by one.
TEST_F(Hub, StartLoadsBalancesAndWritesTheirTexts) {
    Prefs::SetInt("Coin", 120);
    Prefs::SetInt("DM", 7);
    Prefs::SetInt("Chet", 4);
    MainEventsLog& h = Open();
    EXPECT_EQ(h.coin, 120);
    EXPECT_EQ(h.dM, 7);
    EXPECT_EQ(h.chet, 4);
    EXPECT_EQ(Widget<Text>("CoinText").text, "120");
    EXPECT_EQ(Widget<Text>("DMText").text, "7");
    EXPECT_EQ(Widget<Text>("ScrollText").text, "x 0");
    EXPECT_EQ(Widget<Text>("Life_bar").text, "x  3");
    EXPECT_EQ(h.scrollKey, "truc3Scroll");
    EXPECT_TRUE(Prefs::HasKey("truc3Scroll"));
    EXPECT_EQ(h.nextLevel, "truc4");
    // Boards and running-skill widgets start hidden even if the scene has them active; the
    // checkpoint button stays.
    for (const char* board : {"PauseCanvas", "SettingCanvas", "NoMoneyCanvas", "NoVideosCanvas",
                              "HoiSinhCanvas", "GameOverCamvas", "FinishCavas", "Trans2CoolDown",
                              "fiGSlide1", "fiGSlide2", "fiGSlideBorder"})
        EXPECT_FALSE(Shown(board)) << board;
    EXPECT_TRUE(Shown("checkButton"));
}

TEST_F(Hub, AnEmptyStoreGetsZeroBalancesAndUpgradeLevels) {
    Open();
    for (const char* k : {"Coin", "DM", "Chet", "DashLevel", "FiLevel", "HPLevel", "TransLevel"}) {
        EXPECT_TRUE(Prefs::HasKey(k)) << k;
        // The fallback of -1 tells a stored zero from a missing key.
        EXPECT_EQ(Prefs::GetInt(k, -1), 0) << k;
    }
    EXPECT_FLOAT_EQ(Prefs::GetFloat("AudioValue"), 1.0f);
    EXPECT_EQ(Prefs::GetInt("MusicOn"), 1);
}

TEST_F(Hub, PickupsAddFromTheirRangesAndUpdateTexts) {
    // Starts from a non-zero balance to show that pickups add to it: 50 + 10 + 2 = 62.
    Prefs::SetInt("Coin", 50);
    MainEventsLog& h = Open();
    GameObject* at = h.gameObject();
    h.AnTien(1, at);        // big coin: 10
    h.AnTien(0, at);        // small coin: 2
    h.AnDM(Vec3{1, 2, 0});  // diamond: 5
    h.AnScroll();
    h.AnScroll();
    h.AnMau();
    EXPECT_EQ(h.coin, 62);
    EXPECT_EQ(h.dM, 5);
    EXPECT_EQ(Widget<Text>("CoinText").text, "62");
    EXPECT_EQ(Widget<Text>("DMText").text, "5");
    EXPECT_EQ(Widget<Text>("ScrollText").text, "x 2");
    EXPECT_EQ(h.Life, 4);
    EXPECT_EQ(Widget<Text>("Life_bar").text, "x  4");
    // Nothing is saved until a death, a checkpoint or the finish.
    EXPECT_EQ(Prefs::GetInt("Coin"), 50);
}

// One stored level and the values it must give. DashLevel sets the dash cooldown, FiLevel the
// crit, HPLevel both lives and shield time, TransLevel both the cooldown and the duration of the
// transformation.
struct UpgradeRow {
    int stored;
    float dash;
    int crit;
    int life;
    float shield;
    float transCool;
    float transTime;
};

class UpgradeTable : public HubFixture, public ::testing::WithParamInterface<UpgradeRow> {};

// Writes the same level to all four keys before the hub starts, as the table is read at start.
// Crossed keys would go unnoticed here; the mixed test below catches those.
TEST_P(UpgradeTable, StoredLevelsGiveTheirSkillValues) {
    const UpgradeRow r = GetParam();
    for (const char* k : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"})
        Prefs::SetInt(k, r.stored);
    MainEventsLog& h = Open();
    EXPECT_FLOAT_EQ(h.dashCoolDown, r.dash);
    EXPECT_EQ(h.crit, r.crit);
    EXPECT_EQ(h.Life, r.life);
    EXPECT_FLOAT_EQ(h.timeBV, r.shield);
    EXPECT_FLOAT_EQ(h.transCoolDown, r.transCool);
    EXPECT_FLOAT_EQ(h.transTime, r.transTime);
    EXPECT_EQ(Widget<Text>("Life_bar").text, "x  " + std::to_string(r.life));
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradeTable,
                         ::testing::Values(UpgradeRow{0, 16, 6, 3, 8, 12, 4},
                                           UpgradeRow{3, 13, 16, 5, 10, 10, 5},
                                           UpgradeRow{7, 9, 35, 7, 15, 7, 7},
                                           // A corrupt save beyond the table takes its last row.
                                           UpgradeRow{12, 9, 35, 7, 15, 7, 7}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite.
                             return "level_" + std::to_string(info.param.stored);
                         });

// Four different levels make a mix-up visible: lives of 4 and a shield of 10 can come only from
// HPLevel 2, not from the 7, 1 or 5 of the others.
TEST_F(Hub, MixedUpgradeLevelsReadTheirOwnKeys) {
    Prefs::SetInt("DashLevel", 7);
    Prefs::SetInt("FiLevel", 1);
    Prefs::SetInt("HPLevel", 2);
    Prefs::SetInt("TransLevel", 5);
    MainEventsLog& h = Open();
    EXPECT_FLOAT_EQ(h.dashCoolDown, 9);
    EXPECT_EQ(h.crit, 9);
    EXPECT_EQ(h.Life, 4);
    EXPECT_FLOAT_EQ(h.timeBV, 10);
    EXPECT_FLOAT_EQ(h.transCoolDown, 9);
    EXPECT_FLOAT_EQ(h.transTime, 6);
}

// Only the lives are fixed on a boss level. The shield time still follows HPLevel, with 15 for
// level 7.
TEST_F(Hub, TheBossLevelHasThreeLivesWhateverTheUpgrade) {
    Prefs::SetInt("DashLevel", 7);
    Prefs::SetInt("HPLevel", 7);
    MainEventsLog& h = Open({{"lvBoss", true}, {"currentLevel", "Boss1"}});
    EXPECT_EQ(h.Life, 3);
    EXPECT_FLOAT_EQ(h.timeBV, 15);
}

struct EnoughCase {
    int coin, dm;
    bool enough;
};

class CheckEnoughTable : public HubFixture, public ::testing::WithParamInterface<EnoughCase> {};

// Both balances must reach the price, and an exact match is enough: 100 coins with 2 diamonds
// pass, while 99 with 2 or 100 with 1 do not.
TEST_P(CheckEnoughTable, CoverIsFullExactlyWhenEitherBalanceIsShort) {
    MainEventsLog& h = Open();  // price 100 coins, 2 diamonds
    // Writing the fields directly bypasses the pickup methods, so the check has to be called by
    // hand.
    h.coin = GetParam().coin;
    h.dM = GetParam().dm;
    h.CheckEnough();
    EXPECT_EQ(h.enoughToCheck, GetParam().enough);
    EXPECT_FLOAT_EQ(Widget<Image>("CheckCoolDown").fillAmount(), GetParam().enough ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Balances, CheckEnoughTable,
                         ::testing::Values(EnoughCase{100, 2, true}, EnoughCase{99, 2, false},
                                           EnoughCase{100, 1, false}, EnoughCase{0, 0, false},
                                           EnoughCase{5000, 50, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.coin) + "_coins_" +
                                    std::to_string(info.param.dm) + "_diamonds";
                         });

// Here nobody calls CheckEnough: the pickup and the payment must each refresh the cover
// themselves. 95 coins are short, 105 cover the price, and paying 100 coins and 2 diamonds leaves
// 5 and 0, short again.
TEST_F(Hub, PickupsAndPaymentsRecomputeTheCover) {
    Prefs::SetInt("Coin", 95);
    Prefs::SetInt("DM", 2);
    MainEventsLog& h = Open();
    EXPECT_FALSE(h.enoughToCheck);
    EXPECT_FLOAT_EQ(Widget<Image>("CheckCoolDown").fillAmount(), 1.0f);
    h.AnTien(1, h.gameObject());  // +10 → 105
    EXPECT_TRUE(h.enoughToCheck);
    EXPECT_FLOAT_EQ(Widget<Image>("CheckCoolDown").fillAmount(), 0.0f);
    h.TruPhiCheck();
    EXPECT_EQ(h.coin, 5);
    EXPECT_EQ(h.dM, 0);
    EXPECT_EQ(Widget<Text>("CoinText").text, "5");
    EXPECT_EQ(Widget<Text>("DMText").text, "0");
    EXPECT_FALSE(h.enoughToCheck);
    EXPECT_EQ(Prefs::GetInt("Coin"), 95);  // paid in the hub only
}

TEST_F(Hub, ACheckButtonIsHiddenWhereTheLevelOffersNone) {
    // The level's own setting hides the button at start, whatever the balances.
    Open({{"canCheck", false}});
    EXPECT_FALSE(Shown("checkButton"));
}

TEST_F(Hub, DeathsCountAndSaveBalancesButLivesStopAtZero) {
    Prefs::SetInt("Chet", 9);
    MainEventsLog& h = Open();
    h.coin = 40;
    h.dM = 3;
    // Three deaths use up the three starting lives. Each one also raises the stored death count
    // and saves the balances.
    for (int i = 0; i < 3; ++i) h.PlayerDied("Xien");
    EXPECT_EQ(h.Life, 0);
    EXPECT_EQ(Widget<Text>("Life_bar").text, "x  0");
    EXPECT_TRUE(h.dieing);
    h.PlayerDied("Trap");  // no lives left: stays at 0, text untouched
    EXPECT_EQ(h.Life, 0);
    // All four deaths count, 9 + 4 = 13, even the one with no life left to take.
    EXPECT_EQ(Prefs::GetInt("Chet"), 13);
    EXPECT_EQ(Prefs::GetInt("Coin"), 40);
    EXPECT_EQ(Prefs::GetInt("DM"), 3);
    h.coin = 55;
    // Coming back at the checkpoint ends the dying state and saves the balances again, so 55
    // replaces the 40 stored at death.
    h.ComeBackCP();
    EXPECT_FALSE(h.dieing);
    EXPECT_EQ(Prefs::GetInt("Coin"), 55);
}

// Falling, poison and fire have their own clips, and other kinds share the plain one. One hub
// serves all five deaths, so the clip must be chosen even after the lives have run out at the
// third.
TEST_F(Hub, DeathSoundFollowsTheDeathKind) {
    MainEventsLog& h = Open();
    const std::pair<const char*, const char*> cases[] = {{"KillZone", "death_fall_1"},
                                                         {"Doc", "death_poison_1"},
                                                         {"Chay", "death_burn_1"},
                                                         {"Xien", "death_1"},
                                                         {"Ban", "death_1"}};
    for (auto [kind, clip] : cases) {
        h.PlayerDied(kind);
        EXPECT_EQ(h.AudioSource_Death->clip, clip) << kind;
    }
}

}  // namespace
}  // namespace kv::test
