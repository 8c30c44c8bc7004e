// The traps lab through the headless runner: each trap's edge cases on the
// real templates, timelines and the ninja's own reactions. Steps count from
// the end of the level-start fade (kLabSettle); game time t = (step + 60) / 50.
#include <gtest/gtest.h>

#include <cmath>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

// Shared front part of the watch names for the ninja's fields, as in kN + "isDieing".
const std::string kN = "Ninja.NinjaMovementScript.";

// Runs the traps lab once from the start and returns its record. Each call has its own temporary
// directory, so two runs in one test share no saved data. A bad exit code is reported but does not
// stop the test, which still gets the trace.
LabTrace Traps(int steps, const std::string& timeline, std::vector<std::string> watches) {
    TempDir tmp;
    LabTrace t = RunLab(tmp, steps, timeline, std::move(watches), {}, "lab_traps");
    EXPECT_EQ(t.exitCode, 0) << t.err;
    return t;
}

// True when the record of that step holds null for the watch or lacks it altogether, which is how
// a removed object shows. It has to be asked before reading a value that may have vanished.
bool Gone(const LabTrace& t, int step, const std::string& watch) {
    return t.at(step).value(watch, nlohmann::json()).is_null();
}

/// First step in [from, to] at which a bool watch holds `value`, or -1.
int FirstWhere(const LabTrace& t, const std::string& watch, bool value, int from, int to) {
    // Both ends count. Steps without a record and steps at which the object is gone are passed
    // over, because t.b needs a real value to read.
    for (int s = from; s <= to; ++s)
        if (t.ticks.count(s) && !Gone(t, s, watch) && t.b(s, watch) == value) return s;
    return -1;
}

// --- Bear trap ---

TEST(TrapsLab, ShieldedNinjaBreaksTheBearTrapWithTwoSnaps) {
    const LabTrace t =
        Traps(200, "0 call Ninja.NinjaMovementScript.AnBV\n5 set Ninja.position 100.3,0.75\n",
              {kN + "Freezz", "BearTrap.TrapBayGau.br", "BearTrap.position"});
    // The search starts at step 0 although the ninja arrives at 5, so a trap that broke too early
    // is found and fails the next check.
    const int hit = FirstWhere(t, "BearTrap.TrapBayGau.br", true, 0, 20);
    ASSERT_GE(hit, 5);
    EXPECT_EQ(t.LogCount("play trap_snap", 5, hit), 2) << "the snap and the break";
    EXPECT_EQ(t.LogCount("bear_trap_clamp"), 0) << "never held";
    for (int s = 0; s < 200; ++s) EXPECT_FALSE(t.b(s, kN + "Freezz")) << s;
    EXPECT_NEAR(t.x(hit, "BearTrap"), t.x(hit), 0.01f) << "the jaws jump to the ninja";
    // Three seconds are 150 steps; two steps either way allow for the rounding of the timer to
    // whole steps.
    EXPECT_FALSE(Gone(t, hit + 148, "BearTrap.position"));
    EXPECT_TRUE(Gone(t, hit + 152, "BearTrap.position")) << "removed 3 s after breaking";
}

// The ninja is caught after step 5 and killed from outside at 30. Steps 29 and 30 are compared, so
// a trap that let go even one step late would fail.
TEST(TrapsLab, HeldNinjaKilledBySomethingElseBreaksTheBearTrapAtOnce) {
    const LabTrace t = Traps(
        80, "5 set Ninja.position 100,0.75\n30 call Ninja.NinjaMovementScript.NinjaBiTrapDam\n",
        {kN + "Freezz", kN + "isDieing", "BearTrap.TrapBayGau.br", "BearTrap.TrapBayGau.actived"});
    ASSERT_TRUE(t.b(20, kN + "Freezz"));
    EXPECT_TRUE(t.b(20, "BearTrap.TrapBayGau.actived"));
    EXPECT_FALSE(t.b(29, "BearTrap.TrapBayGau.br"));
    EXPECT_TRUE(t.b(30, kN + "isDieing"));
    EXPECT_TRUE(t.b(30, "BearTrap.TrapBayGau.br")) << "in the frame of the death";
    EXPECT_EQ(t.LogCount("play trap_snap", 30, 30), 1);
}

