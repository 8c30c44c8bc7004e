// The ninja's abilities on the lab scene, through the headless runner:
// shuriken cooldown and pool rotation, dash travel and its report, disguise,
// shield and the paid checkpoint hold.
#include <gtest/gtest.h>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

// Completed with a method name to form a timeline action that calls the ability directly, without
// going through keys or touch.
const std::string kCall = "call Ninja.NinjaMovementScript.";
const std::string kHub = "Hub.MainEventsLog.";

// Builds one timeline line: At(5, "key down a") gives "5 key down a" and a newline, so several
// calls can be joined with +.
std::string At(int step, const std::string& action) {
    return std::to_string(step) + " " + action + "\n";
}

class Abilities : public ::testing::Test {
protected:
    // Checks that there is one tick per step, so tests may index steps 0 to steps - 1. These are
    // EXPECTs, so a failed run is reported but the test goes on. Two calls in one test share the
    // same tmp.
    LabTrace Run(int steps, const std::string& timeline, std::vector<std::string> watches,
                 std::vector<std::string> extra = {}) {
        LabTrace t = RunLab(tmp, steps, timeline, std::move(watches), std::move(extra));
        EXPECT_EQ(t.exitCode, 0) << t.err;
        EXPECT_EQ(static_cast<int>(t.ticks.size()), steps);
        return t;
    }
    TempDir tmp;
};

// A step lasts 0.02 s, so step 5 is 0.1 s after kLabT0. Of the presses at 5, 10, 40 and 70, the
// one at 10 falls inside the 0.5 s cooldown. The brief press of "a" at 45 turns the ninja left
// before the last throw.
TEST_F(Abilities, ThrowWaitsOutItsCooldownAndTakesTheNextShuriken) {
    const auto t = Run(75,
                       At(5, kCall + "Button_Fi_press") + At(10, kCall + "Button_Fi_press") +
                           At(40, kCall + "Button_Fi_press") + At(45, "key down a") +
                           At(46, "key up a") + At(70, kCall + "Button_Fi_press"),
                       {"R0.active", "R0.position", "R1.active", "R2.active", "L0.active",
                        "L0.position", kNinja + "canFi", kHub + "timeFiFill",
                        "ShurikenPool.FiTieuPool.r", "ShurikenPool.FiTieuPool.l"});
    EXPECT_FALSE(t.b(4, "R0.active"));
    EXPECT_TRUE(t.b(5, "R0.active"));
    // 0.55 to the hand plus 18 * 0.02 = 0.36 of flight puts the shuriken 0.91 ahead of the ninja
    // in the very step of the throw.
    EXPECT_NEAR(t.x(5, "R0"), t.x(5) + 0.55f + 18 * 0.02f, 0.02f)
        << "from the hand, one step of flight";
    EXPECT_FALSE(t.b(5, kNinja + "canFi"));
    const float fill = t.f(5, kHub + "timeFiFill");
    EXPECT_NEAR(fill, kLabT0 + 0.1f + 0.5f, 1e-4);
    // Pressed during the cooldown: nothing thrown, the bar not restarted.
    EXPECT_FALSE(t.b(10, "R1.active"));
    EXPECT_FLOAT_EQ(t.f(10, kHub + "timeFiFill"), fill);
    EXPECT_EQ(t.at(10)["ShurikenPool.FiTieuPool.r"], 1);
    // 0.5 s after the throw.
    EXPECT_FALSE(t.b(28, kNinja + "canFi"));
    EXPECT_TRUE(t.b(29, kNinja + "canFi"));
    EXPECT_TRUE(t.b(40, "R1.active"));
    EXPECT_EQ(t.at(40)["ShurikenPool.FiTieuPool.r"], 2);
    // Facing left takes from the left-flying side.
    EXPECT_TRUE(t.b(70, "L0.active"));
    EXPECT_LT(t.x(71, "L0"), t.x(70, "L0"));
    EXPECT_EQ(t.at(70)["ShurikenPool.FiTieuPool.l"], 1);
    // Four presses, three throws: the refused one must be silent as well.
    EXPECT_EQ(t.LogCount("audio: play throw"), 3);
}

