/*
 * Checks the trajectory predictor, which advances a thrown point in fixed time steps and reports
 * the first collider its path meets. Results are compared with the closed-form landing point, with
 * a simulated body given the same throw, and with scenes whose walls, triggers and own colliders
 * must be skipped or hit. The remaining tests cover drag, the step limit, rejected input and the
 * mapping from accuracy to step length. PredictTrajectory2D queries the loaded scene, so Objects()
 * comes first.
 */
#include "platform/trajectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/contact_log.h"

namespace kv::test {
namespace {

// Flat ground whose top is y = 0 from x = -100 to x = 100.
const std::string kGround = Box("Ground", {0, -0.5f}, {200, 1});

// One throw with its accuracy setting; tolerance is the error allowed in the landing x, in world
// units.
struct Lob {
    const char* name;
    Vec2 start, velocity, gravity;
    float accuracy, tolerance;
};

// Where y(t) = y0 + vy t + g t^2 / 2 comes back to 0.
float LandingTime(const Lob& c) {
    // With gravity pointing down, a is negative, so subtracting the root picks the later, positive
    // crossing. For FineStepLob a = -4.905, b = 4 and y0 = 2, which gives (-4 - 7.43) / -9.81,
    // about 1.17 s.
    const float a = 0.5f * c.gravity.y, b = c.velocity.y, y0 = c.start.y;
    return (-b - std::sqrt(b * b - 4 * a * y0)) / (2 * a);
}

class TrajectoryClosedForm : public PhysicsFixture, public ::testing::WithParamInterface<Lob> {};

TEST_P(TrajectoryClosedForm, LandsWhereBallisticsSays) {
    Objects(kGround);
    const Lob& c = GetParam();
    TrajectorySettings s;
    s.accuracy = c.accuracy;
    // Fine steps need a high limit: the throw under an eleventh of gravity flies for about 9.3 s,
    // or some 9300 steps of 0.001 s.
    s.iterationLimit = 20000;
    std::vector<Vec2> path;
    TrajectoryHit hit = PredictTrajectory2D(s, c.start, c.velocity, c.gravity, 0, &path);
    ASSERT_TRUE(hit.hit);
    const float t = LandingTime(c);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    EXPECT_NEAR(hit.point.x, c.start.x + c.velocity.x * t, c.tolerance);
    // Dividing the distance tolerance by the horizontal speed turns it into a time tolerance, such
    // as 0.01 / 6 s for the first lob.
    EXPECT_NEAR(hit.time, t, c.tolerance / std::fabs(c.velocity.x));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    EXPECT_EQ(path.front(), c.start);
    EXPECT_EQ(path.back(), hit.point);
    // The path holds the start plus one point per step, and its last point is the hit itself.
    EXPECT_EQ(static_cast<int>(path.size()), hit.steps + 1);
    // Every step but the last lies above the ground.
    for (size_t i = 0; i + 1 < path.size(); ++i) EXPECT_GT(path[i].y, 0) << i;
}

// Finer steps earn tighter tolerances: 0.999 steps by about 0.001 s, while 0.95 steps by 0.06 s
// and may land up to 0.15 off.
INSTANTIATE_TEST_SUITE_P(
    Lobs, TrajectoryClosedForm,
    ::testing::Values(
        Lob{"FineStepLob", {0, 2}, {6, 4}, {0, -9.81f}, 0.999f, 0.01f},
        Lob{"PhysicsStepLob", {0, 2}, {6, 4}, {0, -9.81f}, 0.95f, 0.15f},
        Lob{"LeftThrowElevenths", {10, 1.5f}, {-4, 4}, {0, -9.81f / 11}, 0.999f, 0.02f},
        Lob{"RightThrowNinths", {-10, 1.5f}, {4, 4}, {0, -9.81f / 9}, 0.999f, 0.02f},
        Lob{"DownwardThrow", {0, 5}, {3, -2}, {0, -9.81f}, 0.999f, 0.01f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, GravityDivisorsReachDifferentDistances) {
    Objects(kGround);
    TrajectorySettings s;
    // The throw goes towards -x, so a landing point further away has a smaller x.
    const Vec2 v{-3, 3};
    const float g = Physics2D::gravity().y;
    TrajectoryHit eleventh = PredictTrajectory2D(s, {50, 1}, v, {0, g / 11});
    TrajectoryHit ninth = PredictTrajectory2D(s, {50, 1}, v, {0, g / 9});
    ASSERT_TRUE(eleventh.hit && ninth.hit);
    // Weaker gravity carries the same throw further.
    EXPECT_LT(eleventh.point.x, ninth.point.x - 1);
}

TEST_F(PhysicsFixture, ARealBodyFliesThePredictedPath) {
    // A small ball with the gravity scale of a left throw lands where the
    // prediction (at the physics step) said.
    Objects(kGround + R"(, {"name": "Ball", "position": [20, 1.5], "components": [
        {"type": "CircleCollider2D", "radius": 0.05}, {"type": "ContactLog"},
        {"type": "Rigidbody2D", "gravityScale": 0.09090909, "continuous": true}]})");
    const Vec2 v{-3.5f, 3.5f};
    TrajectorySettings s;  // accuracy 0.95: three physics steps per point
    std::vector<Vec2> path;
    TrajectoryHit hit =
        PredictTrajectory2D(s, {20, 1.5f}, v, Physics2D::gravity() * (1.0f / 11), 0, &path);
    ASSERT_TRUE(hit.hit);
    Body("Ball").SetVelocity(v);
    // The tick bound ends the loop if the ball never touches anything; the count after the loop
    // then fails.
    for (int i = 1; i < 2000 && Log("Ball").Count("enter") == 0; ++i) {
        Ticks(1);
        // While it flies, the ball passes through the stepped points.
        const size_t point = static_cast<size_t>(i / 3);
        // Three ticks make one path point, so tick 6 is compared with path[2]. The last point is
        // left out because it is where the path was cut by the hit, not a full step.
        if (Log("Ball").Count("enter") == 0 && i % 3 == 0 && point + 1 < path.size()) {
            ASSERT_NEAR(Pos("Ball").x, path[point].x, 1e-3f) << i;
            ASSERT_NEAR(Pos("Ball").y, path[point].y, 1e-3f) << i;
        }
    }
    ASSERT_EQ(Log("Ball").Count("enter"), 1);
    // The prediction follows a point, whereas the ball touches the ground with its centre still
    // 0.05 above it, so the two landings agree only roughly.
    EXPECT_NEAR(Pos("Ball").x, hit.point.x, 0.1f);
}

TEST_F(PhysicsFixture, MaskTriggersAndOwnCollidersDoNotStopThePath) {
    // A wall on layer 4, a trigger zone and the thrower's own box in the way.
    Objects(kGround + ", " + R"({"name": "Wall", "layer": 4, "position": [5, 3], "components": [
        {"type": "BoxCollider2D", "size": [1, 6]}]}, )" +
            R"({"name": "Zone", "position": [3, 3], "components": [
        {"type": "BoxCollider2D", "size": [1, 6], "isTrigger": true}]}, )" +
            R"({"name": "Thrower", "position": [0, 2], "components": [
        {"type": "BoxCollider2D", "size": [3, 3]}, {"type": "TrajectoryPredictor"}]})");
    TrajectorySettings s;
    // The start lies inside the thrower's box, which spans x = -1.5 to 1.5, so passing the thrower
    // as the object to ignore matters from the first step.
    const Vec2 start{1, 2}, v{6, 3};
    TrajectoryHit all = PredictTrajectory2D(s, start, v, {0, -9.81f}, 0, nullptr, Obj("Thrower"));
    ASSERT_TRUE(all.hit);
    EXPECT_EQ(all.collider->gameObject()->name(), "Wall");
    // The wall's near face is at 5 - 0.5 = 4.5. The path has already gone through Zone, as
    // triggers are ignored by default.
    EXPECT_NEAR(all.point.x, 4.5f, 1e-4f);

    // Clears only the wall's layer, which lets the throw carry on and land near x = 7.
    s.layerMask = ~(1 << 4);
    TrajectoryHit masked =
        PredictTrajectory2D(s, start, v, {0, -9.81f}, 0, nullptr, Obj("Thrower"));
    ASSERT_TRUE(masked.hit);
    EXPECT_EQ(masked.collider->gameObject()->name(), "Ground");

    // Zone begins at x = 2.5, ahead of both the wall and the landing point, so it becomes the
    // first hit.
    s.hitTriggers = true;
    TrajectoryHit zone = PredictTrajectory2D(s, start, v, {0, -9.81f}, 0, nullptr, Obj("Thrower"));
    EXPECT_EQ(zone.collider->gameObject()->name(), "Zone");

    // Thrown from outside, the thrower's box is in the way unless it is the
    // predictor's own object, which a prediction always skips.
    TrajectoryHit own = PredictTrajectory2D(TrajectorySettings{}, {-3, 2}, v, {0, -9.81f});
    // No object to ignore was passed, so the throw from x = -3 stops at the box's left face.
    EXPECT_EQ(own.collider->gameObject()->name(), "Thrower");
    auto* tp = Obj("Thrower")->GetComponent<TrajectoryPredictor>();
    tp->layerMask = ~(1 << 4);
    // The component leaves out its own object without being told, and the same throw reaches the
    // ground near x = 3.
    EXPECT_EQ(tp->Predict2D({-3, 2}, v, {0, -9.81f}).collider->gameObject()->name(), "Ground");
}

