// The shuriken target and the bamboo gate it opens, in the traps lab: the
// target at (1590, 1) wakes the gate at (1600, 0). Steps count from the end of
// the level-start fade; shurikens are thrown once the camera has caught up
// (off-screen ones vanish).
#include <gtest/gtest.h>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

const std::string kStruck = "Target.ShurikenTarget.struck";
const std::string kOpen = "Gate.BambooGate.open";
const std::string kBlock = "Gate.BoxCollider2D.enabled";
const std::string kFace = "Face.SpriteRenderer.sprite";
const std::string kThrow = " call Ninja.NinjaMovementScript.Button_Fi_press\n";

LabTrace Switch(int steps, const std::string& timeline) {
    TempDir tmp;
    LabTrace t = RunLab(tmp, steps, timeline, {kStruck, kOpen, kBlock, kFace}, {}, "lab_traps");
    EXPECT_EQ(t.exitCode, 0) << t.err;
    return t;
}

TEST(ShurikenSwitch, AThrownShurikenStrikesTheTargetAndTheGateSinksOpen) {
    const LabTrace t = Switch(300, "0 set Ninja.position 1584,0.75\n200" + kThrow);
    EXPECT_FALSE(t.b(199, kStruck));
    EXPECT_EQ(t.at(199)[kFace], "shuriken_target_off");
    EXPECT_TRUE(t.b(199, kBlock));
    int struck = -1;
    for (int s = 200; s < 300 && struck < 0; ++s)
        if (t.b(s, kStruck)) struck = s;
    ASSERT_GE(struck, 200) << "the shuriken reaches the target";
    EXPECT_LE(struck, 220) << "the throw's wind-up, then 6 units at 18 units/s";
    EXPECT_EQ(t.at(struck)[kFace], "shuriken_target_on");
    EXPECT_EQ(t.LogCount("play target_strike", 200, 299), 1);
    EXPECT_EQ(t.LogCount("play gate_open", 200, 299), 1);
    EXPECT_TRUE(t.b(struck, kBlock)) << "the poles take a moment to sink";
    EXPECT_FALSE(t.b(struck + 40, kBlock)) << "open 0.7 s later";
    EXPECT_TRUE(t.b(struck + 40, kOpen));
}

TEST(ShurikenSwitch, TheNinjaWalkingThroughTheTargetWakesNothingAndTheGateStopsHim) {
    const LabTrace t = Switch(200,
                              "0 set Ninja.position 1586,0.75\n"
                              "10 call Ninja.NinjaMovementScript.Button_Right_press\n");
    float furthest = 0;
    for (int s = 10; s < 200; ++s) {
        EXPECT_FALSE(t.b(s, kStruck)) << s;
        EXPECT_TRUE(t.b(s, kBlock)) << s;
        furthest = std::max(furthest, t.x(s));
    }
    EXPECT_GT(furthest, 1591) << "he walked through the target";
    EXPECT_LT(furthest, 1600) << "and stopped at the closed gate";
    EXPECT_EQ(t.LogCount("target_strike"), 0);
}

TEST(ShurikenSwitch, ASecondStrikeDoesNothingMore) {
    const LabTrace t = Switch(
        320, "0 set Ninja.position 1584,0.75\n200" + kThrow + "240" + kThrow + "280" + kThrow);
    EXPECT_TRUE(t.b(319, kStruck));
    EXPECT_EQ(t.LogCount("play target_strike"), 1);
    EXPECT_EQ(t.LogCount("play gate_open"), 1);
    EXPECT_EQ(t.LogCount("play impact_wood", 200, 319), 3) << "each shuriken still knocks";
}

// The golden shuriken flies on through the target and reports on every step
// it spends in it; the target counts one strike.
TEST(ShurikenSwitch, AGoldenShurikenPassingThroughStrikesOnce) {
    TempDir tmp;
    const LabTrace t = RunLab(tmp, 260,
                              "0 set Ninja.position 1580,0.75\n"
                              "200 set GoldR.position 1587,1.0\n"
                              "200 set GoldR.active true\n",
                              {kStruck, "GoldR.position"}, {}, "lab_traps");
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_FALSE(t.b(199, kStruck));
    EXPECT_TRUE(t.b(215, kStruck));
    EXPECT_EQ(t.LogCount("play target_strike"), 1);
    EXPECT_GT(t.x(212, "GoldR"), 1591) << "it flew on through the board";
}

TEST(ShurikenSwitch, TheGateBlocksUntilStruckThenLetsTheNinjaThrough) {
    // He walks into the closed gate and stays there; put back, he strikes the
    // target and walks on through.
    const LabTrace t =
        Switch(480,
               "0 set Ninja.position 1584,0.75\n"
               "200 call Ninja.NinjaMovementScript.Button_Right_press\n"
               "260 call Ninja.NinjaMovementScript.Button_Right_release\n"
               "270 set Ninja.position 1584,0.75\n"
               "290" +
                   kThrow + "350 call Ninja.NinjaMovementScript.Button_Right_press\n");
    for (int s = 200; s < 270; ++s) EXPECT_LT(t.x(s), 1600) << "blocked at " << s;
    EXPECT_GT(t.x(479), 1602) << "through the open gate";
}

}  // namespace
}  // namespace kv::test