// The cooldown is cut to 0.1 s, or 5 steps, so presses 7 steps apart all throw. The right-flying
// side has three shurikens, so the fourth throw comes back to R0 while it is still in the air.
TEST_F(Abilities, FourthThrowReusesTheFirstShurikenInFlightWithAFreshLife) {
    const auto t = Run(40,
                       At(2, "set Ninja.NinjaMovementScript.FiCoolDown 0.1") +
                           At(5, kCall + "Button_Fi_press") + At(12, kCall + "Button_Fi_press") +
                           At(19, kCall + "Button_Fi_press") + At(26, kCall + "Button_Fi_press"),
                       {"R0.active", "R0.position", "R1.active", "R2.active",
                        "R0.FiTieu.timeToLife", "ShurikenPool.FiTieuPool.r"});
    for (int s = 5; s < 26; ++s) ASSERT_TRUE(t.b(s, "R0.active")) << s;
    EXPECT_TRUE(t.b(25, "R1.active"));
    EXPECT_TRUE(t.b(25, "R2.active"));
    // By step 25, R0 has flown 21 steps of 0.36 from 0.55, about 8.1 ahead. That makes the jump
    // back to the hand at step 26 unmistakable.
    EXPECT_GT(t.x(25, "R0"), t.x(25) + 7);
    EXPECT_LT(t.x(26, "R0"), t.x(26) + 1.5f) << "taken over and put back at the hand";
    EXPECT_EQ(t.at(26)["ShurikenPool.FiTieuPool.r"], 1);
    // The life is counted again from the fourth throw: step 26 is 0.52 s, plus 3 s. Keeping the
    // first throw's end time would read 3.1 instead of 3.52.
    EXPECT_NEAR(t.f(26, "R0.FiTieu.timeToLife"), kLabT0 + 0.52f + 3, 0.03f);
}

TEST_F(Abilities, ShurikenStopsAtTheWallWithADustBurst) {
    // The camera is moved along: shurikens far from it are dropped unseen.
    const auto t = Run(30,
                       At(2, "set Ninja.position 25,0.75") + At(2, "set Camera.position 25,2") +
                           At(5, kCall + "Button_Fi_press"),
                       {"R0.active", "R0.position", "DatDa.position"});
    EXPECT_TRUE(t.b(5, "R0.active"));
    // Stays -1 if the shuriken never disappears, so the ASSERT stops the test before gone is used
    // as an index.
    int gone = -1;
    for (int s = 6; s < 30 && gone < 0; ++s)
        if (!t.b(s, "R0.active")) gone = s;
    ASSERT_GT(gone, 0);
    EXPECT_LE(t.x(gone - 1, "R0"), 30.0f);
    EXPECT_NEAR(t.x(gone, "DatDa"), 30, 0.01f) << "the impact at W's face";
}

// Step 5 starts a dash of 0.4 s, or 20 steps, which at speed 22 covers 8.8 units. The press at 15
// comes during the 16 s cooldown. Setting dashOk to 3 in mid-dash stands for three kills, and the
// second run leaves it out.
TEST_F(Abilities, DashTravelsForFourTenthsAndReportsItsKillsOnce) {
    const std::string dash =
        At(5, kCall + "Button_Dash_press") + At(15, kCall + "Button_Dash_press");
    const std::vector<std::string> w{kNinja + "dashing", kNinja + "timeToDash",
                                     kHub + "timeDashFill", kHub + "timeToTalk",
                                     "Ninja.Rigidbody2D.gravityScale"};
    const auto t = Run(40, dash + At(8, "set Ninja.NinjaMovementScript.dashOk 3"), w);
    EXPECT_NEAR(t.f(5, kNinja + "timeToDash"), kLabT0 + 0.1f + 16, 1e-3);
    EXPECT_NEAR(t.f(5, kHub + "timeDashFill"), kLabT0 + 0.1f + 16, 1e-3);
    for (int s = 5; s < 24; ++s) {
        EXPECT_TRUE(t.b(s, kNinja + "dashing")) << s;
        // Gravity is off for the dash, which is what keeps the height at step 24 equal to that at
        // step 4.
        EXPECT_FLOAT_EQ(t.f(s, "Ninja.Rigidbody2D.gravityScale"), 0) << s;
    }
    EXPECT_FALSE(t.b(24, kNinja + "dashing"));
    EXPECT_NEAR(t.x(24) - t.x(4), 22 * 0.4f, 0.05f) << "dashSpeed for 0.4 s";
    EXPECT_NEAR(t.y(24), t.y(4), 0.01f);
    EXPECT_NEAR(t.f(15, kNinja + "timeToDash"), kLabT0 + 16.1f, 1e-3)
        << "a press while cooling restarts nothing";
    // Three kills reported at the end: the hub's dash voice holds other talk for 4 s.
    EXPECT_LT(t.f(23, kHub + "timeToTalk"), kLabT0);
    // The dash ends at step 24, or 0.48 s, and the 4 s are counted from there, not from the press.
    EXPECT_NEAR(t.f(24, kHub + "timeToTalk"), kLabT0 + 0.48f + 4, 0.03f);

    const auto none = Run(40, dash, w);
    for (int s = 0; s < 40; ++s)
        EXPECT_LT(none.f(s, kHub + "timeToTalk"), kLabT0) << "no kills, no report";
}