// The dash breaks a catch only with the dash at its top level and only
// while it is going on; walking in (or a lower dash) is held.
struct CatchCase {
    const char* name;
    const char* trap;  // object name
    float trapX;
    // maxDash sets the dash to its top level and dash makes him arrive dashing. Only both together
    // should leave held false.
    bool maxDash, dash;
    bool held;
};

class DashIntoTraps : public ::testing::TestWithParam<CatchCase> {};

// Each row ends in one of two ways: the trap holds the ninja, or it breaks. The flags are
// collected over the whole run, because a catch or a break may last only part of it.
TEST_P(DashIntoTraps, BreaksOnlyATopLevelDash) {
    const CatchCase& c = GetParam();
    std::string tl = "0 set Ninja.NinjaMovementScript.MaxSkillDash " +
                     std::string(c.maxDash ? "true" : "false") + "\n";
    // The dash starts 3 units before the trap and carries him into it. Without a dash he is put
    // right on the trap's centre.
    if (c.dash)
        tl += "2 set Ninja.position " + std::to_string(c.trapX - 3) +
              ",0.75\n10 call Ninja.NinjaMovementScript.Button_Dash_press\n";
    else
        tl += "2 set Ninja.position " + std::to_string(c.trapX) + ",0.75\n";
    // The same flag sits on a different component in each trap, TrapLong for the cage and
    // TrapBayGau for the bear trap, so the watch name is built to match.
    const std::string br = std::string(c.trap) + "." +
                           (std::string(c.trap) == "Cage" ? "TrapLong" : "TrapBayGau") + ".br";
    const LabTrace t = Traps(60, tl, {kN + "Freezz", kN + "dashing", br, "CaiLong.active"});
    bool held = false, broken = false;
    for (int s = 0; s < 60; ++s) {
        held = held || t.b(s, kN + "Freezz");
        // A broken trap is removed later, and its watch then has no value; Gone keeps t.b from
        // reading it.
        broken = broken || (!Gone(t, s, br) && t.b(s, br));
    }
    EXPECT_EQ(held, c.held);
    EXPECT_EQ(broken, !c.held);
    // Only the cage has a part that drops, so the bear trap rows skip this check.
    if (std::string(c.trap) == "Cage") {
        EXPECT_EQ(t.b(59, "CaiLong.active"), c.held) << "the cage drops only on a catch";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DashIntoTraps,
    ::testing::Values(CatchCase{"BearTopDash", "BearTrap", 100, true, true, false},
                      CatchCase{"BearTopWalk", "BearTrap", 100, true, false, true},
                      CatchCase{"BearLowDash", "BearTrap", 100, false, true, true},
                      CatchCase{"CageTopDash", "Cage", 200, true, true, false},
                      CatchCase{"CageTopWalk", "Cage", 200, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Cage ---

TEST(TrapsLab, CageCatchesOnceAndItsGuardStabsWithinTheHold) {
    // Caught at step 5; pulled out and pushed back in before the stab.
    const LabTrace t =
        Traps(140,
              "5 set Ninja.position 200,0.75\n40 set Ninja.position 196,0.75\n45 set "
              "Ninja.position 200,0.75\n",
              {kN + "Freezz", kN + "isDieing", "Cage.TrapLong.used", "CaiLong.active"});
    // Step 6 is the one after he was put inside, so the catch takes at most one step.
    ASSERT_TRUE(t.b(6, "Cage.TrapLong.used"));
    EXPECT_TRUE(t.b(6, "CaiLong.active"));
    EXPECT_EQ(t.LogCount("play trap_snap", 0, 60), 1) << "one catch, however often he enters";
    // The catch is voiced by one of two sounds; the sum demands exactly one of them without saying
    // which.
    EXPECT_EQ(t.LogCount("bear_trap_clamp", 0, 60) + t.LogCount("caged_voice", 0, 60), 1);
    EXPECT_EQ(t.LogCount("play cage_guard", 18, 25), 1) << "the guard's jeer 0.3 s after he shows";
    EXPECT_EQ(t.LogCount("play cage_land"), 1);
    // The whole run is searched, and the next two checks then place the stab after the entry at
    // step 5 and before the 150 steps of the 3 s hold are over.
    const int stab = FirstWhere(t, kN + "isDieing", true, 0, 140);
    ASSERT_GT(stab, 5);
    EXPECT_LT(stab, 5 + 150) << "inside the cage's timeHold of 3 s";
}

// --- Electric traps ---

struct GateCase {
    // near tells whether the trap should act with the ninja at x. The machine and the bolt share
    // this type, each with its own distance.
    const char* name;
    float x;
    bool near;
};

class MachineGate : public ::testing::TestWithParam<GateCase> {};

// The machine is at x 300, so 320 and 280 are exactly 20 away and still count, while 320.01 and
// 279.99 do not.
TEST_P(MachineGate, DischargesOnlyWithin20Units) {
    const GateCase& c = GetParam();
    const LabTrace t = Traps(200, "0 set Ninja.position " + std::to_string(c.x) + ",0.75\n",
                             {"Machine.TrapMay.danger"});
    bool danger = false;
    for (int s = 0; s < 200; ++s) danger = danger || t.b(s, "Machine.TrapMay.danger");
    // The rows differ by just 0.01, so a ninja who had slid even slightly would make the result
    // meaningless; the tolerance is ten times finer than that.
    EXPECT_NEAR(t.x(199), c.x, 1e-3f);
    EXPECT_EQ(danger, c.near);
    EXPECT_EQ(t.LogCount("play electric") > 0, c.near) << "a far discharge is silent";
}

INSTANTIATE_TEST_SUITE_P(Table, MachineGate,
                         ::testing::Values(GateCase{"AtTheLimit", 320, true},
                                           GateCase{"JustPast", 320.01f, false},
                                           GateCase{"AtTheLimitLeft", 280, true},
                                           GateCase{"JustPastLeft", 279.99f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two runs differ only in the platform between machine and ninja. The second also has to show a
// discharge, since surviving a machine that never fired would prove nothing.
TEST(TrapsLab, MachineKillsOnlyTheFirstThingBelowIt) {
    // Under the machine in the open he is struck; under a platform he is not.
    const LabTrace open = Traps(200, "0 set Ninja.position 300,0.75\n", {kN + "isDieing"});
    EXPECT_GE(FirstWhere(open, kN + "isDieing", true, 0, 199), 0);
    // The platform's speed is set to 0 a step before it is moved to x 300; otherwise it would
    // travel on and uncover him.
    const LabTrace shielded =
        Traps(200,
              "0 set Mover.MovingPlatform.speed 0\n1 set Mover.position 300,3\n"
              "2 set Ninja.position 300,0.75\n",
              {kN + "isDieing", "Machine.TrapMay.danger"});
    EXPECT_EQ(FirstWhere(shielded, kN + "isDieing", true, 0, 199), -1);
    EXPECT_GE(FirstWhere(shielded, "Machine.TrapMay.danger", true, 0, 199), 0)
        << "it did discharge";
}

class BoltGate : public ::testing::TestWithParam<GateCase> {};

// The bolt is at x 400, so 423 is exactly 23 away and still active. The last step is read, when
// the ninja has long been in place.
TEST_P(BoltGate, AnimatesOnlyWithin23Units) {
    const GateCase& c = GetParam();
    const LabTrace t = Traps(30, "0 set Ninja.position " + std::to_string(c.x) + ",0.75\n",
                             {"Bolt.TrapSet.active", "Bolt.Animator.enabled"});
    EXPECT_EQ(t.b(29, "Bolt.TrapSet.active"), c.near);
}

INSTANTIATE_TEST_SUITE_P(Table, BoltGate,
                         ::testing::Values(GateCase{"AtTheLimit", 423, true},
                                           GateCase{"JustPast", 423.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrapsLab, BoltPausedMidDischargeIsLethalWhenTheNinjaComesBack) {
    // Beside the bolt (not on it) until a discharge starts, away while it is
    // paused, then back onto the line long after the discharge should have ended.
    const LabTrace first = Traps(150, "0 set Ninja.position 410,0.75\n", {"Bolt.TrapSet.danger"});
    const int on = FirstWhere(first, "Bolt.TrapSet.danger", true, 0, 149);
    ASSERT_GE(on, 0);
    // He leaves 2 steps into the discharge for x 440, outside the 23 units, and returns at 403
    // well over two seconds after it began.
    const std::string tl = "0 set Ninja.position 410,0.75\n" + std::to_string(on + 2) +
                           " set Ninja.position 440,0.75\n" + std::to_string(on + 120) +
                           " set Ninja.position 403,0.75\n";
    const LabTrace t =
        Traps(on + 200, tl, {"Bolt.TrapSet.danger", "Bolt.TrapSet.active", kN + "isDieing"});
    // Begins 2 steps after he left, to give the bolt time to notice. From there it must be
    // inactive with its danger flag still set.
    for (int s = on + 4; s < on + 120; ++s) {
        EXPECT_FALSE(t.b(s, "Bolt.TrapSet.active")) << s;
        EXPECT_TRUE(t.b(s, "Bolt.TrapSet.danger")) << "kept while paused, step " << s;
    }
    // Death within 2 steps of his return shows that the kept flag kills him and that no new
    // discharge had to start first.
    const int death = FirstWhere(t, kN + "isDieing", true, on + 120, on + 200);
    EXPECT_GE(death, on + 120);
    EXPECT_LE(death, on + 122);
    EXPECT_GE(FirstWhere(t, "Bolt.TrapSet.danger", false, on + 120, on + 199), on + 120)
        << "StopGiat ends the resumed discharge";
}

// --- Moving props ---

TEST(TrapsLab, PlatformTurnsExactlyAtItsEnds) {
    // The run of 520 steps covers one round trip of 500: 10 units each way at 2 units a second, 50
    // steps a second.
    const LabTrace t = Traps(520, "", {"Mover.position", "Mover.MovingPlatform.OnTheMove"});
    int farAt = -1, nearAt = -1;
    for (int s = 0; s < 520; ++s) {
        // Compared exactly on purpose: the platform has to land on its end point and not pass it
        // or stop a fraction short.
        if (t.x(s, "Mover") == 1010 && farAt < 0) farAt = s;
        if (farAt >= 0 && t.x(s, "Mover") == 1000 && nearAt < 0) nearAt = s;
        EXPECT_FLOAT_EQ(t.y(s, "Mover"), 2) << s;
        EXPECT_GE(t.x(s, "Mover"), 1000) << s;
        EXPECT_LE(t.x(s, "Mover"), 1010) << s;
    }
    ASSERT_GT(farAt, 0);
    ASSERT_GT(nearAt, farAt);
    EXPECT_NEAR(nearAt - farAt, 250, 1) << "10 units at 2 units/s";
    for (int at : {farAt, nearAt}) {
        // The neighbouring steps must differ from the end position, so the platform spends exactly
        // one step there.
        EXPECT_NE(t.x(at - 1, "Mover"), t.x(at, "Mover"));
        EXPECT_NE(t.x(at + 1, "Mover"), t.x(at, "Mover")) << "no pause at an end";
    }
    EXPECT_TRUE(t.b(farAt, "Mover.MovingPlatform.OnTheMove"));
    EXPECT_FALSE(t.b(nearAt, "Mover.MovingPlatform.OnTheMove"));
}

// The heights are those expected 2.6, 4.6 and 8 seconds after the touch; timeToFall is how long
// the slab waits before it sinks.
struct SinkCase {
    const char* name;
    float timeToFall;
    float yAt2s6, yAt4s6, yAt8s;  // seconds after the touch
};

class SinkingGround : public ::testing::TestWithParam<SinkCase> {};

// The rise is counted from the touch and not from the fall, so a long wait turns the order round:
// the rise comes first, has nothing to lift, and the slab then sinks for good.
TEST_P(SinkingGround, RiseIsTimedFromTheTouch) {
    const SinkCase& c = GetParam();
    const LabTrace t =
        Traps(520,
              "0 set SinkingGround.DatTut.TimeToFall " + std::to_string(c.timeToFall) +
                  "\n2 set Ninja.position 1102,2.76\n20 set Ninja.position 1090,0.75\n",
              {"SinkingGround.position", "SinkingGround.DatTut.tg"});
    // He steps off at once: riding it down and landing again would be a new touch.
    const int touch = FirstWhere(t, "SinkingGround.DatTut.tg", true, 0, 19);
    ASSERT_GE(touch, 0);
    // 45 steps are 0.9 s, just short of the shorter wait of 1 s.
    EXPECT_FLOAT_EQ(t.y(touch + 45, "SinkingGround"), 2) << "still before the fall";
    EXPECT_NEAR(t.y(touch + 130, "SinkingGround"), c.yAt2s6, 0.09f);
    EXPECT_NEAR(t.y(touch + 230, "SinkingGround"), c.yAt4s6, 0.09f);
    EXPECT_NEAR(t.y(touch + 400, "SinkingGround"), c.yAt8s, 0.09f);
    for (int s = touch; s < touch + 150; ++s) EXPECT_FLOAT_EQ(t.x(s, "SinkingGround"), 1100) << s;
}

// With a wait of 3.5 s the slab has sunk for 1.1 s at 4.6 s. At 2 units a second that is 2.2 down
// from 2, giving -0.2, and by 8 s it lies at its end, -1. With a wait of 1 s it is already down at
// 2.6 s and back up at 4.6 s.
INSTANTIATE_TEST_SUITE_P(Table, SinkingGround,
                         ::testing::Values(SinkCase{"SinksThenRises", 1, -1, 2, 2},
                                           SinkCase{"UpComesFirstThenStaysDown", 3.5f, 2, -0.2f,
                                                    -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrapsLab, DoorCracksThenBreaksAndAnExplosionOpensItAtOnce) {
    // The first hit only changes the picture, and the collider still blocks at step 19. The
    // second, at step 20, opens the door.
    const LabTrace t = Traps(60, "5 call Door.HamMo.Hit 0,0\n20 call Door.HamMo.Hit 0,0\n",
                             {"Door.HamMo.hp", "Look.SpriteRenderer.sprite",
                              "Door.BoxCollider2D.enabled", "Door.Animator.currentState"});
    EXPECT_EQ(t.at(4)["Look.SpriteRenderer.sprite"], "trap_door");
    EXPECT_EQ(t.at(6)["Look.SpriteRenderer.sprite"], "trap_door_cracked");
    EXPECT_TRUE(t.b(19, "Door.BoxCollider2D.enabled"));
    EXPECT_FALSE(t.b(21, "Door.BoxCollider2D.enabled"));
    EXPECT_TRUE(Gone(t, 22, "Look.SpriteRenderer.sprite")) << "the door's look is removed";
    EXPECT_EQ(t.at(22)["Door.Animator.currentState"], "Broken");
    // A separate run with an unhurt door, so the single Exp call must open it without help from
    // earlier hits.
    const LabTrace boom = Traps(10, "5 call Door.HamMo.Exp\n", {"Door.BoxCollider2D.enabled"});
    EXPECT_FALSE(boom.b(6, "Door.BoxCollider2D.enabled"));
}

TEST(TrapsLab, ShurikenCracksTheDoor) {
    // Thrown once the camera has caught up (off-screen shurikens vanish).
    const LabTrace t = Traps(260,
                             "0 set Ninja.position 1196,0.75\n"
                             "200 call Ninja.NinjaMovementScript.Button_Fi_press\n",
                             {"Door.HamMo.hp"});
    // Read at the step before the throw, so the drop from 3 to 2 can only come from the shuriken.
    EXPECT_EQ(t.at(199)["Door.HamMo.hp"], 3);
    EXPECT_EQ(t.at(259)["Door.HamMo.hp"], 2);
    EXPECT_EQ(t.LogCount("play impact_wood", 200, 259), 1);
}

// The crate is placed on either side of the limit, 0.02 apart, and stream and overflow must change
// places in the same step as the flag.
TEST(TrapsLab, PillarIsBlockedWithinTwoUnitsAndFlowsAgainAtOnce) {
    // The crate's bottom 1.99 above the nozzle blocks it, 2.01 does not.
    const LabTrace t =
        Traps(40,
              "0 set Crate.Rigidbody2D.gravityScale 0\n1 set Crate.position 1300,2.99\n"
              "20 set Crate.position 1300,3.01\n",
              {"Pillar.CotPhunDoc.bichan", "Stream.active", "Overflow.active"});
    EXPECT_FALSE(t.b(0, "Pillar.CotPhunDoc.bichan"));
    EXPECT_TRUE(t.b(0, "Stream.active"));
    EXPECT_TRUE(t.b(1, "Pillar.CotPhunDoc.bichan"));
    EXPECT_FALSE(t.b(1, "Stream.active"));
    EXPECT_TRUE(t.b(1, "Overflow.active"));
    EXPECT_TRUE(t.b(19, "Pillar.CotPhunDoc.bichan"));
    EXPECT_FALSE(t.b(20, "Pillar.CotPhunDoc.bichan")) << "the frame it is lifted";
    EXPECT_TRUE(t.b(20, "Stream.active"));
    EXPECT_FALSE(t.b(20, "Overflow.active"));
}

// Records begin at 1.2 s, when the poison is already on. The first change is therefore the
// switch-off at 2.5 s, then on at 4.5 and off at 6.5, each 0.5 s behind the spray.
TEST(TrapsLab, SprayerPoisonLagsTheSprayOnBothEdges) {
    // Sprays 0-2 s, 4-6 s...; the deadly poison follows 0.5 s later.
    const LabTrace t = Traps(300, "", {"Poison.active"});
    std::vector<float> edges;
    // Starts at 1 because each step is compared with the one before it.
    for (int s = 1; s < 300; ++s)
        if (t.b(s, "Poison.active") != t.b(s - 1, "Poison.active"))
            edges.push_back(t.at(s)["time"].get<float>());
    ASSERT_GE(edges.size(), 3u);
    EXPECT_NEAR(edges[0], 2.5f, 0.03f);
    EXPECT_NEAR(edges[1], 4.5f, 0.03f);
    EXPECT_NEAR(edges[2], 6.5f, 0.03f);
    EXPECT_TRUE(t.b(0, "Poison.active")) << "on since 0.5 s";
}

TEST(TrapsLab, SprayerIsHarmlessInTheFirstHalfSecond) {
    // Standing in the spray from its start: alive at 4.4 s, dead by 4.6 s.
    const LabTrace t =
        Traps(200, "0 set Ninja.position 1390,0.75\n150 set Ninja.position 1400,0.75\n",
              {kN + "isDieing", "Poison.active"});
    // He enters at step 150, which is 4.2 s, with the spray running since 4 s. Step 155 is 4.3 s,
    // still before the poison follows at 4.5 s.
    ASSERT_FALSE(t.b(155, "Poison.active"));
    const int death = FirstWhere(t, kN + "isDieing", true, 150, 199);
    ASSERT_GE(death, 0);
    EXPECT_NEAR(t.at(death)["time"].get<float>(), 4.5f, 0.05f);
}

// The strip starts at 1500, and 17 jumps of 90 bring it to -30. At 16.01 the ninja is 46.01 ahead
// of it, so it jumps to 60 and is then 43.99 in front of him, inside the other limit, which keeps
// it from jumping straight back. At 15.99 the gap is 44.01 and it returns to -30.
TEST(TrapsLab, WeatherStripJumps90UnitsAtItsLimits) {
    const LabTrace t = Traps(30,
                             "2 set Ninja.position 16,0.75\n6 set Ninja.position 16.01,0.75\n"
                             "12 set Ninja.position 15.99,0.75\n",
                             {"Weather.position"});
    EXPECT_FLOAT_EQ(t.x(0, "Weather"), -30) << "walked in from 1500 by whole repeats";
    EXPECT_FLOAT_EQ(t.x(5, "Weather"), -30) << "exactly 46 behind: no jump";
    EXPECT_FLOAT_EQ(t.x(6, "Weather"), 60);
    EXPECT_FLOAT_EQ(t.x(11, "Weather"), 60) << "exactly 44 ahead: no jump";
    EXPECT_FLOAT_EQ(t.x(12, "Weather"), -30);
}

}  // namespace
}  // namespace kv::test