TEST_F(PhysicsFixture, DragShortensTheThrowAndTheLimitEndsIt) {
    Objects(kGround);
    TrajectorySettings s;
    // The two throws differ only in the drag argument, 0 against 2.
    TrajectoryHit free = PredictTrajectory2D(s, {0, 1}, {8, 5}, {0, -9.81f}, 0);
    TrajectoryHit dragged = PredictTrajectory2D(s, {0, 1}, {8, 5}, {0, -9.81f}, 2);
    ASSERT_TRUE(free.hit && dragged.hit);
    EXPECT_LT(dragged.point.x, free.point.x - 1);

    s.iterationLimit = 5;
    TrajectoryHit cut = PredictTrajectory2D(s, {0, 1}, {8, 5}, {0, -9.81f}, 0);
    EXPECT_FALSE(cut.hit);
    EXPECT_EQ(cut.steps, 5);
    // Five steps at the default accuracy of 0.95 last 5 * 0.06 = 0.3 s, when the throw is still
    // higher than its start.
    EXPECT_NEAR(cut.time, 0.3f, 1e-5f);
    EXPECT_GT(cut.point.y, 1);

    // A path that stands still casts nothing and never hits.
    TrajectoryHit still = PredictTrajectory2D(s, {0, 1}, {0, 0}, {0, 0});
    // With no velocity and no gravity the point never leaves its start, so the result reports that
    // start and no hit.
    EXPECT_FALSE(still.hit);
    EXPECT_EQ(still.point, (Vec2{0, 1}));
}