TEST_F(Abilities, DashStopsShortOfTheWall) {
    const auto t = Run(40, At(2, "set Ninja.position 25,0.75") + At(5, kCall + "Button_Dash_press"),
                       {kNinja + "dashing"});
    for (int s = 5; s < 40; ++s) EXPECT_LT(t.x(s), 30 - 0.35f) << s;
    EXPECT_GT(t.x(30), 28.5f);
}

// Trigger volumes and pickups are on their own layers, out of the dash's
// and the shuriken's masks: neither is stopped by them.
TEST_F(Abilities, DashPassesThroughTheCheckpointAndTheGate) {
    // LabCheckpoint's volume spans x -10.5..-9.1, LabGate's 59.4..60.6.
    for (float from : {-13.0f, 56.0f}) {
        SCOPED_TRACE(from);
        const auto t = Run(30,
                           At(2, "set Ninja.position " + std::to_string(from) + ",0.75") +
                               At(5, kCall + "Button_Dash_press"),
                           {kNinja + "dashing"});
        EXPECT_NEAR(t.x(24) - t.x(4), 22 * 0.4f, 0.05f) << "the whole dash";
    }
}

TEST_F(Abilities, ShurikenFliesThroughPickupsAndTheCheckpoint) {
    // Thrown right from between LabShield and LabScroll: the scroll, diamond,
    // coin bag and coin (x -23..-14) and the checkpoint (x -10) lie ahead.
    const auto t = Run(70,
                       At(2, "set Ninja.position -24.5,0.75") + At(2, "set Camera.position -16,2") +
                           At(5, kCall + "Button_Fi_press"),
                       {"R0.active", "R0.position", "LabScroll.active", "LabCoin.active"});
    // Starts far below any real position, so the test also fails if the shuriken was never thrown.
    // Otherwise it keeps the last position seen before R0 disappears.
    float farthest = -1e9f;
    for (int s = 5; s < 70 && t.b(s, "R0.active"); ++s) farthest = t.x(s, "R0");
    EXPECT_GT(farthest, -8.0f) << "past the checkpoint";
    EXPECT_TRUE(t.b(69, "LabScroll.active"));
    EXPECT_TRUE(t.b(69, "LabCoin.active"));
}

// The disguise runs from 0.1 s to 4.1 s, about step 205, and its 12 s cooldown starts only then,
// ending near step 805. So the press at 300 is ignored and the one at 815 works.
TEST_F(Abilities, DisguiseRunsItsTimeThenCoolsDown) {
    const std::vector<std::string> w{
        kNinja + "isTransing", kNinja + "PlayerSpeed", kNinja + "timeToTrans", "Disguise.active",
        "Trail.active",        kHub + "isTrans2Fill",  kHub + "timeTransFill"};
    const auto t = Run(830,
                       At(5, kCall + "Button_Trans_press") + At(300, kCall + "Button_Trans_press") +
                           At(815, kCall + "Button_Trans_press"),
                       w);
    EXPECT_FALSE(t.b(4, kNinja + "isTransing"));
    EXPECT_TRUE(t.b(5, kNinja + "isTransing"));
    EXPECT_FLOAT_EQ(t.f(5, kNinja + "PlayerSpeed"), 2250);
    EXPECT_TRUE(t.b(5, "Disguise.active"));
    EXPECT_FALSE(t.b(5, "Trail.active"));
    EXPECT_TRUE(t.b(5, kHub + "isTrans2Fill"));
    // Four seconds at upgrade level 0.
    EXPECT_TRUE(t.b(203, kNinja + "isTransing"));
    EXPECT_FALSE(t.b(206, kNinja + "isTransing"));
    EXPECT_FLOAT_EQ(t.f(206, kNinja + "PlayerSpeed"), 4000);
    EXPECT_FALSE(t.b(206, "Disguise.active"));
    EXPECT_TRUE(t.b(206, "Trail.active"));
    const float ready = t.f(206, kNinja + "timeToTrans");
    EXPECT_NEAR(ready, kLabT0 + 4.1f + 12, 0.03f);
    EXPECT_NEAR(t.f(206, kHub + "timeTransFill"), ready, 1e-3);
    EXPECT_FALSE(t.b(300, kNinja + "isTransing")) << "still cooling";
    EXPECT_TRUE(t.b(815, kNinja + "isTransing"));
}

