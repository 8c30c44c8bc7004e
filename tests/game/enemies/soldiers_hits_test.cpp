// Runner tests on "lab_enemies": hit points and each kind's answer to a
// hit, the blows that kill at once, kills reaching the reward and the
// diamond drop, the shield bearer's corpse and stand-stills, and bad data.
#include <gtest/gtest.h>

#include "game/enemies/enemy_lab.h"

namespace kv::test {
namespace {

const std::string kDashOk = "Ninja.NinjaMovementScript.dashOk";

struct HpRow {
    const char* name;
    const char* soldier;
    const char* cls;
    float ninjaX;
    int hp;
    const char* targetAfterFirstHit;  // "" when the kind has no patrol target
    bool hurtSound;
};

class SoldierHitPoints : public testing::TestWithParam<HpRow> {};

// Without critical hits a soldier of hp N dies on the N-th shuriken; the hits
// before answer as its kind does.
TEST_P(SoldierHitPoints, DiesOnTheLastHitAnswersTheOthers) {
    const HpRow& row = GetParam();
    const std::string base = std::string(row.soldier) + "." + row.cls + ".";
    std::string tl = "0 set #Player.position " + std::to_string(row.ninjaX) + ",0.75\n";
    if (std::string(row.cls) != "LinhDash") tl += "0 set " + base + "crit -1\n";
    for (int i = 0; i < row.hp; ++i)
        tl += std::to_string(10 + 10 * i) + " call " + base + "Hit 0,0\n";
    std::vector<std::string> watches{base + "hp", base + "EnemyDead", kDashOk};
    if (*row.targetAfterFirstHit) watches.push_back(base + "target");
    TempDir tmp;
    LabTrace t = RunEnemyLab(tmp, 20 + 10 * row.hp, tl, watches);
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_EQ(t.at(9)[base + "hp"], row.hp);
    EXPECT_EQ(t.at(10)[base + "hp"], row.hp - 1);
    if (*row.targetAfterFirstHit) {
        EXPECT_NE(Str(t, 9, base + "target"), row.targetAfterFirstHit);
        EXPECT_EQ(Str(t, 10, base + "target"), row.targetAfterFirstHit);
    }
    EXPECT_EQ(LogMatches(t, "play enemy_hurt_", 10, 10), row.hurtSound ? 1 : 0);
    const int last = 10 * row.hp;
    EXPECT_FALSE(t.b(last - 1, base + "EnemyDead"));
    EXPECT_TRUE(t.b(last, base + "EnemyDead"));
    EXPECT_EQ(t.at(last)[kDashOk].get<int>(), t.at(last - 1)[kDashOk].get<int>() + 1);
    EXPECT_EQ(LogMatches(t, "play enemy_death_", last, last), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoldierHitPoints,
    testing::Values(HpRow{"swordsman", "Sword", "LinhCamKiem", 0, 3, "BoderInR", true},
                    HpRow{"duelist", "Duelist", "LinhDash", 0, 3, "BoderInR", false},
                    HpRow{"spear guard", "Spear", "LinhGacKG", 0, 3, "BoderInR", false},
                    HpRow{"rifleman", "Rifle", "LinhGacSung", 0, 3, "BoderInR", true},
                    // Turns toward the ninja standing right of it.
                    HpRow{"charger", "Charger", "LinhGacKK", 520, 3, "BoderInR", false},
                    HpRow{"shield bearer", "Shield", "LinhGai", 620, 3, "BoderInR", false},
                    HpRow{"grenade thrower", "Bomber", "LinhNemBom", 0, 2, "", false}),
    RowName());

// A hit on the shield bearer lowers its shield: it stands a second, then walks on.
TEST(ShieldBearerHit, LowersTheShieldAndStandsASecond) {
    TempDir tmp;
    LabTrace t = RunEnemyLab(tmp, 80,
                             "0 set #Player.position 620,0.75\n0 set Shield.LinhGai.crit -1\n"
                             "10 call Shield.LinhGai.Hit 0,0\n",
                             {"Shield.LinhGai.up", "Shield.LinhGai.speed", "Shield.position",
                              "Shield.LinhGai.anim.currentState"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_TRUE(t.b(9, "Shield.LinhGai.up"));
    EXPECT_FALSE(t.b(10, "Shield.LinhGai.up"));
    EXPECT_EQ(Str(t, 12, "Shield.LinhGai.anim.currentState"), "Lower");
    EXPECT_FLOAT_EQ(t.f(58, "Shield.LinhGai.speed"), 0);
    EXPECT_FLOAT_EQ(t.x(58, "Shield"), t.x(11, "Shield"));
    EXPECT_FLOAT_EQ(t.f(62, "Shield.LinhGai.speed"), 2);
    EXPECT_NE(t.x(75, "Shield"), t.x(62, "Shield"));
}

struct KillRow {
    const char* name;
    const char* action;
    bool blood;
};

class SoldierInstantKill : public testing::TestWithParam<KillRow> {};

// A golden shuriken, the dash and an explosion kill a full-health soldier
// with no critical chance at once; the object goes 3 s later.
TEST_P(SoldierInstantKill, KillsRegardlessOfHitPoints) {
    const KillRow& row = GetParam();
    TempDir tmp;
    LabTrace t =
        RunEnemyLab(tmp, 170, "0 set Sword.LinhCamKiem.crit -1\n" + std::string(row.action) + "\n",
                    {"Sword.LinhCamKiem.EnemyDead", "Sword.LinhCamKiem.hp",
                     "Sword.BoxCollider2D.enabled", "Sword.LinhCamKiem.anim.currentState"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const auto died = FirstTrue(t, "Sword.LinhCamKiem.EnemyDead");
    ASSERT_TRUE(died.has_value());
    EXPECT_EQ(t.at(*died)["Sword.LinhCamKiem.hp"], 3);
    EXPECT_FALSE(t.b(*died, "Sword.BoxCollider2D.enabled"));
    EXPECT_EQ(LogMatches(t, "play impact_flesh_", *died, *died) > 0, row.blood);
    EXPECT_TRUE(t.at(*died + 148).contains("Sword.LinhCamKiem.EnemyDead"));
    EXPECT_TRUE(t.at(*died + 148)["Sword.LinhCamKiem.EnemyDead"].is_boolean());
    EXPECT_TRUE(t.at(*died + 152)["Sword.LinhCamKiem.EnemyDead"].is_null());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SoldierInstantKill,
    testing::Values(
        KillRow{"golden shuriken", "10 call Sword.LinhCamKiem.Hit2 0,0", false},
        KillRow{"dash message", "10 call Sword.LinhCamKiem.DashOver", true},
        KillRow{"explosion", "10 call Sword.LinhCamKiem.Exp", true},
        // The ninja's own dash through the soldier.
        KillRow{
            "real dash",
            "0 set #Player.position 97,0.75\n2 call Ninja.NinjaMovementScript.Button_Dash_press",
            true}),
    RowName());

// A shuriken thrown at a soldier finds its "Enemy" collider and costs it a
// hit point; a critical chance of 100 makes the same throw a critical kill.
TEST(SoldierShuriken, ThrownStarsReachTheSoldier) {
    for (int crit : {-1, 100}) {
        SCOPED_TRACE(crit);
        TempDir tmp;
        LabTrace t = RunEnemyLab(tmp, 60,
                                 // The camera is put over the ninja: shurikens off screen vanish.
                                 "0 set #Player.position 95,0.75\n0 set #Cam.position 95,3\n0 set "
                                 "Sword.LinhCamKiem.crit " +
                                     std::to_string(crit) +
                                     "\n2 call Ninja.NinjaMovementScript.Button_Fi_press\n",
                                 {"Sword.LinhCamKiem.hp", "Sword.LinhCamKiem.EnemyDead"});
        ASSERT_EQ(t.exitCode, 0) << t.err;
        EXPECT_EQ(t.at(59)["Sword.LinhCamKiem.hp"], crit < 0 ? 2 : 3);
        EXPECT_EQ(t.b(59, "Sword.LinhCamKiem.EnemyDead"), crit >= 0);
        EXPECT_EQ(LogMatches(t, "play crit_"), crit >= 0 ? 1 : 0);
    }
}

// Each kind's kill reaches the player's reward: the kill count for the dash
// voice always, and over a few seeds the diamond that pops out one time in
// three, except from the shield bearer, which gives no reward.
TEST(SoldierRewards, EveryKillIsCountedAndDropsDiamonds) {
    const std::vector<std::pair<std::string, std::string>> kinds{
        {"Sword", "LinhCamKiem"}, {"Duelist", "LinhDash"},  {"Spear", "LinhGacKG"},
        {"Rifle", "LinhGacSung"}, {"Charger", "LinhGacKK"}, {"Shield", "LinhGai"},
        {"Bomber", "LinhNemBom"}};
    std::string tl;
    for (size_t i = 0; i < kinds.size(); ++i)
        tl += std::to_string(10 + 10 * i) + " call " + kinds[i].first + "." + kinds[i].second +
              ".Hit2 0,0\n";
    std::vector<int> drops(kinds.size(), 0);
    for (int seed = 1; seed <= 12; ++seed) {
        TempDir tmp;
        LabTrace t = RunEnemyLab(tmp, 90, tl, {kDashOk}, {}, seed);
        ASSERT_EQ(t.exitCode, 0) << t.err;
        EXPECT_EQ(t.at(85)[kDashOk].get<int>() - t.at(5)[kDashOk].get<int>(), 7);
        for (size_t i = 0; i < kinds.size(); ++i) {
            const int step = 10 + 10 * static_cast<int>(i);
            drops[i] += LogMatches(t, "play tingting", step, step);
        }
    }
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].first);
        if (kinds[i].first == "Shield")
            EXPECT_EQ(drops[i], 0);
        else
            EXPECT_GT(drops[i], 0) << "no diamond in 12 seeds";
    }
}

// The shield bearer's corpse stays: its animation stops and its body freezes
// at 2.5 s, the listed parts (the shield) vanish at 3 s.
TEST(ShieldBearerCorpse, StaysFrozenAndLosesItsParts) {
    TempDir tmp;
    LabTrace t =
        RunEnemyLab(tmp, 400, "0 set #Player.position 620,0.75\n10 call Shield.LinhGai.Hit2 0,0\n",
                    {"Shield.LinhGai.anim.enabled", "SpikedShield.active", "Shield.position",
                     "SpikedShield.BoxCollider2D.enabled"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_FALSE(t.b(10, "SpikedShield.BoxCollider2D.enabled"));
    EXPECT_TRUE(t.b(10 + 123, "Shield.LinhGai.anim.enabled"));
    EXPECT_FALSE(t.b(10 + 127, "Shield.LinhGai.anim.enabled"));
    EXPECT_TRUE(t.at(10 + 148)["SpikedShield.active"].is_boolean());
    EXPECT_TRUE(t.at(10 + 152)["SpikedShield.active"].is_null());
    EXPECT_FALSE(t.at(399)["Shield.position"].is_null());
    EXPECT_EQ(t.at(399)["Shield.position"], t.at(10 + 130)["Shield.position"]);
    EXPECT_EQ(LogMatches(t, "play tingting"), 0);
}

// Spotting the ninja with the shield raised, it lowers it and stands still a
// second before charging; when the lowered shield kills him it raises it a
// second later and stands 1.2 s more.
TEST(ShieldBearerStandStill, LowersToChargeRaisesAfterAKill) {
    TempDir tmp;
    const std::string speed = "Shield.LinhGai.speedFollow";
    LabTrace t = RunEnemyLab(
        tmp, 400, "0 set Ninja.NinjaMovementScript.tgbv 999\n0 set #Player.position 595,0.75\n",
        {"Shield.LinhGai.canSeePlayer", "Shield.LinhGai.up", speed, "Shield.position",
         "Ninja.NinjaMovementScript.isDieing"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const auto seen = FirstTrue(t, "Shield.LinhGai.canSeePlayer");
    ASSERT_TRUE(seen.has_value());
    const int lowered = *seen + 1;
    EXPECT_FALSE(t.b(lowered, "Shield.LinhGai.up"));
    EXPECT_FLOAT_EQ(t.f(lowered + 48, speed), 0);
    EXPECT_FLOAT_EQ(t.x(lowered + 48, "Shield"), t.x(lowered, "Shield"));
    EXPECT_FLOAT_EQ(t.f(lowered + 52, speed), 4);
    const auto killed = FirstTrue(t, "Ninja.NinjaMovementScript.isDieing");
    ASSERT_TRUE(killed.has_value());
    EXPECT_GT(*killed, lowered + 50);
    EXPECT_FALSE(t.b(*killed + 48, "Shield.LinhGai.up"));
    EXPECT_TRUE(t.b(*killed + 52, "Shield.LinhGai.up"));
    EXPECT_FLOAT_EQ(t.f(*killed + 52, speed), 0);
    EXPECT_FLOAT_EQ(t.f(*killed + 108, speed), 0);
    EXPECT_FLOAT_EQ(t.f(*killed + 114, speed), 4);
}

// A raised shield that kills (the disguised ninja walks into it) stays up and
// the bearer never stops.
TEST(ShieldBearerStandStill, RaisedShieldStaysRaisedAfterAKill) {
    TempDir tmp;
    LabTrace t = RunEnemyLab(
        tmp, 200,
        "0 call Ninja.NinjaMovementScript.Button_Trans_press\n"
        "3 set #Player.position 598.9,0.75\n",
        {"Shield.LinhGai.up", "Shield.LinhGai.speed", "Ninja.NinjaMovementScript.isDieing"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const auto killed = FirstTrue(t, "Ninja.NinjaMovementScript.isDieing");
    ASSERT_TRUE(killed.has_value());
    for (int s = *killed; s < 199; s += 10) {
        EXPECT_TRUE(t.b(s, "Shield.LinhGai.up")) << s;
        EXPECT_FLOAT_EQ(t.f(s, "Shield.LinhGai.speed"), 2) << s;
    }
}

struct BadRow {
    const char* name;
    const char* set;  // unshifted, before the soldier starts
    const char* report;
};

class SoldierBadData : public testing::TestWithParam<BadRow> {};

// Broken scene values are reported once with the object's name; the soldier
// then stands still next to the ninja and harms no one.
TEST_P(SoldierBadData, ReportedOnceThenStandsStill) {
    const BadRow& row = GetParam();
    TempDir tmp;
    LabTrace t = RunEnemyLab(tmp, 150, "0 set #Player.position 98.4,0.75\n",
                             {"Sword.position", "Ninja.NinjaMovementScript.isDieing"},
                             std::string("0 set ") + row.set + "\n");
    ASSERT_EQ(t.exitCode, 0) << t.err;
    int reports = 0;
    for (size_t at = t.err.find(row.report); at != std::string::npos;
         at = t.err.find(row.report, at + 1))
        ++reports;
    EXPECT_EQ(reports, 1) << t.err;
    EXPECT_FLOAT_EQ(t.x(149, "Sword"), 100);
    EXPECT_FALSE(t.b(149, "Ninja.NinjaMovementScript.isDieing"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SoldierBadData,
    testing::Values(
        BadRow{"negative hp", "Sword.LinhCamKiem.hp -1", "LinhCamKiem 'Sword': hp is negative"},
        BadRow{"negative speed", "Sword.LinhCamKiem.speed -2",
               "LinhCamKiem 'Sword': a speed is negative"},
        BadRow{"negative follow speed", "Sword.LinhCamKiem.speedFollow -4",
               "LinhCamKiem 'Sword': a speed is negative"},
        BadRow{"inverted inner borders", "Sword.LinhCamKiem.boderInL Sword/BoderOutR",
               "LinhCamKiem 'Sword': boderInL lies right of boderInR"},
        BadRow{"inverted outer borders", "Sword.LinhCamKiem.boderOutL Blocked/BoderOutR",
               "LinhCamKiem 'Sword': boderOutL lies right of boderOutR"},
        BadRow{"missing marker", "Sword.LinhCamKiem.boderOutL null",
               "LinhCamKiem 'Sword': a border marker is missing"}),
    RowName());

TEST(SoldierBadData, ThrowerWithNegativeHpIsReported) {
    TempDir tmp;
    LabTrace t =
        RunEnemyLab(tmp, 20, "", {"Bomber.LinhNemBom.hp"}, "0 set Bomber.LinhNemBom.hp -1\n");
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_NE(t.err.find("LinhNemBom 'Bomber': hp is negative"), std::string::npos) << t.err;
}

}  // namespace
}  // namespace kv::test
