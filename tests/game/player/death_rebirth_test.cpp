// Deaths through the headless runner on the lab: lives running out to the
// rebirth board and then to game over, respawn at the last checkpoint, the
// kill zone below L, and trap holds.
#include <gtest/gtest.h>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

const std::string kHub = "Hub.MainEventsLog.";
const std::string kFollow = "#Cam.CameraFollowTarget.FollowSpeed";

TEST(DeathRebirth, LivesRunOutToTheRebirthBoardThenToGameOver) {
    TempDir tmp;
    const LabTrace t =
        RunLab(tmp, 950,
               "0 call Ninja.NinjaMovementScript.NinjaDiesKillZone\n"
               "200 call Ninja.NinjaMovementScript.NinjaBiTrapDam\n"
               "400 call Ninja.NinjaMovementScript.NinjaDiesKillZone\n"
               "560 set Hub.MainEventsLog.coin 3000\n"
               "561 call Hub.MainEventsLog.live3000\n"
               "620 call Ninja.NinjaMovementScript.NinjaDiesKillZone\n"
               "800 call Ninja.NinjaMovementScript.NinjaBiTrapDam\n",
               {kHub + "Life", kHub + "chet", kNinja + "isDieing", kFollow, "HoiSinhCanvas.active",
                "GameOverCamvas.active", "PlayCanvas.active"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    // A timeline action runs before its step's tick, so a delay of d steps
    // is seen at step d - 1.
    const float follow = t.f(0, kFollow);
    EXPECT_EQ(t.f(0, kHub + "Life"), 2);
    EXPECT_FALSE(t.b(0, "PlayCanvas.active"));
    // 2 s later the camera speeds to the checkpoint; 3 s later the ninja is back,
    // the controls 1.5 s after that.
    EXPECT_FLOAT_EQ(t.f(98, kFollow), follow);
    EXPECT_FLOAT_EQ(t.f(99, kFollow), follow + 3);
    EXPECT_TRUE(t.b(148, kNinja + "isDieing"));
    EXPECT_FALSE(t.b(149, kNinja + "isDieing"));
    EXPECT_FLOAT_EQ(t.f(149, kFollow), follow);
    EXPECT_FALSE(t.b(220, "PlayCanvas.active"));
    EXPECT_TRUE(t.b(330, "PlayCanvas.active"));
    EXPECT_EQ(t.f(200, kHub + "Life"), 1);

    // The last life: no return to the checkpoint, the rebirth board after 1 s
    // (and the hub's short pause); the ninja stays out of sight meanwhile.
    EXPECT_EQ(t.f(400, kHub + "Life"), 0);
    EXPECT_EQ(t.f(400, kHub + "chet"), 3);
    EXPECT_FALSE(t.b(448, "HoiSinhCanvas.active"));
    EXPECT_FLOAT_EQ(t.f(449, kFollow), follow + 3);
    EXPECT_TRUE(t.b(500, "HoiSinhCanvas.active"));
    EXPECT_TRUE(t.b(559, kNinja + "isDieing"));
    EXPECT_NEAR(t.y(559), t.y(400), 0.05f);  // held out of sight, not falling back
    EXPECT_NEAR(t.x(559), t.x(399), 0.05f);  // never sent back to the checkpoint

    // A bought revive: two lives, at the checkpoint, camera rate restored.
    EXPECT_FALSE(t.b(562, kNinja + "isDieing"));
    EXPECT_EQ(t.f(562, kHub + "Life"), 2);
    EXPECT_FALSE(t.b(562, "HoiSinhCanvas.active"));
    EXPECT_FLOAT_EQ(t.f(562, kFollow), follow);
    EXPECT_LT(t.y(562), 2);

    // The revive is spent: running out again ends at game over.
    EXPECT_EQ(t.f(800, kHub + "Life"), 0);
    EXPECT_FALSE(t.b(949, "HoiSinhCanvas.active"));
    EXPECT_TRUE(t.b(949, "GameOverCamvas.active"));
    EXPECT_EQ(t.f(949, kHub + "chet"), 5);
}

TEST(DeathRebirth, TheNinjaIsRebornAtTheLastCheckpointItPassed) {
    TempDir tmp;
    // Run left over the checkpoint at x = -10, stop, die; then die again.
    const LabTrace t = RunLab(tmp, 460,
                              "0 call Ninja.NinjaMovementScript.Button_Left_press\n"
                              "75 call Ninja.NinjaMovementScript.Button_Left_release\n"
                              "100 call Ninja.NinjaMovementScript.NinjaBiXien\n"
                              "300 call Ninja.NinjaMovementScript.NinjaBiDinhDoc\n",
                              {kNinja + "ActiveCheckpoint", kNinja + "isDieing"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    ASSERT_LT(t.x(99), -10.5f);
    EXPECT_FLOAT_EQ(t.at(99)[kNinja + "ActiveCheckpoint"][0].get<float>(), -10);
    const float diedAt = t.x(100);
    // Out of sight the ninja first keeps its x, then moves over the checkpoint.
    EXPECT_NEAR(t.x(198), diedAt, 0.01f);
    EXPECT_NEAR(t.x(199), -10, 0.01f);
    EXPECT_GT(t.y(199), 30);
    // Reborn standing on F at the checkpoint, and again after the second death.
    for (int s : {290, 450}) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(t.b(s, kNinja + "isDieing"));
        EXPECT_NEAR(t.x(s), -10, 0.05f);
        EXPECT_NEAR(t.y(s), 0.75f, 0.05f);
    }
}

TEST(DeathRebirth, WalkingOffTheLeftEndOfLFallsIntoTheKillZone) {
    TempDir tmp;
    const LabTrace t = RunLab(tmp, 300,
                              "0 set #Player.position -64,-7.2\n"
                              "10 call Ninja.NinjaMovementScript.Button_Left_press\n"
                              "12 call Ninja.NinjaMovementScript.AnBV\n",  // no help here
                              {kNinja + "isDieing", kHub + "chet", kHub + "Life"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    int died = -1;
    for (int s = 0; s < 300 && died < 0; ++s)
        if (t.b(s, kNinja + "isDieing")) died = s;
    ASSERT_GT(died, 10);
    EXPECT_LT(t.x(died - 1), -70);
    EXPECT_LT(t.y(died - 1), -17);
    EXPECT_EQ(t.f(died, kHub + "chet"), 1);
    EXPECT_EQ(t.f(died, kHub + "Life"), 2);
    EXPECT_EQ(t.LogCount("play death_fall_", died, died), 1);
}

TEST(DeathRebirth, TrapHoldsFreezeForTheirTimeWithTheSoundOfTheirKind) {
    struct Case {
        const char* seconds;
        int steps;
        const char* clip;
    };
    for (const Case& c : {Case{"3", 150, "trapped_voice_"}, Case{"3.5", 175, "caged_voice_"}}) {
        SCOPED_TRACE(c.seconds);
        TempDir tmp;
        const LabTrace t =
            RunLab(tmp, 260,
                   std::string("0 call Ninja.NinjaMovementScript.TrapHold ") + c.seconds +
                       "\n"
                       "1 call Ninja.NinjaMovementScript.Button_Right_press\n"
                       "20 call Ninja.NinjaMovementScript.Button_Jump_press\n",
                   {kNinja + "Freezz"});
        ASSERT_EQ(t.exitCode, 0) << t.err;
        EXPECT_EQ(t.LogCount(std::string("play ") + c.clip, 0, 0), 1);
        EXPECT_EQ(t.LogCount("voice_", 0, 0), 1);
        EXPECT_TRUE(t.b(c.steps - 2, kNinja + "Freezz"));
        EXPECT_FALSE(t.b(c.steps - 1, kNinja + "Freezz"));
        // Held: neither the run nor the jump moves it.
        EXPECT_NEAR(t.x(c.steps - 1), t.x(0), 0.02f);
        EXPECT_LT(t.Apex(1, c.steps - 1), t.y(0) + 0.02f);
        EXPECT_GT(t.x(c.steps + 40), t.x(0) + 1);
    }
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST(LabFloorG, APlacedNinjaStandsOnItBeyondTheWall) {
    TempDir tmp;
    const LabTrace t = RunLab(tmp, 60, "0 set #Player.position 45,1\n", {kNinja + "IsGrounded"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_TRUE(t.b(59, kNinja + "IsGrounded"));
    EXPECT_NEAR(t.x(59), 45, 0.1f);
    EXPECT_NEAR(t.y(59), 0.75f, 0.05f);
}

TEST(LabFloorG, TheExitGateAtSixtyHandsTheNinjaToTheHub) {
    TempDir tmp;
    const LabTrace t =
        RunLab(tmp, 140,
               "0 set #Player.position 45,1\n"
               "10 call Ninja.NinjaMovementScript.Button_Right_press\n",
               {"LabGate.CongChao.sended", "PlayCanvas.active",
                "#Cam.CameraFollowTarget.FollowTargetOBJ", kNinja + "Btn_Right_bool"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    int through = -1;
    for (int s = 0; s < 140 && through < 0; ++s)
        if (t.b(s, "LabGate.CongChao.sended")) through = s;
    ASSERT_GT(through, 10);
    EXPECT_NEAR(t.x(through), 59.5f, 1.0f);
    EXPECT_EQ(t.at(through)["#Cam.CameraFollowTarget.FollowTargetOBJ"], "LabGate");
    EXPECT_FALSE(t.b(through, "PlayCanvas.active"));
    EXPECT_TRUE(t.b(through + 20, kNinja + "Btn_Right_bool"));  // it runs on out of the level
    EXPECT_GT(t.x(through + 20), t.x(through) + 1);
}

}  // namespace
}  // namespace kv::test