TEST_F(PhysicsFixture, NonFiniteInputIsRejectedAndReportedOnce) {
    Objects(kGround + R"(, {"name": "T", "components": [{"type": "TrajectoryPredictor"}]})");
    LogCapture logs;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto* tp = Obj("T")->GetComponent<TrajectoryPredictor>();
    // The first bad value is in the start position and the second is the drag; both have to be
    // noticed.
    EXPECT_TRUE(tp->Predict2D({nan, 0}, {1, 1}, {0, -9.81f}).rejected);
    EXPECT_TRUE(tp->Predict2D({0, 1}, {1, 1}, {0, -9.81f}, nan).rejected);
    EXPECT_FALSE(tp->Predict2D({0, 1}, {1, 1}, {0, -9.81f}).rejected);
    // Two calls were rejected, but the component logs only the first, under its object's name. A
    // valid call after them still works.
    EXPECT_EQ(logs.Errors(), 1);
    EXPECT_TRUE(logs.Contains("'T'"));
}

TEST(TrajectoryStep, AccuracyMapsToTheStep) {
    // Whole physics steps from 0.02 s up; finer steps as they are.
    EXPECT_FLOAT_EQ(TrajectoryStepTime(0.95f), 0.06f);
    EXPECT_FLOAT_EQ(TrajectoryStepTime(0.98f), 0.02f);
    EXPECT_NEAR(TrajectoryStepTime(0.995f), 0.005f, 1e-6f);
    // Full accuracy would mean a step of zero, so the step stops at 0.001 s.
    EXPECT_FLOAT_EQ(TrajectoryStepTime(1.0f), 0.001f);
    // Accuracy below 0 is treated like 0, which caps the step at one second.
    EXPECT_FLOAT_EQ(TrajectoryStepTime(-3.0f), 1.0f);
    // NaN gives the same step as an accuracy of 0.95, the default setting.
    EXPECT_FLOAT_EQ(TrajectoryStepTime(std::numeric_limits<float>::quiet_NaN()), 0.06f);
}

}  // namespace
}  // namespace kv::test
