// Runner tests on "Boss1": whom the serpent hunts (not a disguised ninja,
// not a dead one), what hurts it (a shuriken, a dash at most once a second,
// never a golden shuriken), its death into the closing story, and where its
// orb goes while the ninja dies. The serpent stands at x 106 facing left,
// its inner borders are 92 and 112, its arena 81.5 to 117.5.
#include <gtest/gtest.h>

#include <cmath>

#include "game/boss/boss_run.h"
#include "game/enemies/enemy_lab.h"

namespace kv::test {
namespace {

// --- sight ---------------------------------------------------------------------------

struct SightRow {
    const char* name;
    bool disguised;
};

class OrochiSight : public testing::TestWithParam<SightRow> {};

// The ninja stands 10 units in front of the serpent. Disguised, it is never
// seen: the serpent paces on toward its left border without an attack. In
// plain sight it is seen, chased and struck at.
TEST_P(OrochiSight, ADisguisedNinjaIsIgnored) {
    const SightRow& row = GetParam();
    std::string tl = std::string(kFightNow) + kOrbStill + "0 set #Player.position 96,0.75\n";
    if (row.disguised) tl += "2 call Ninja.NinjaMovementScript.Button_Trans_press\n";
    TempDir tmp;
    LabTrace t = RunBoss(tmp, {.steps = 180,
                               .timeline = tl,
                               .watches = {"Orochi.position", kBoss + "canSeePlayer",
                                           kBoss + "attacking", kNinja + "isTransing"}});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const auto seen = FirstTrue(t, kBoss + "canSeePlayer");
    // Its summon keeps it busy up to step 40; any attack after that is a strike.
    const auto struck = FirstTrue(t, kBoss + "attacking", 45);
    if (row.disguised) {
        EXPECT_TRUE(t.b(170, kNinja + "isTransing"));
        EXPECT_FALSE(seen.has_value());
        EXPECT_FALSE(struck.has_value());
        // Patrol pace (2.2 units a second) toward the left border all along.
        EXPECT_NEAR(t.x(50, "Orochi") - t.x(150, "Orochi"), 2.2f * 2, 0.05f);
    } else {
        ASSERT_TRUE(seen.has_value());
        EXPECT_TRUE(struck.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrochiSight,
                         testing::Values(SightRow{"disguised", true}, SightRow{"plain", false}),
                         RowName());

// --- the orb while the ninja lives and dies ------------------------------------------

struct OrbRow {
    const char* name;
    bool ninjaDies;
    float perStep;  // distance the orb covers each 0.02 s step
    float goalX, goalY;
};

class OrochiOrb : public testing::TestWithParam<OrbRow> {};

// The orb is put at (90, 5.5) once summoned, the ninja at 84 (out of the
// serpent's sight). Alive, the ninja is hunted at the orb's speed (2.4 a
// second); dead (lifted 70 units), the orb drifts to its resting point
// (99, 5.5) at twice that, and the serpent has no one to hunt.
TEST_P(OrochiOrb, HuntsTheLivingAndDriftsHomeAtDoubleSpeedWhileTheNinjaDies) {
    const OrbRow& row = GetParam();
    std::string tl = std::string(kFightNow) + "0 set #Player.position 84,0.75\n" +
                     "50 set OrochiSoul.position 90,5.5\n";
    if (row.ninjaDies) tl += "50 call Ninja.NinjaMovementScript.NinjaBiXien\n";
    TempDir tmp;
    LabTrace t = RunBoss(tmp, {.steps = 100,
                               .timeline = tl,
                               .watches = {"OrochiSoul.position", kBoss + "canSeePlayer",
                                           kBoss + "attacking", kNinja + "isDieing"}});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_EQ(t.b(80, kNinja + "isDieing"), row.ninjaDies);
    const float x0 = t.x(60, "OrochiSoul"), y0 = t.y(60, "OrochiSoul");
    const float x1 = t.x(70, "OrochiSoul"), y1 = t.y(70, "OrochiSoul");
    EXPECT_NEAR(std::hypot(x1 - x0, y1 - y0), row.perStep * 10, 0.01f);
    // Heading for its goal: the step points along the line to it.
    const float gx = row.ninjaDies ? row.goalX : t.x(60), gy = row.ninjaDies ? row.goalY : t.y(60);
    const float cosine = ((x1 - x0) * (gx - x0) + (y1 - y0) * (gy - y0)) /
                         (std::hypot(x1 - x0, y1 - y0) * std::hypot(gx - x0, gy - y0));
    EXPECT_GT(cosine, 0.99f);
    if (row.ninjaDies) {
        EXPECT_GT(t.y(80), 30) << "the dying ninja is lifted out of reach";
        EXPECT_FALSE(FirstTrue(t, kBoss + "canSeePlayer", 55).has_value());
        EXPECT_FALSE(FirstTrue(t, kBoss + "attacking", 55).has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrochiOrb,
                         testing::Values(OrbRow{"alive", false, 2.4f * 0.02f, 0, 0},
                                         OrbRow{"dying", true, 2 * 2.4f * 0.02f, 99, 5.5f}),
                         RowName());

// --- damage ----------------------------------------------------------------------------

struct DashRow {
    const char* name;
    int hp;
    int afterFirst, afterSecond, afterThird;  // hp after dashes at steps 20, 45 and 75
};

class OrochiDash : public testing::TestWithParam<DashRow> {};

// Dashes land at steps 20, 45 (0.5 s later: inside the one-second gate) and
// 75 (1.1 s after the first): five points each, none while gated, and the
// last points kill.
TEST_P(OrochiDash, FivePointsAtMostOnceASecond) {
    const DashRow& row = GetParam();
    const std::string tl = std::string(kFightNow) + kOrbStill + "0 set #Player.position 84,0.75\n" +
                           "0 set Orochi.OrochiBoss.hp " + std::to_string(row.hp) + "\n" +
                           "20 call Orochi.OrochiBoss.DashOver\n" +
                           "45 call Orochi.OrochiBoss.DashOver\n" +
                           "75 call Orochi.OrochiBoss.DashOver\n";
    TempDir tmp;
    LabTrace t = RunBoss(tmp, {.steps = 90,
                               .timeline = tl,
                               .watches = {kBoss + "hp", kBoss + "EnemyDead", kBoss + "hpcu"}});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    auto hp = [&](int s) { return static_cast<int>(t.f(s, kBoss + "hp")); };
    EXPECT_EQ(hp(19), row.hp);
    EXPECT_EQ(hp(21), row.afterFirst);
    EXPECT_EQ(hp(46), row.afterSecond);
    EXPECT_EQ(hp(76), row.afterThird);
    EXPECT_EQ(t.b(89, kBoss + "EnemyDead"), row.afterThird == 0);
    EXPECT_EQ(static_cast<int>(t.f(89, kBoss + "hpcu")), row.afterThird) << "the bar follows";
}

INSTANTIATE_TEST_SUITE_P(Cases, OrochiDash,
                         testing::Values(DashRow{"hp_11", 11, 6, 6, 1}, DashRow{"hp_6", 6, 1, 1, 0},
                                         DashRow{"hp_3", 3, 0, 0, 0}),
                         RowName());

// A real dash into the serpent stops against its flank: the sweep touches it
// on every step of the dash that is left, the gate lets one hit through.
TEST(OrochiDamage, ADashIntoTheSerpentTakesFivePoints) {
    TempDir tmp;
    LabTrace t = RunBoss(
        tmp, {.steps = 120,
              .timeline = std::string(kFightNow) + kOrbStill +
                          "0 set Orochi.OrochiBoss.speed 0\n0 set #Player.position 101,0.75\n"
                          "2 call btnDash.Button.Press\n6 call btnDash.Button.Release\n",
              .watches = {kBoss + "hp", kNinja + "dashing"}});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const auto dash = FirstTrue(t, kNinja + "dashing");
    ASSERT_TRUE(dash.has_value());
    EXPECT_EQ(static_cast<int>(t.f(*dash - 1, kBoss + "hp")), 30);
    EXPECT_NEAR(t.x(40), 106 - 1.5f - 0.35f, 0.3f) << "against the serpent's flank";
    EXPECT_EQ(static_cast<int>(t.f(60, kBoss + "hp")), 25);
}

// With one point left, a golden shuriken passes through the serpent and does
// nothing; a plain one kills it, and five seconds later the closing story
// loads, the level's scrolls, coins and unlock kept.
TEST(OrochiDamage, GoldenShurikensDoNothingAPlainOneKillsAtOnePoint) {
    TempDir tmp;
    LabTrace t = RunBoss(
        tmp, {.steps = 400,
              .timeline = std::string(kFightNow) + kOrbStill +
                          "0 set Orochi.OrochiBoss.speed 0\n0 set Orochi.OrochiBoss.speedFollow 0\n"
                          "0 set #Player.position 92,0.75\n0 set Orochi.OrochiBoss.hp 1\n"
                          "0 set Hub.MainEventsLog.newScroll 2\n"
                          "50 set GoldR.position 103.5,1.5\n50 set GoldR.active true\n"
                          "80 set R0.position 103.5,1.5\n80 set R0.active true\n",
              .watches = {kBoss + "hp", kBoss + "EnemyDead", "GoldR.position"}});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_GT(t.x(58, "GoldR"), 106.5f) << "the golden shuriken went through";
    EXPECT_EQ(static_cast<int>(t.f(79, kBoss + "hp")), 1);
    EXPECT_FALSE(t.b(79, kBoss + "EnemyDead"));
    const auto dead = FirstTrue(t, kBoss + "EnemyDead", 80);
    ASSERT_TRUE(dead.has_value());
    EXPECT_LE(*dead, 82);
    EXPECT_EQ(static_cast<int>(t.f(*dead, kBoss + "hp")), 0);
    const auto end = SceneStep(t, "cotend");
    ASSERT_TRUE(end.has_value()) << "the closing story follows the serpent's death";
    EXPECT_NEAR(*end - *dead, 250, 2);
    ASSERT_TRUE(t.prefs.is_object());
    EXPECT_EQ(t.prefs["Boss1Scroll"]["value"], 2);
}

}  // namespace
}  // namespace kv::test
