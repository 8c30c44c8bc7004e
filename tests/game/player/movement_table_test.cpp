// The ninja's movement edge cases, each one a timeline played on the lab
// scene through the headless runner and checked on the traced values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

// Traced as an array with x first and y second, which Vx and Vy pick apart.
const std::string kVel = "Ninja.Rigidbody2D.velocity";
const std::string kGravity = "Ninja.Rigidbody2D.gravityScale";
constexpr float kStandY = 0.75f;  // ninja centre when standing on the lab floor
// Units per second, so a full-speed run covers 8 * 0.02 = 0.16 units in a step.
constexpr float kMaxVelocity = 8;
constexpr float kJumpForce = 13;

// Vx and Vy work only for a case that lists kVel among its watches, and only for steps that were
// traced.
float Vx(const LabTrace& t, int s) {
    return t.at(s)[kVel][0].get<float>();
}
float Vy(const LabTrace& t, int s) {
    return t.at(s)[kVel][1].get<float>();
}

// Step numbers in the timeline and in the check share one origin, kLabSettle steps into the real
// run; steps counts from there as well.
struct MoveCase {
    const char* name;
    int steps;
    std::string timeline;
    std::vector<std::string> watches;
    std::function<void(const LabTrace&)> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failing case would be shown as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

// Grip wall W: from x = 27 hold D and jump; the ninja meets the wall falling.
const std::string kToWall =
    "2 set Ninja.position 27,0.75\n5 key down d\n6 key down space\n7 key up space\n";

// Timing differs by the kind of timeline line: a direction key shows in the velocity one step
// after its line, while a call or a set shows in the same step. The checks pick their step numbers
// accordingly.
std::vector<MoveCase> Cases() {
    return {
        {"DirectionSnapsToMaxVelocityAndTurns",
         60,
         "10 key down d\n40 key down a\n",
         {kVel, kNinja + "PlayerLooksRight"},
         [](const LabTrace& t) {
             // Keys are read after the frame's physics step: the next step acts.
             EXPECT_FLOAT_EQ(Vx(t, 10), 0);
             EXPECT_FLOAT_EQ(Vx(t, 11), kMaxVelocity) << "no ramp-up from standing";
             // A goes down in this step, yet the ninja still faces right; the turn shows at step
             // 41.
             EXPECT_TRUE(t.b(40, kNinja + "PlayerLooksRight"));
             // A held while D is still down: the left press wins and reverses at once.
             EXPECT_FLOAT_EQ(Vx(t, 41), -kMaxVelocity);
             EXPECT_FALSE(t.b(41, kNinja + "PlayerLooksRight"));
             // From step 20 to step 39 there are 19 intervals, or 0.38 s; at 8 units per second
             // that is 3.04 units. Measuring positions proves the body really moves, not just that
             // the velocity is set.
             const float runSpeed = (t.x(39) - t.x(20)) / (19 * 0.02f);
             EXPECT_GE(runSpeed, 6);
             EXPECT_LE(runSpeed, 10);
         }},
        {"BothDirectionsHeldKeepTheVelocity",
         45,
         "10 key down d\n20 set Ninja.NinjaMovementScript.Btn_Left_bool true\n"
         "30 set Ninja.NinjaMovementScript.Btn_Left_bool false\n"
         "30 set Ninja.NinjaMovementScript.Btn_Right_bool false\n",
         {kVel, kNinja + "PlayerLooksRight"},
         [](const LabTrace& t) {
             // No snap, no zeroing and no run force: only the drag slows it.
             for (int s = 21; s < 30; ++s) {
                 // The timeline writes the left flag directly because a pressed A key would win
                 // and turn the ninja, as the case above shows. The loop starts at 21 so that step
                 // 20 can serve as the first comparison.
                 EXPECT_GT(Vx(t, s), 0) << s;
                 EXPECT_LT(Vx(t, s), Vx(t, s - 1)) << s;
             }
             EXPECT_TRUE(t.b(29, kNinja + "PlayerLooksRight"));
             // D itself has not been released in the timeline; clearing the two flags is what
             // stops the ninja, in the step that clears them.
             EXPECT_FLOAT_EQ(Vx(t, 30), 0) << "neither held stops at once";
         }},
        {"StandingJumpThenDoubleJumpAtTheApex",
         140,
         "20 key down space\n21 key up space\n44 key down space\n45 key up space\n",
         {kVel, kNinja + "j2", kNinja + "DJ_available", kNinja + "IsGrounded"},
         [](const LabTrace& t) {
             // Apex gives the height of the ninja's centre, so the standing height comes off
             // first: an apex of 4.75 is a rise of 4.
             const float rise = t.Apex(20, 44) - kStandY;
             EXPECT_GE(rise, 3.5f);
             EXPECT_LE(rise, 5.0f);
             EXPECT_EQ(t.at(20)[kNinja + "j2"], 0);
             EXPECT_TRUE(t.b(20, kNinja + "DJ_available"));
             // The second press has spent the double jump, which the first one left available at
             // step 20.
             EXPECT_FALSE(t.b(44, kNinja + "DJ_available"));
             // A jump press sets the velocity in the step that reads the key, unlike a direction
             // key, so the full 13 is visible at once.
             EXPECT_FLOAT_EQ(Vy(t, 44), kJumpForce);
             // Only the gain over the first apex counts, so the range does not depend on how high
             // the first jump went.
             const float added = t.Apex(45, 139) - t.Apex(20, 44);
             EXPECT_GE(added, 2.0f);
             EXPECT_LE(added, 4.0f);
             EXPECT_TRUE(t.b(139, kNinja + "IsGrounded"));
             EXPECT_EQ(t.at(139)[kNinja + "j2"], 2) << "landing rearms the edge jump";
             EXPECT_NEAR(t.y(139), kStandY, 0.01);
         }},
        {"WalkOffTheEdgeThenGroundJumpDoubleJumpAndNothing",
         80,
         "2 set Ninja.position -29,0.75\n3 key down a\n16 key up a\n"
         "30 key down space\n31 key up space\n45 key down space\n46 key up space\n"
         "60 key down space\n61 key up space\n",
         {kVel, kNinja + "j2", kNinja + "DJ_available", kNinja + "IsGrounded"},
         [](const LabTrace& t) {
             // The edge is at x = -30, one unit from the start; at 0.16 a step the ninja passes it
             // around step 10, and A is let go at 16. By step 29 it is well into its fall.
             EXPECT_FALSE(t.b(29, kNinja + "IsGrounded"));
             EXPECT_LT(Vy(t, 29), -5) << "falling off F's left edge";
             // Walking off does not use up the edge jump: j2 is still 2, and the press at step 30
             // takes it to 0 without touching the double jump.
             EXPECT_EQ(t.at(29)[kNinja + "j2"], 2);
             EXPECT_FLOAT_EQ(Vy(t, 30), kJumpForce)
                 << "the first press in the air is a ground jump";
             EXPECT_EQ(t.at(30)[kNinja + "j2"], 0);
             EXPECT_TRUE(t.b(30, kNinja + "DJ_available"));
             EXPECT_FLOAT_EQ(Vy(t, 45), kJumpForce) << "the second press is the double jump";
             EXPECT_FALSE(t.b(45, kNinja + "DJ_available"));
             // A working jump would lift the velocity to 13 here; a value below the previous
             // step's means the fall simply goes on.
             EXPECT_LT(Vy(t, 60), Vy(t, 59)) << "the third press does nothing";
             EXPECT_EQ(t.LogCount("audio: play jump "), 2);
         }},
        {"CeilingEndsTheJumpSustain",
         40,
         "2 set Ninja.position 11,0.75\n10 key down space\n11 key up space\n",
         {kVel, kNinja + "JumpForceCount"},
         [](const LabTrace& t) {
             // Open air keeps the sustain for 0.2 s (to step 19); under C it
             // ends when the head meets the slab's underside at y = 3.
             int zeroed = -1;
             // Finds the first step with no sustain left; -1 after the loop means it lasted
             // through step 19, and the assertion below then ends the check.
             for (int s = 11; s < 20 && zeroed < 0; ++s)
                 if (t.f(s, kNinja + "JumpForceCount") == 0) zeroed = s;
             ASSERT_GT(zeroed, 0);
             EXPECT_LT(zeroed, 19);
             EXPECT_LT(Vy(t, zeroed), 0);
             // The head is 0.75 above the centre, so the slab at y = 3 stops the centre at 2.25.
             // The two bounds accept 2.15 to 2.27: the ninja must reach the slab but not enter it.
             EXPECT_LT(t.Apex(10, 39), 3.0f - kStandY + 0.02f);
             EXPECT_GT(t.Apex(10, 39), 3.0f - kStandY - 0.1f);
         }},
        {"WallGripSlidesSlowlyFacingAway",
         120,
         kToWall,
         {kVel, kGravity, kNinja + "WallTouch", kNinja + "IsGrounded", kNinja + "PlayerLooksRight"},
         [](const LabTrace& t) {
             EXPECT_TRUE(t.b(40, kNinja + "WallTouch"));
             EXPECT_FALSE(t.b(40, kNinja + "IsGrounded"));
             // D is still held towards the wall, so the grip and not the key decides which way the
             // ninja faces.
             EXPECT_FALSE(t.b(40, kNinja + "PlayerLooksRight"));
             EXPECT_NEAR(t.x(40), 30 - 0.35f, 0.05f) << "against W's face";
             // Sixty steps are 1.2 s, so the accepted speeds mean a drop of 0.24 to 1.8 units.
             const float slide = (t.y(40) - t.y(100)) / (60 * 0.02f);
             EXPECT_GT(slide, 0.2f);
             EXPECT_LT(slide, 1.5f);
             // The same scale applies in free fall, so the slow slide does not come from weaker
             // gravity.
             EXPECT_FLOAT_EQ(t.f(60, kGravity), 3.2f);
         }},
        {"LandingWhileGrippingKeepsTheGripAndGravity",
         400,
         kToWall,
         {kGravity, kNinja + "WallTouch", kNinja + "IsGrounded", kNinja + "dangphattiengtreo"},
         [](const LabTrace& t) {
             EXPECT_TRUE(t.b(100, kNinja + "dangphattiengtreo"))
                 << "the slide sound plays on the wall";
             EXPECT_TRUE(t.b(399, kNinja + "IsGrounded"));
             // Ground and wall contact hold together in the corner, and the grip wins for gravity:
             // standing alone would set the scale to 0, as the watchdog case shows.
             EXPECT_TRUE(t.b(399, kNinja + "WallTouch"));
             EXPECT_FLOAT_EQ(t.f(399, kGravity), 3.2f);
             EXPECT_FALSE(t.b(399, kNinja + "dangphattiengtreo"));
             EXPECT_NEAR(t.y(399), kStandY, 0.02f);
         }},
        {"SlidingOffOpensTheGraceWindow",
         60,
         kToWall + "40 key up d\n40 key down a\n48 key down space\n49 key up space\n",
         {kVel, kNinja + "WallTouch", kNinja + "walljump_count", kNinja + "DJ_available"},
         [](const LabTrace& t) {
             // Both preconditions must hold one step before the press, or step 48 would test a
             // different kind of jump.
             ASSERT_FALSE(t.b(47, kNinja + "WallTouch"));
             ASSERT_GT(t.f(47, kNinja + "walljump_count"), 0);
             // Inside the window the press is a double jump and then a wall
             // jump, which zeroes the velocity and leaves the double jump.
             EXPECT_FLOAT_EQ(Vx(t, 48), 0);
             // A plain double jump would show 13 here; zero tells the wall jump apart, and its
             // push appears in the next step.
             EXPECT_FLOAT_EQ(Vy(t, 48), 0);
             EXPECT_TRUE(t.b(48, kNinja + "DJ_available"));
             EXPECT_LT(Vx(t, 49), -1) << "pushed away from W, the way the ninja faces";
         }},
        {"GraceWindowLastsSixteenHundredths",
         70,
         kToWall + "40 key up d\n40 key down a\n58 key down space\n59 key up space\n",
         {kVel, kNinja + "WallTouch", kNinja + "walljump_count", kNinja + "DJ_available"},
         [](const LabTrace& t) {
             // The step at which the ninja leaves the wall is searched for rather than fixed, and
             // the window is measured from it.
             int left = -1;
             for (int s = 40; s < 58 && left < 0; ++s)
                 if (!t.b(s, kNinja + "WallTouch")) left = s;
             ASSERT_GT(left, 0);
             // Eight steps of 0.02 make the 0.16 s window, so the press at 58 must come later than
             // that to count as outside it.
             ASSERT_LT(left + 8, 58);
             // The first step off the wall already shows one step used: 0.16 - 0.02 = 0.14. Seven
             // more use up the rest, so the check at left + 9 has two to spare for rounding.
             EXPECT_NEAR(t.f(left, kNinja + "walljump_count"), 0.14f, 1e-4);
             EXPECT_LE(t.f(left + 9, kNinja + "walljump_count"), 0);
             // After the window a press is a plain double jump.
             EXPECT_FLOAT_EQ(Vy(t, 58), kJumpForce);
             EXPECT_FALSE(t.b(58, kNinja + "DJ_available"));
         }},
        {"WallJumpPushesAwayAndOpensNoWindow",
         70,
         kToWall + "40 key up d\n40 key down space\n41 key up space\n41 key down a\n"
                   "55 key down space\n56 key up space\n",
         {kVel, kNinja + "WallTouch", kNinja + "walljump_count", kNinja + "DJ_available",
          kNinja + "NoNeedForSafeJump_bool"},
         [](const LabTrace& t) {
             EXPECT_TRUE(t.b(39, kNinja + "WallTouch"));
             // The press ends the wall contact in its own step, and NoNeedForSafeJump_bool marks
             // the exit as a jump.
             EXPECT_FALSE(t.b(40, kNinja + "WallTouch"));
             EXPECT_TRUE(t.b(40, kNinja + "NoNeedForSafeJump_bool"));
             EXPECT_TRUE(t.b(40, kNinja + "DJ_available"));
             // Leaving by a jump must not open the window that sliding off opens; otherwise the
             // press at step 55 could become a second wall jump.
             for (int s = 40; s < 55; ++s) EXPECT_LE(t.f(s, kNinja + "walljump_count"), 0) << s;
             EXPECT_FALSE(t.b(54, kNinja + "NoNeedForSafeJump_bool"))
                 << "reset when the contact ended";
             EXPECT_LT(t.x(54), t.x(40) - 2) << "clearly away from W";
             EXPECT_GT(t.Apex(40, 54), t.y(39) + 2) << "and up";
             // The full 13 identifies a double jump, since a wall jump shows zero in its press
             // step.
             EXPECT_FLOAT_EQ(Vy(t, 55), kJumpForce);
             EXPECT_FALSE(t.b(55, kNinja + "DJ_available"))
                 << "a double jump, not a second wall jump";
         }},
        {"RidesTheMovingPlatformBothWays",
         400,
         "2 set Ninja.position -47.5,-3.5\n",
         {"LabPlatform.position", kNinja + "IsGrounded"},
         [](const LabTrace& t) {
             ASSERT_TRUE(t.b(40, kNinja + "IsGrounded"));
             // Wherever the ninja landed on the platform, that distance becomes the reference, and
             // each later step must keep it within 0.02.
             const float offset = t.x(40) - t.x(40, "LabPlatform");
             // Starting values far outside the scene make the first sample replace both.
             float minX = 1e9f, maxX = -1e9f;
             for (int s = 40; s < 400; ++s) {
                 EXPECT_NEAR(t.x(s) - t.x(s, "LabPlatform"), offset, 0.02f) << s;
                 EXPECT_NEAR(t.y(s), -5 + kStandY, 0.02f) << s;
                 minX = std::min(minX, t.x(s, "LabPlatform"));
                 maxX = std::max(maxX, t.x(s, "LabPlatform"));
             }
             // Reaching exactly -40 and also being seen left of -44 means over 4 units of travel
             // with the ninja aboard.
             EXPECT_FLOAT_EQ(maxX, -40) << "P turned at its far end with the ninja on it";
             EXPECT_LT(minX, -44);
         }},
        {"WatchdogReleasesAStaleGroundFlag",
         40,
         "20 key down space\n21 key up space\n"
         "30 set Ninja.NinjaMovementScript.IsGrounded true\n"
         "30 set Ninja.NinjaMovementScript.DJ_available false\n"
         "30 set Ninja.NinjaMovementScript.CollisionBugThreshold 0\n",
         {kGravity, kNinja + "IsGrounded", kNinja + "DJ_available",
          kNinja + "CollisionStayCounter"},
         [](const LabTrace& t) {
             for (int s = 30; s < 34; ++s) {
                 // The flag is forced on in mid-air, so the ninja hangs with a gravity scale of 0
                 // although nothing is under it.
                 EXPECT_TRUE(t.b(s, kNinja + "IsGrounded")) << s;
                 EXPECT_FLOAT_EQ(t.f(s, kGravity), 0) << s;
             }
             // Five physics steps without a contact event.
             EXPECT_FALSE(t.b(34, kNinja + "IsGrounded"));
             // The timeline switched the double jump off at step 30, so finding it on shows that
             // the release restored it.
             EXPECT_TRUE(t.b(34, kNinja + "DJ_available"));
             EXPECT_EQ(t.at(34)[kNinja + "CollisionStayCounter"], 1);
             // Gravity is checked a step after the flag clears, when the normal scale must be
             // back.
             EXPECT_FLOAT_EQ(t.f(35, kGravity), 3.2f);
         }},
        {"GameplayButtonsDriveTheSameHandlers",
         40,
         "10 call GameplayUI.UIGamePlay.Button_Right_press\n20 call "
         "GameplayUI.UIGamePlay.Button_Right_release\n"
         "25 call GameplayUI.UIGamePlay.Button_Left_press\n30 call "
         "GameplayUI.UIGamePlay.Button_Jump_press\n"
         "31 call GameplayUI.UIGamePlay.Button_Jump_release\n",
         {kVel, kNinja + "PlayerLooksRight"},
         [](const LabTrace& t) {
             // Calls land before the frame's physics step, so that step acts on them.
             EXPECT_FLOAT_EQ(Vx(t, 10), kMaxVelocity);
             // The release stops the ninja in its own step, where a key would need one more.
             EXPECT_FLOAT_EQ(Vx(t, 20), 0);
             EXPECT_FLOAT_EQ(Vx(t, 25), -kMaxVelocity);
             EXPECT_FALSE(t.b(25, kNinja + "PlayerLooksRight"));
             EXPECT_GT(Vy(t, 31), 5) << "jumped; the release changes nothing";
             // Four steps after the release the speed is still above 10 of the initial 13, so a
             // short tap does not cut the jump.
             EXPECT_GT(Vy(t, 35), 10);
         }},
        {"JumpIgnoredWhileDashingHeldOrChecking",
         60,
         "5 call Ninja.NinjaMovementScript.Button_Dash_press\n8 key down space\n9 key up space\n"
         "40 set Ninja.NinjaMovementScript.Freezz true\n42 key down space\n43 key up space\n",
         {kVel, kNinja + "JustPressedSpace", kNinja + "Btn_Jump_bool"},
         [](const LabTrace& t) {
             // Step 8 falls three steps after the dash began, and step 42 comes two steps after
             // Freezz was set. An accepted press would show a velocity of 13 in that same step.
             for (int s : {8, 42}) {
                 EXPECT_EQ(t.at(s)[kNinja + "JustPressedSpace"], 0) << s;
                 EXPECT_FALSE(t.b(s, kNinja + "Btn_Jump_bool")) << s;
                 EXPECT_NEAR(Vy(t, s), 0, 0.01f) << s;
             }
             // Counted over the whole run, so a press that was merely delayed would be caught too.
             EXPECT_EQ(t.LogCount("audio: play jump "), 0);
         }},
    };
}

class Movement : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Movement, OnTheLab) {
    const MoveCase& c = GetParam();
    TempDir tmp;
    const LabTrace t = RunLab(tmp, c.steps, c.timeline, c.watches);
    ASSERT_EQ(t.exitCode, 0) << t.err;
    // One record for each step lets the checks index freely; reading a watch at a step with no
    // record would throw instead of failing cleanly.
    ASSERT_EQ(static_cast<int>(t.ticks.size()), c.steps);
    // Matches both "Error" and "error". Log lines from the settling phase are included and carry
    // negative step numbers.
    for (auto& [s, l] : t.logs) EXPECT_EQ(l.find("rror"), std::string::npos) << s << ": " << l;
    // An ASSERT inside a check returns only from that lambda, so the call has to stay last in the
    // test.
    c.check(t);
}

INSTANTIATE_TEST_SUITE_P(Table, Movement, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<MoveCase>& i) {
                             // The case name becomes part of the test name, so it must be unique
                             // in the table and hold only letters, digits and underscores.
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace kv::test