// Ended by hand at step 50, or 1.0 s, the disguise is ready again at 13.0 s. A cooldown counted
// from the full four seconds would give 16.1 s.
TEST_F(Abilities, DisguisePressedAgainEndsItAndCoolsFromThen) {
    const auto t =
        Run(60, At(5, kCall + "Button_Trans_press") + At(50, kCall + "Button_Trans_press"),
            {kNinja + "isTransing", kNinja + "timeToTrans"});
    EXPECT_TRUE(t.b(49, kNinja + "isTransing"));
    EXPECT_FALSE(t.b(50, kNinja + "isTransing"));
    EXPECT_NEAR(t.f(50, kNinja + "timeToTrans"), kLabT0 + 1.0f + 12, 0.03f);
}

// No ability is used: the stored choice must reach the disguise's sprite within the first three
// steps.
TEST_F(Abilities, DisguiseWearsTheSpriteChosenInTheShop) {
    const auto t = Run(3, "", {"Disguise.SpriteRenderer.sprite"},
                       {"--pref", "TransInUse=string:bienhinh_bingo"});
    EXPECT_EQ(t.at(2)["Disguise.SpriteRenderer.sprite"], "bienhinh_bingo");
}

// Started at step 10, or 0.2 s, the basic shield lasts 8 s and ends near step 410, between the
// checks at 405 and 415.
TEST_F(Abilities, ShieldLastsItsUpgradeTime) {
    const std::vector<std::string> w{kNinja + "BVed", kNinja + "tgbv"};
    const auto base = Run(440, At(10, kCall + "AnBV"), w);
    EXPECT_FALSE(base.b(9, kNinja + "BVed"));
    EXPECT_TRUE(base.b(10, kNinja + "BVed"));
    EXPECT_NEAR(base.f(10, kNinja + "tgbv"), kLabT0 + 0.2f + 8, 0.03f);
    EXPECT_TRUE(base.b(405, kNinja + "BVed"));
    EXPECT_FALSE(base.b(415, kNinja + "BVed"));

    const auto top = Run(440, At(10, kCall + "AnBV"), w,
                         {"--pref", "HPLevel=int:7", "--pref", "DashLevel=int:0"});
    EXPECT_NEAR(top.f(10, kNinja + "tgbv"), kLabT0 + 0.2f + 15, 0.03f);
    // With 15 s the shield would end near step 760, after this run. Step 439 is 8.78 s, already
    // past the basic end at 8.2 s, so the longer time is shown to take effect.
    EXPECT_TRUE(top.b(439, kNinja + "BVed"));
}

class CheckHold : public Abilities {
protected:
    const std::vector<std::string> w{kNinja + "Checking", kNinja + "ActiveCheckpoint",
                                     kHub + "coin", kHub + "fiGing"};
    // 120 coins cover the checkpoint fee of 50. --dump-prefs is there for the tests that read the
    // saved prefs after the run.
    const std::vector<std::string> rich{"--pref", "Coin=int:120", "--dump-prefs"};
};

