// Runner tests on "lab_enemies": the activation window, the guarded stretch
// and its height limit, walls in the line of sight, and the disguise.
#include <gtest/gtest.h>

#include "game/enemies/enemy_lab.h"

namespace kv::test {
namespace {

const char* kHoldSword = "0 set Sword.LinhCamKiem.speed 0\n0 set Sword.LinhCamKiem.speedFollow 0\n";

struct WindowRow {
    const char* name;
    float ninjaX;
    bool active;
};

class SoldierWindow : public testing::TestWithParam<WindowRow> {};

// The swordsman stands at x = 100 (held still); 35 units away it still
// thinks, 35.01 away it freezes, hides its animation and goes kinematic.
TEST_P(SoldierWindow, FreezesBeyondThirtyFiveUnits) {
    const WindowRow& row = GetParam();
    TempDir tmp;
    LabTrace t =
        RunEnemyLab(tmp, 20,
                    std::string(kHoldSword) + "2 set #Player.position " +
                        std::to_string(row.ninjaX) + ",0.75\n",
                    {"Sword.position", "Sword.LinhCamKiem.active", "Sword.LinhCamKiem.anim.active",
                     "Sword.LinhCamKiem.anim.enabled", "Sword.Rigidbody2D.bodyType"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_FLOAT_EQ(t.x(10, "Sword"), 100);
    EXPECT_EQ(t.b(10, "Sword.LinhCamKiem.active"), row.active);
    EXPECT_EQ(t.b(10, "Sword.LinhCamKiem.anim.active"), row.active);
    EXPECT_EQ(t.b(10, "Sword.LinhCamKiem.anim.enabled"), row.active);
    EXPECT_EQ(Str(t, 10, "Sword.Rigidbody2D.bodyType"), row.active ? "Dynamic" : "Kinematic");
}

INSTANTIATE_TEST_SUITE_P(Edges, SoldierWindow,
                         testing::Values(WindowRow{"left at 35", 65.0f, true},
                                         WindowRow{"left at 35.01", 64.99f, false},
                                         WindowRow{"right at 35", 135.0f, true},
                                         WindowRow{"right at 35.01", 135.01f, false}),
                         RowName());

// The duelist has no window: it patrols with the ninja 200 units away. The
// grenade thrower's window only hides its animation.
TEST(SoldierWindowKinds, DuelistThinksAnywhereThrowerOnlyHides) {
    TempDir tmp;
    LabTrace t = RunEnemyLab(tmp, 40, "20 set #Player.position 690,0.75\n",
                             {"Duelist.position", "Bomber.LinhNemBom.active",
                              "Bomber.LinhNemBom.anim.active", "Bomber.Rigidbody2D.bodyType"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_LT(t.x(10, "Duelist"), t.x(0, "Duelist"));
    EXPECT_FALSE(t.b(10, "Bomber.LinhNemBom.active"));
    EXPECT_FALSE(t.b(10, "Bomber.LinhNemBom.anim.active"));
    EXPECT_TRUE(t.b(30, "Bomber.LinhNemBom.active"));
    EXPECT_TRUE(t.b(30, "Bomber.LinhNemBom.anim.active"));
    EXPECT_EQ(Str(t, 10, "Bomber.Rigidbody2D.bodyType"), "Dynamic");
}

struct StretchRow {
    const char* name;
    float x, y;
    bool chasing;
};

class SoldierStretch : public testing::TestWithParam<StretchRow> {};

// The held swordsman faces left at x = 100 and spots the ninja at 96; the
// ninja is then held at the row's place: the chase goes on only strictly
// inside the outer borders (88, 112) and below y 30.
TEST_P(SoldierStretch, ChaseNeedsTheGuardedStretch) {
    const StretchRow& row = GetParam();
    std::string tl = std::string(kHoldSword) + "0 set #Player.position 96,0.75\n";
    for (int s = 6; s <= 12; ++s)
        tl += std::to_string(s) + " set #Player.position " + std::to_string(row.x) + "," +
              std::to_string(row.y) + "\n";
    TempDir tmp;
    LabTrace t = RunEnemyLab(tmp, 14, tl, {"Sword.LinhCamKiem.canSeePlayer"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_TRUE(t.b(5, "Sword.LinhCamKiem.canSeePlayer"));
    EXPECT_EQ(t.b(12, "Sword.LinhCamKiem.canSeePlayer"), row.chasing);
}

INSTANTIATE_TEST_SUITE_P(Edges, SoldierStretch,
                         testing::Values(StretchRow{"inside", 90, 0.75f, true},
                                         StretchRow{"on the outer left border", 88, 0.75f, false},
                                         StretchRow{"just inside the outer left border", 88.01f,
                                                    0.75f, true},
                                         StretchRow{"at y 30", 96, 30, false},
                                         StretchRow{"just below y 30", 96, 29.99f, true}),
                         RowName());

struct WallRow {
    const char* name;
    const char* soldier;
    float ninjaX;
    bool sees;
};

class SoldierWall : public testing::TestWithParam<WallRow> {};

// Over two patrol rounds: the ninja 5 units right of the swordsman is seen;
// behind the block of the "Blocked" lane, inside sight range, he never is.
TEST_P(SoldierWall, SolidsOnTheLayerBlockSight) {
    const WallRow& row = GetParam();
    TempDir tmp;
    const std::string see = std::string(row.soldier) + ".LinhCamKiem.canSeePlayer";
    LabTrace t = RunEnemyLab(tmp, 400,
                             "0 set Ninja.NinjaMovementScript.tgbv 999\n0 set #Player.position " +
                                 std::to_string(row.ninjaX) + ",0.75\n",
                             {see});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_EQ(FirstTrue(t, see).has_value(), row.sees);
}

INSTANTIATE_TEST_SUITE_P(Lanes, SoldierWall,
                         testing::Values(WallRow{"open lane", "Sword", 105, true},
                                         WallRow{"behind the block", "Blocked", 805, false}),
                         RowName());

struct DisguiseRow {
    const char* name;
    const char* soldier;
    const char* cls;
    float ninjaX;
    bool keepsChasing;
};

class SoldierDisguise : public testing::TestWithParam<DisguiseRow> {};

// Spotted, then disguised: the swordsman drops the chase at once and walks
// on toward the inner border it faces; the duelist sees through it.
TEST_P(SoldierDisguise, DisguiseEndsTheChase) {
    const DisguiseRow& row = GetParam();
    const std::string base = std::string(row.soldier) + "." + row.cls + ".";
    TempDir tmp;
    LabTrace t = RunEnemyLab(
        tmp, 30,
        "0 set Ninja.NinjaMovementScript.tgbv 999\n0 set #Player.position " +
            std::to_string(row.ninjaX) +
            ",0.75\n10 call Ninja.NinjaMovementScript.Button_Trans_press\n",
        {base + "canSeePlayer", base + "anim.currentState", std::string(row.soldier) + ".position",
         "Ninja.NinjaMovementScript.isTransing"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    ASSERT_TRUE(t.b(9, base + "canSeePlayer"));
    ASSERT_TRUE(t.b(10, "Ninja.NinjaMovementScript.isTransing"));
    EXPECT_EQ(t.b(11, base + "canSeePlayer"), row.keepsChasing);
    EXPECT_EQ(Str(t, 12, base + "anim.currentState"), row.keepsChasing ? "Run" : "Walk");
    if (!row.keepsChasing) {
        // Patrol speed (2 per second) toward the inner border it faces.
        EXPECT_NEAR(t.x(20, row.soldier) - t.x(15, row.soldier), -0.2f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoldierDisguise,
                         testing::Values(DisguiseRow{"swordsman", "Sword", "LinhCamKiem", 95,
                                                     false},
                                         DisguiseRow{"duelist", "Duelist", "LinhDash", 192, true}),
                         RowName());

}  // namespace
}  // namespace kv::test
