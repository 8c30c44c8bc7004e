// Runner tests on "Boss1": the encounter (the story on the first visit only,
// the arena gate) and the attack styles' rules (the black blast's lock and
// return point, a teleport kept inside the arena).
#include <gtest/gtest.h>

#include <set>

#include "game/boss/boss_run.h"
#include "game/enemies/enemy_lab.h"

namespace kv::test {
namespace {

// --- the encounter -----------------------------------------------------------------

struct VisitRow {
    const char* name;
    bool firstVisit;
};

class OrochiVisit : public testing::TestWithParam<VisitRow> {};

// The ninja steps into the arena trigger at step 0 and then holds the run
// key and jumps. On the first visit ever the story plays over a still arena
// (the ninja does not move, the serpent sleeps) and "S1" is saved; the fight
// starts when the story's 8 s are over. Later, the health bar shows at once
// and the fight starts 1 s after the trigger.
TEST_P(OrochiVisit, TheStoryPlaysOnlyOnTheFirstVisitEver) {
    const VisitRow& row = GetParam();
    TempDir tmp;
    LabTrace t = RunBoss(tmp, {.steps = 450,
                               .timeline = "0 set #Player.position 86.5,0.75\n"
                                           "10 key down d\n20 key down space\n28 key up space\n"
                                           "60 key up d\n",
                               .watches = {kBoss + "story", kBoss + "EnemyDead", "HealthBar.active",
                                           "BossStory.active"},
                               .story = row.firstVisit});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    ASSERT_TRUE(t.prefs.is_object());
    EXPECT_EQ(t.prefs["S1"]["value"], 1);
    const auto fight = FirstStep(t, kBoss + "EnemyDead", false);
    ASSERT_TRUE(fight.has_value());
    if (row.firstVisit) {
        EXPECT_TRUE(t.b(5, kBoss + "story"));
        EXPECT_TRUE(t.b(5, "BossStory.active"));
        EXPECT_FALSE(t.b(5, "HealthBar.active"));
        EXPECT_NEAR(t.x(100), 86.5f, 0.01f) << "the ninja is held while the story plays";
        EXPECT_NEAR(t.y(100), 0.75f, 0.05f);
        EXPECT_NEAR(*fight, 400, 3) << "the story's end starts the fight";
        EXPECT_TRUE(t.b(*fight + 1, "HealthBar.active"));
    } else {
        EXPECT_FALSE(t.b(5, kBoss + "story"));
        EXPECT_TRUE(t.b(3, "HealthBar.active"));
        EXPECT_GT(t.x(60), 90) << "the ninja runs on";
        EXPECT_NEAR(*fight, 50, 2) << "one second after the trigger";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrochiVisit,
                         testing::Values(VisitRow{"first_visit", true},
                                         VisitRow{"story_seen", false}),
                         RowName());

// The ninja walks into the gate's trigger (it opens), then into the arena
// trigger (which shuts the gate and arms it). The gate shuts in 0.45 s and
// reacts to the ninja again 2 s after it has shut; armed, it opens for the
// ninja and shuts again TimeToClose (2.5 s) later.
TEST(OrochiGate, ReopensTwoSecondsAfterClosing) {
    TempDir tmp;
    LabTrace t = RunBoss(tmp, {.steps = 400,
                               .timeline = "0 set #Player.position 78,0.75\n"
                                           "30 set #Player.position 86.5,0.75\n"
                                           "200 set #Player.position 78,0.75\n",
                               .watches = {"CongBoss.CongBoss.open", "CongBoss.CongBoss.active",
                                           "CongBoss.Animator.currentState"}});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_TRUE(t.b(10, "CongBoss.CongBoss.open"));
    EXPECT_FALSE(t.b(10, "CongBoss.CongBoss.active"));
    const auto armed = FirstTrue(t, "CongBoss.CongBoss.active");
    ASSERT_TRUE(armed.has_value());
    const auto reopenable = FirstStep(t, "CongBoss.CongBoss.open", false, *armed);
    ASSERT_TRUE(reopenable.has_value());
    EXPECT_NEAR(*reopenable - *armed, (0.45f + 2.0f) / 0.02f, 2);
    // Back at the gate: it opens for the ninja and, armed, shuts behind it.
    const auto again = FirstTrue(t, "CongBoss.CongBoss.open", 200);
    ASSERT_TRUE(again.has_value());
    EXPECT_LE(*again, 203);
    EXPECT_EQ(t.at(*again + 40)["CongBoss.Animator.currentState"], "Open");
    const auto shut = FirstStep(t, "CongBoss.Animator.currentState", "Closing", *again);
    ASSERT_TRUE(shut.has_value());
    EXPECT_NEAR(*shut - *again, 2.5f / 0.02f, 2);
}

// --- the styles ----------------------------------------------------------------------

// Forced to its black blast with the ninja at x 100, the serpent leaves the
// view, its mark lies at the ninja's x, the impact areas rise at 1.4 s and
// 2.7 s and sink at 4.2 s. Its recovery over (4.6 s), it comes back at
// (100, 1) with the next style the stab, and no blast for 10 s.
TEST(OrochiBlackBlast, LandsOnTheMarkAndLocksItselfForTenSeconds) {
    TempDir tmp;
    LabTrace t =
        RunBoss(tmp, {.steps = 300,
                      .timeline = std::string(kFightNow) + kOrbStill +
                                  "0 set #Player.position 100,0.75\n"
                                  "0 set Orochi.OrochiBoss.attackStyle 3\n"
                                  "50 set #Player.position 88,0.75\n",
                      .watches = {"Orochi.position", kBoss + "attackStyle", kBoss + "timeSkill3",
                                  kBoss + "attacking", "SkillEff.active", "SkillEff.position",
                                  "GolemCol.active", "RockCol.active"}});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    std::optional<int> gone, back;
    for (auto& [s, j] : t.ticks) {
        if (!gone && t.y(s, "Orochi") > 50) gone = s;
        if (gone && !back && t.y(s, "Orochi") < 50) back = s;
    }
    ASSERT_TRUE(gone.has_value());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(t.b(*gone, "SkillEff.active"));
    EXPECT_FLOAT_EQ(t.x(*gone, "SkillEff"), 100);
    const int l = *gone;
    EXPECT_FALSE(t.b(l + 68, "GolemCol.active"));
    EXPECT_TRUE(t.b(l + 72, "GolemCol.active"));
    EXPECT_FALSE(t.b(l + 133, "RockCol.active"));
    EXPECT_TRUE(t.b(l + 137, "RockCol.active"));
    EXPECT_TRUE(t.b(l + 208, "GolemCol.active"));
    EXPECT_FALSE(t.b(l + 212, "GolemCol.active"));
    EXPECT_FALSE(t.b(l + 212, "RockCol.active"));
    EXPECT_NEAR(*back - l, 4.6f / 0.02f, 2);
    EXPECT_FLOAT_EQ(t.x(*back, "Orochi"), 100);
    EXPECT_NEAR(t.y(*back, "Orochi"), 1, 0.05f);
    EXPECT_EQ(t.f(*back, kBoss + "attackStyle"), 0);
    EXPECT_NEAR(t.f(*back, kBoss + "timeSkill3"), t.at(*back)["time"].get<float>() + 10, 0.03f);
}

struct LockRow {
    const char* name;
    float timeSkill3;  // the blast's lock runs out at this game time
    bool blastDrawn;   // some seed draws the blast after a stab
};

class OrochiStyleDraw : public testing::TestWithParam<LockRow> {};

// A shielded ninja 3 units in front: the serpent stabs it (sparks, no harm)
// and draws its next style when the stab's recovery ends. Over twelve seeds
// the draw stays within the four styles, and leaves the blast out while it
// is locked.
TEST_P(OrochiStyleDraw, TheBlastIsLeftOutWhileLocked) {
    const LockRow& row = GetParam();
    std::set<int> drawn;
    for (int seed = 1; seed <= 12; ++seed) {
        TempDir tmp;
        LabTrace t = RunBoss(
            tmp, {.steps = 140,
                  .timeline = std::string(kFightNow) + kOrbStill +
                              "0 set #Player.position 103,0.75\n"
                              "0 set Ninja.NinjaMovementScript.tgbv 1000\n"
                              "0 set Orochi.OrochiBoss.timeSkill3 " +
                              std::to_string(row.timeSkill3) + "\n",
                  .watches = {kBoss + "attacking", kBoss + "attackStyle", kNinja + "isDieing"},
                  .seed = seed});
        ASSERT_EQ(t.exitCode, 0) << t.err;
        const auto stab = FirstTrue(t, kBoss + "attacking", 41);
        ASSERT_TRUE(stab.has_value()) << "seed " << seed;
        const auto over = FirstStep(t, kBoss + "attacking", false, *stab);
        ASSERT_TRUE(over.has_value()) << "seed " << seed;
        EXPECT_FALSE(t.b(*over, kNinja + "isDieing")) << "the shield took the stab";
        drawn.insert(static_cast<int>(t.f(*over, kBoss + "attackStyle")));
    }
    EXPECT_GE(*drawn.begin(), 0);
    EXPECT_LE(*drawn.rbegin(), 3);
    EXPECT_EQ(drawn.count(3) == 1, row.blastDrawn);
    EXPECT_GE(drawn.size(), 3u) << "the other styles are all drawn";
}

INSTANTIATE_TEST_SUITE_P(Cases, OrochiStyleDraw,
                         testing::Values(LockRow{"locked", 1000, false}, LockRow{"free", 0, true}),
                         RowName());

struct TeleportRow {
    const char* name;
    float ninjaX;
    std::set<float> landings;  // every place the seeds bring the serpent to
};

class OrochiTeleport : public testing::TestWithParam<TeleportRow> {};

// Forced to teleport, the serpent lands 2.5 units to either side of the
// ninja, drawn at random; a side past the arena's limit (117.5) is replaced
// by the ninja's own x.
TEST_P(OrochiTeleport, LandsBesideTheNinjaInsideTheArena) {
    const TeleportRow& row = GetParam();
    std::set<float> landed;
    for (int seed = 1; seed <= 6; ++seed) {
        TempDir tmp;
        LabTrace t =
            RunBoss(tmp, {.steps = 700,
                          .timeline = std::string(kFightNow) + kOrbStill +
                                      "0 set #Player.position " + std::to_string(row.ninjaX) +
                                      ",0.75\n" + "0 set Orochi.OrochiBoss.attackStyle 2\n",
                          .watches = {"Orochi.position"},
                          .seed = seed});
        ASSERT_EQ(t.exitCode, 0) << t.err;
        bool up = false;
        for (auto& [s, j] : t.ticks) {
            if (t.y(s, "Orochi") > 20) up = true;
            if (up && t.y(s, "Orochi") < 20) {
                landed.insert(t.x(s, "Orochi"));
                break;
            }
        }
        ASSERT_TRUE(up) << "seed " << seed;
    }
    EXPECT_EQ(landed, row.landings);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrochiTeleport,
                         testing::Values(TeleportRow{"mid_arena", 100, {97.5f, 102.5f}},
                                         TeleportRow{
                                             "by_the_right_wall", 116.5f, {114.0f, 116.5f}}),
                         RowName());

}  // namespace
}  // namespace kv::test