TEST_F(CheckHold, HoldingBuysACheckpointHereAndFreezesTheNinja) {
    // D goes down at step 12 and is never released: it must do nothing during the hold, then move
    // the ninja once the hold is over. The jump at 14 must be dropped, not kept for later.
    const auto t = Run(200,
                       At(2, "set Ninja.position 5,0.75") + At(10, kCall + "Button_Check_press") +
                           At(12, "key down d") + At(14, "key down space") + At(15, "key up space"),
                       w, rich);
    EXPECT_TRUE(t.b(10, kNinja + "Checking"));
    EXPECT_TRUE(t.b(10, kHub + "fiGing"));
    int bought = -1;
    // The first step where the coins change marks the purchase, so the test doesn't depend on a
    // fixed step number.
    for (int s = 10; s < 200 && bought < 0; ++s)
        if (t.at(s)[kHub + "coin"] != 120) bought = s;
    ASSERT_GT(bought, 0);
    // Step 10 itself counts as held time, hence the + 1. Three seconds are 150 steps, and the
    // tolerance allows for one step either way.
    EXPECT_NEAR((bought - 10 + 1) * 0.02f, 3.0f, 0.021f) << "timeForChecking of holding";
    EXPECT_EQ(t.at(bought)[kHub + "coin"], 70);
    EXPECT_FALSE(t.b(bought, kNinja + "Checking"));
    EXPECT_FALSE(t.b(bought, kHub + "fiGing"));
    EXPECT_NEAR(t.at(bought)[kNinja + "ActiveCheckpoint"][0].get<float>(), 5, 0.01f);
    // Held in place with D down and jump pressed during the hold.
    for (int s = 10; s < bought; ++s) {
        EXPECT_FLOAT_EQ(t.x(s), 5) << s;
        EXPECT_NEAR(t.y(s), 0.75f, 0.01f) << s;
    }
    EXPECT_GT(t.x(199), 5.5f) << "free again afterwards";
    EXPECT_EQ(t.LogCount("audio: play jump "), 0);
    EXPECT_EQ(t.prefs["Coin"]["value"], 120) << "the fee is saved at the next save point, not here";
}

// The first run finds the step at which the purchase happens; the second releases at exactly that
// step. The release must win, so an unfinished hold costs nothing.
TEST_F(CheckHold, ReleasedOneFrameEarlyBuysNothing) {
    const auto full = Run(200, At(10, kCall + "Button_Check_press"), w, rich);
    int bought = -1;
    for (int s = 10; s < 200 && bought < 0; ++s)
        if (full.at(s)[kHub + "coin"] != 120) bought = s;
    ASSERT_GT(bought, 0);

    const auto early =
        Run(200, At(10, kCall + "Button_Check_press") + At(bought, kCall + "Button_Check_release"),
            w, rich);
    EXPECT_TRUE(early.b(bought - 1, kNinja + "Checking"));
    for (int s = bought; s < 200; ++s) {
        EXPECT_EQ(early.at(s)[kHub + "coin"], 120) << s;
        EXPECT_FALSE(early.b(s, kNinja + "Checking")) << s;
        EXPECT_FALSE(early.b(s, kHub + "fiGing")) << s;
    }
    EXPECT_EQ(early.prefs["Coin"]["value"], 120);
}

// 10 coins are less than the fee of 50, so the hold never begins; the player isn't made to wait
// three seconds for a refusal.
TEST_F(CheckHold, UnaffordableDoesNothing) {
    const auto t = Run(80, At(10, kCall + "Button_Check_press"), w, {"--pref", "Coin=int:10"});
    for (int s = 10; s < 80; ++s) {
        EXPECT_FALSE(t.b(s, kNinja + "Checking")) << s;
        EXPECT_EQ(t.at(s)[kHub + "coin"], 10) << s;
    }
}

// The hold begins at step 10 and needs about 150 steps, so this whole 30-step run lies inside it.
// The cooldown bars must stay at 0 too: an ignored press may not use up the ability.
TEST_F(CheckHold, ThrowAndDashIgnoredDuringTheHold) {
    const auto t =
        Run(30,
            At(10, kCall + "Button_Check_press") + At(12, kCall + "Button_Fi_press") +
                At(13, kCall + "Button_Dash_press"),
            {"R0.active", kNinja + "dashing", kHub + "timeFiFill", kHub + "timeDashFill"}, rich);
    for (int s = 12; s < 30; ++s) {
        EXPECT_FALSE(t.b(s, "R0.active")) << s;
        EXPECT_FALSE(t.b(s, kNinja + "dashing")) << s;
        EXPECT_FLOAT_EQ(t.f(s, kHub + "timeFiFill"), 0) << s;
        EXPECT_FLOAT_EQ(t.f(s, kHub + "timeDashFill"), 0) << s;
    }
}

}  // namespace
}  // namespace kv::test
