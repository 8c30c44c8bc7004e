// Runner tests on "lab_enemies": when strikes start and land, what the
// ninja's shield does to them, and each kind's first-sight shout.
#include <gtest/gtest.h>

#include "game/enemies/enemy_lab.h"

namespace kv::test {
namespace {

const std::string kNinjaDying = "Ninja.NinjaMovementScript.isDieing";

struct ReachRow {
    const char* name;
    float movedTo;  // where the ninja stands when the blade comes down
    bool dies;
};

class SwordReach : public testing::TestWithParam<ReachRow> {};

// The held swordsman (eye at 99.7, facing left) starts its strike when the
// ninja is within attackDistance - 0.5; the ray of the blow, cast when the
// animation raises Chem, reaches the full attackDistance.
TEST_P(SwordReach, TheBlowHitsOnlyWhereTheNinjaIsWhenItLands) {
    const ReachRow& row = GetParam();
    TempDir tmp;
    LabTrace t = RunEnemyLab(
        tmp, 120,
        "0 set Sword.LinhCamKiem.speed 0\n0 set Sword.LinhCamKiem.speedFollow 0\n"
        "0 set #Player.position 98.4,0.75\n6 set #Player.position " +
            std::to_string(row.movedTo) + ",0.75\n",
        {"Sword.LinhCamKiem.attacking", "Sword.LinhCamKiem.anim.currentState", kNinjaDying});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const auto started = FirstTrue(t, "Sword.LinhCamKiem.attacking");
    ASSERT_TRUE(started.has_value());
    EXPECT_LT(*started, 6);
    EXPECT_EQ(Str(t, *started + 1, "Sword.LinhCamKiem.anim.currentState"), "Strike");
    // The slash sound comes with the blow, hit or miss.
    EXPECT_EQ(LogMatches(t, "play sword_slash_", 0, 40), 1);
    EXPECT_FALSE(t.b(*started + 10, kNinjaDying));
    EXPECT_EQ(t.b(60, kNinjaDying), row.dies);
    // The cooldown: no second strike for attackingTime (2 s).
    EXPECT_TRUE(t.b(*started + 95, "Sword.LinhCamKiem.attacking"));
}

INSTANTIATE_TEST_SUITE_P(Steps, SwordReach,
                         testing::Values(ReachRow{"stays", 98.4f, true},
                                         ReachRow{"steps back within full reach", 97.8f, true},
                                         ReachRow{"steps out of reach", 97.2f, false}),
                         RowName());

struct ShieldRow {
    const char* name;
    const char* soldier;
    const char* cls;
    float ninjaX;
    bool shield;
    bool sparks;
    bool dies;
    const char* strikeSound;  // heard with the blow, "" for none
};

class SoldierVsShield : public testing::TestWithParam<ShieldRow> {};

// Slashes, thrusts and shots on a raised shield strike sparks and spare the
// ninja; the charger's spear does nothing to it. Without the shield each kills.
TEST_P(SoldierVsShield, ShieldSparksOrSilence) {
    const ShieldRow& row = GetParam();
    const std::string base = std::string(row.soldier) + "." + row.cls + ".";
    std::string tl = "0 set #Player.position " + std::to_string(row.ninjaX) + ",0.75\n";
    if (row.shield) tl += "0 set Ninja.NinjaMovementScript.tgbv 999\n";
    if (std::string(row.soldier) != "Charger")
        tl += "0 set " + base + "speed 0\n0 set " + base + "speedFollow 0\n";
    TempDir tmp;
    LabTrace t = RunEnemyLab(tmp, 150, tl, {base + "canSeePlayer", kNinjaDying});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    ASSERT_TRUE(FirstTrue(t, base + "canSeePlayer").has_value());
    EXPECT_EQ(LogMatches(t, "play impact_metal_") > 0, row.sparks);
    EXPECT_EQ(t.b(149, kNinjaDying), row.dies);
    if (row.dies) {
        EXPECT_GT(LogMatches(t, "play impact_flesh_"), 0);
    }
    if (*row.strikeSound) {
        EXPECT_GT(LogMatches(t, row.strikeSound), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoldierVsShield,
                         testing::Values(ShieldRow{"sword on shield", "Sword", "LinhCamKiem", 98.4f,
                                                   true, true, false, "play sword_slash_"},
                                         ShieldRow{"duelist on shield", "Duelist", "LinhDash",
                                                   196.2f, true, true, false, ""},
                                         ShieldRow{"spear on shield", "Spear", "LinhGacKG", 298.4f,
                                                   true, true, false, "play spear_thrust_"},
                                         ShieldRow{"rifle on shield", "Rifle", "LinhGacSung", 395,
                                                   true, true, false, "play rifle_shot"},
                                         ShieldRow{"charger on shield", "Charger", "LinhGacKK", 497,
                                                   true, false, false, ""},
                                         ShieldRow{"rifle unshielded", "Rifle", "LinhGacSung", 395,
                                                   false, false, true, "play rifle_reload"},
                                         ShieldRow{"charger unshielded", "Charger", "LinhGacKK",
                                                   497, false, false, true, ""}),
                         RowName());

struct ShoutRow {
    const char* name;
    const char* soldier;
    const char* cls;
    float c;
    const char* shout;
};

class SoldierShout : public testing::TestWithParam<ShoutRow> {};

// Spotted, lost for four seconds (longer than the hub's three-second voice
// gap), spotted again: the shout comes only with the first chase.
TEST_P(SoldierShout, ShoutsOnlyOnItsFirstChase) {
    const ShoutRow& row = GetParam();
    const std::string base = std::string(row.soldier) + "." + row.cls + ".";
    const auto at = [&](float dx) { return std::to_string(row.c + dx) + ",0.75\n"; };
    TempDir tmp;
    LabTrace t =
        RunEnemyLab(tmp, 500,
                    "0 set Ninja.NinjaMovementScript.tgbv 999\n0 set #Player.position " + at(-5) +
                        "30 set #Player.position " + at(20) + "250 set #Player.position " + at(-6),
                    {base + "canSeePlayer", base + "speak"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const auto first = FirstTrue(t, base + "canSeePlayer", 0, 29);
    const auto again = FirstTrue(t, base + "canSeePlayer", 250);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(again.has_value());
    EXPECT_FALSE(t.b(40, base + "canSeePlayer"));
    EXPECT_FALSE(t.b(*first + 1, base + "speak"));
    EXPECT_EQ(LogMatches(t, row.shout), 1);
    EXPECT_EQ(LogMatches(t, row.shout, 0, *first + 1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoldierShout,
    testing::Values(ShoutRow{"spear guard", "Spear", "LinhGacKG", 300, "play enemy_shout_[12] "},
                    ShoutRow{"charger", "Charger", "LinhGacKK", 500, "play enemy_shout_spear_"}),
    RowName());

}  // namespace
}  // namespace kv::test
