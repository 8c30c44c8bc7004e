/*
 * Runs small scenes written as JSON through the physics step and checks how bodies, colliders and
 * transforms keep each other up to date. The tests load objects, step the world with Ticks(), 0.02
 * seconds a tick, and then compare transform positions, body state, logged contacts or overlap
 * queries. A box given body settings moves, while one without them serves as static ground. Many
 * changes made between steps, such as writes to fields or transforms, reach the simulation at the
 * next tick, so the order of change, tick and check matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/contact_log.h"

namespace kv::test {
namespace {

// Moves its object by setting the position every physics step, the way
// moving platforms and soldiers move.
class Mover : public Component {
public:
    // In units per second. A speed of (2, 1) over 100 steps of 0.02 seconds moves the object by
    // (4, 2).
    Vec2 speed;
    // Goes through the transform and never touches the body, so the physics side has to notice the
    // move by itself.
    void FixedUpdate() override { transform().Translate(Vec3(speed * 0.02f)); }
    // Makes speed settable from the scene JSON used in the tests below.
    static void Reflect(ClassBuilder& b) { b.field("speed", &Mover::speed); }
};
KV_COMPONENT(Mover);

const float kNan = std::numeric_limits<float>::quiet_NaN();

TEST_F(PhysicsFixture, GravityAndStepComeFromTheScene) {
    Objects(Box("Stone", {0, 0}, {1, 1}, "{}"),
            R"({"gravity": [0, -20], "velocityIterations": 4})");
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -20}));
    Ticks(10);
    // Semi-implicit Euler over ten 0.02 s steps: v_n = n g dt, y_n = g dt^2 n(n+1)/2.
    EXPECT_NEAR(Body("Stone").velocity().y, 10 * -20 * 0.02f, 1e-4f);
    // The 55 is 10 * 11 / 2, so the stone has dropped 20 * 0.0004 * 55 = 0.44 units.
    EXPECT_NEAR(Pos("Stone").y, -20 * 0.02f * 0.02f * 55, 1e-4f);
}

TEST_F(PhysicsFixture, ContinuousForceActsOverOneStepAndImpulseAtOnce) {
    Objects(Box("A", {0, 0}, {1, 1}, "\"gravityScale\": 0, \"mass\": 2") + ", " +
            Box("B", {0, 5}, {1, 1}, "\"gravityScale\": 0, \"mass\": 2"));
    Body("A").AddForce({10, 0});
    Body("B").AddForce({10, 0}, ForceMode2D::Impulse);
    // Checked before any tick: an impulse of 10 on a mass of 2 changes the velocity by 5 right
    // away.
    EXPECT_NEAR(Body("B").velocity().x, 5, 1e-5f);
    Ticks(1);
    // The force acts for one step, 10 / 2 * 0.02 = 0.1. If it were not cleared afterwards, the
    // second tick would bring 0.2.
    EXPECT_NEAR(Body("A").velocity().x, 10 / 2.0f * 0.02f, 1e-6f);
    Ticks(1);  // the force is spent
    EXPECT_NEAR(Body("A").velocity().x, 0.1f, 1e-6f);
    EXPECT_NEAR(Body("B").velocity().x, 5, 1e-5f);
}

TEST_F(PhysicsFixture, ForceOffCentreAndTorqueTurnTheBody) {
    Objects(Box("A", {0, 0}, {1, 1}, "\"gravityScale\": 0") + ", " +
            Box("B", {0, 5}, {1, 1}, "\"gravityScale\": 0, \"angularDrag\": 0"));
    // Pushing up at a point right of the centre both lifts the box and turns it counterclockwise,
    // which is the positive direction.
    Body("A").AddForceAtPosition({0, 10}, {0.5f, 0});
    Body("B").AddTorque(5);
    Ticks(1);
    EXPECT_GT(Body("A").angularVelocity(), 0);
    EXPECT_GT(Body("A").velocity().y, 0);
    EXPECT_GT(Body("B").angularVelocity(), 0);
    Ticks(10);
    EXPECT_GT(Obj("B")->transform().eulerAngles().z, 0.1f);  // written back to the transform
}

TEST_F(PhysicsFixture, KinematicSwitchStopsGravityAndKeepsContactsOut) {
    Objects(Box("Soldier", {0, 5}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(10);
    Body("Soldier").SetBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body ignores gravity but keeps moving with its velocity, so the speed gained
    // while falling has to be cleared for it to stand still.
    Body("Soldier").SetVelocity({0, 0});
    const float y = Pos("Soldier").y;
    Ticks(20);
    EXPECT_EQ(Pos("Soldier").y, y);
    // Back to dynamic through the field, as scene data or a trace would set it.
    Body("Soldier").bodyType = RigidbodyType2D::Dynamic;
    Ticks(60);
    // Half the ground's height plus half the soldier's, 0.5 + 0.5, puts its centre at 1.
    EXPECT_NEAR(Pos("Soldier").y, 1.0f, 0.03f);
    EXPECT_EQ(Log("Soldier").Count("enter", "Ground"), 1);
    // A kinematic body does not touch static ground: the contact ends.
    Body("Soldier").SetBodyType(RigidbodyType2D::Kinematic);
    Ticks(1);
    EXPECT_EQ(Log("Soldier").Count("exit", "Ground"), 1);
}

// The rider has a body of its own and is also a child of the platform, so the parent's movement
// and the simulation both act on its position. It must move along once, not twice and not lag
// behind.
TEST_F(PhysicsFixture, KinematicPlatformMovedByPositionCarriesItsChildRider) {
    // The rider is parented to the platform, as the ninja is to its follower.
    Objects(R"({"name": "Platform", "position": [0, 0], "components": [
                  {"type": "BoxCollider2D", "size": [4, 0.5]}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                  {"type": "Mover", "speed": [2, 1]}, {"type": "ContactLog"}],
                "children": [{"name": "Rider", "position": [0, 0.76], "components": [
                  {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Rigidbody2D"}, {"type": "ContactLog"}]}]})");
    Ticks(100);  // two seconds
    EXPECT_NEAR(Pos("Platform").x, 4, 1e-3f);
    EXPECT_NEAR(Pos("Platform").y, 2, 1e-3f);
    EXPECT_NEAR(Pos("Rider").x, 4, 0.05f);
    // The half heights add up to 0.25 + 0.5 = 0.75, and the rider started with a gap of 0.01 above
    // that.
    EXPECT_NEAR(Pos("Rider").y - Pos("Platform").y, 0.76f, 0.05f);
    EXPECT_EQ(Log("Rider").Count("enter", "Platform"), 1);
    // Together with the single enter, this shows that the contact held throughout the ride instead
    // of flickering.
    EXPECT_EQ(Log("Rider").Count("exit", "Platform"), 0);
    EXPECT_NEAR(Body("Platform").position().x, 4, 1e-3f);  // the body followed the transform
}

// Here the crate is no child of the lift, so nothing but contact can carry it up.
TEST_F(PhysicsFixture, PlatformRisingByPositionLiftsAFreeBody) {
    Objects(R"({"name": "Lift", "position": [0, 0], "components": [
                  {"type": "BoxCollider2D", "size": [4, 0.5]}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                  {"type": "Mover", "speed": [0, 1]}]},)" +
            Box("Crate", {0, 0.76f}, {1, 1}, "{}"));
    Ticks(100);
    EXPECT_NEAR(Pos("Lift").y, 2, 1e-3f);
    // Resting on top means 0.75 above the lift's centre. The two bounds leave about 0.15 on either
    // side for the solver.
    EXPECT_GT(Pos("Crate").y, Pos("Lift").y + 0.6f);  // on top, not fallen through
    EXPECT_LT(Pos("Crate").y, Pos("Lift").y + 0.9f);
}

TEST_F(PhysicsFixture, MovePositionOfAKinematicBodyLandsExactly) {
    Objects(Box("Gate", {0, 0}, {1, 1}, "\"bodyType\": \"Kinematic\"") + ", " +
            Box("Crate", {3, 0.5f}, {1, 1}, "{}"));
    Body("Gate").MovePosition({1.5f, 0.25f});
    Ticks(1);
    EXPECT_EQ(Pos("Gate"), (Vec2{1.5f, 0.25f}));
    // Covering 1.5 units in one step amounts to 75 units per second. That speed must not stay on
    // the body, or the gate would drift on in the next step.
    EXPECT_EQ(Body("Gate").velocity(), (Vec2{0, 0}));
}

// Col and Row each have one axis frozen and move freely along the other, Pin has both frozen
// against gravity, and Upright resists a torque.
TEST_F(PhysicsFixture, FrozenAxesStayPut) {
    Objects(
        Box("Col", {0, 0}, {1, 1},
            "\"gravityScale\": 0, \"freezePositionX\": true, \"velocity\": [3, 3]") +
        ", " + Box("Row", {0, 5}, {1, 1}, "\"freezePositionY\": true, \"velocity\": [3, 3]") +
        ", " + Box("Pin", {0, 10}, {1, 1}, "\"freezePositionX\": true, \"freezePositionY\": true") +
        ", " + Box("Upright", {5, 10}, {1, 1}, "\"gravityScale\": 0, \"freezeRotation\": true"));
    Body("Upright").AddTorque(50);
    Ticks(25);
    EXPECT_NEAR(Pos("Col").x, 0, 1e-3f);
    // 25 ticks are half a second, so a speed of 3 carries the free axis about 1.5 units.
    EXPECT_GT(Pos("Col").y, 1);
    EXPECT_NEAR(Pos("Row").y, 5, 1e-3f);
    EXPECT_GT(Pos("Row").x, 1);
    EXPECT_NEAR(Pos("Pin").x, 0, 1e-3f);
    EXPECT_NEAR(Pos("Pin").y, 10, 1e-3f);
    EXPECT_EQ(Obj("Upright")->transform().eulerAngles().z, 0);
    // Releasing every constraint lets gravity act again.
    Body("Pin").SetConstraints(kFreezeNone);
    Ticks(10);
    EXPECT_LT(Pos("Pin").y, 9.9f);
}

TEST_F(PhysicsFixture, FrozenBodiesStillStandOnStaticGround) {
    Objects(Box("Soldier", {0, 2}, {1, 1}, "\"freezePositionX\": true, \"freezeRotation\": true") +
            ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(60);
    EXPECT_NEAR(Pos("Soldier").y, 1.0f, 0.03f);
    EXPECT_EQ(Log("Soldier").Count("enter", "Ground"), 1);
}

// The field is both a copy of the body's velocity after a step and a way to set it before the next
// one.
TEST_F(PhysicsFixture, VelocityFieldMirrorsTheBodyAndAcceptsWrites) {
    Objects(Box("Stone", {0, 0}, {1, 1}, "\"gravityScale\": 0, \"velocity\": [1, 0]"));
    Ticks(3);
    Rigidbody2D& rb = Body("Stone");
    const FieldInfo* f = rb.classInfo().FindField("velocity");
    ASSERT_NE(f, nullptr);
    // Points straight at the component's member, so a write through it bypasses SetVelocity. The
    // next step has to find the changed value by itself.
    Vec2& field = *static_cast<Vec2*>(f->ptr(rb));
    EXPECT_EQ(field, (Vec2{1, 0}));
    EXPECT_NEAR(Pos("Stone").x, 0.06f, 1e-5f);
    field = {0, 2};  // as the runner's "set" action writes it
    Ticks(1);
    EXPECT_EQ(rb.velocity(), (Vec2{0, 2}));
    EXPECT_NEAR(Pos("Stone").y, 0.04f, 1e-5f);
}

TEST_F(PhysicsFixture, FrozenRotationIgnoresAngularVelocity) {
    Objects(Box("Ninja", {0, 0}, {1, 1}, "\"gravityScale\": 0, \"freezeRotation\": true"));
    Body("Ninja").SetAngularVelocity(90);
    Ticks(10);
    EXPECT_EQ(Obj("Ninja")->transform().eulerAngles().z, 0);
    Body("Ninja").freezeRotation = false;  // released, as a death releases every constraint
    // Lets the body take over the released field first. While rotation is still frozen, the
    // angular velocity set next would have no effect.
    Ticks(1);
    Body("Ninja").SetAngularVelocity(90);
    Ticks(10);
    // Angular velocity is in degrees per second: 90 * 10 * 0.02 = 18.
    EXPECT_NEAR(Obj("Ninja")->transform().eulerAngles().z, 18, 0.1f);
}

TEST_F(PhysicsFixture, BodyMovedByGameCodeWakesUp) {
    Objects(Box("Crate", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    // Long enough for the crate to drop the last 0.2 units, settle and fall asleep. The assertion
    // after it makes sure the test really starts from a sleeping body.
    Ticks(80);
    ASSERT_TRUE(Body("Crate").IsSleeping());
    Obj("Crate")->transform().SetPosition({3, 1.05f, 0});  // still resting, just moved
    Ticks(1);
    EXPECT_FALSE(Body("Crate").IsSleeping());
    // The body has taken the new position, so the step did not write the old one back over the
    // transform.
    EXPECT_NEAR(Body("Crate").position().x, 3, 1e-5f);
}

TEST_F(PhysicsFixture, SleepingBodyWakesWhenItsFieldsChange) {
    Objects(Box("Crate", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Ground", {-5, 0}, {10, 1}));
    Ticks(80);
    ASSERT_TRUE(Body("Crate").IsSleeping());
    // A plain field write calls no method that could wake the body, so the step has to compare the
    // values and wake it.
    Body("Crate").gravityScale = -1;  // now it falls upward
    Ticks(10);
    EXPECT_GT(Pos("Crate").y, 1.2f);
}

// Two crates sleep on two grounds that vanish in different ways: one is moved away, the other has
// its collider disabled. A sleeping body is not simulated, so both must be woken to fall.
TEST_F(PhysicsFixture, SleepingBodiesFallWhenTheirGroundGoes) {
    Objects(Box("Moved", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Sinking", {0, 0}, {2, 1}) + ", " +
            Box("Dropped", {5, 1.2f}, {1, 1}, "{}") + ", " + Box("Switched", {5, 0}, {2, 1}));
    Obj("Sinking")->transform().SetPosition(
        {0, -0.01f, 0});  // its first move: it gets a body of its own
    Ticks(80);
    ASSERT_TRUE(Body("Moved").IsSleeping());
    ASSERT_TRUE(Body("Dropped").IsSleeping());
    Obj("Sinking")->transform().SetPosition({0, -3, 0});
    Obj("Switched")->GetComponent<Collider2D>()->SetEnabled(false);
    Ticks(20);
    EXPECT_LT(Pos("Moved").y, 0.5f);
    EXPECT_LT(Pos("Dropped").y, 0.5f);
}

// The door has no body or collider itself. Its panel's collider still has to follow, from (2, 0)
// to (2, 5), when only the parent moves.
TEST_F(PhysicsFixture, ChildrenOfAMovedObjectMoveTheirColliders) {
    Objects(R"({"name": "Door", "position": [0, 0], "components": [],
                "children": [{"name": "Panel", "position": [2, 0], "components": [{"type": "BoxCollider2D"}]}]})");
    ASSERT_TRUE(Physics2D::OverlapPoint({2, 0}));
    Obj("Door")->transform().SetPosition({0, 5, 0});
    Ticks(1);
    EXPECT_FALSE(Physics2D::OverlapPoint({2, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({2, 5}));
    // Scaling and offsetting a child reshapes its collider.
    Obj("Panel")->transform().SetLocalScale({3, 1, 1});
    Ticks(1);
    // Three times as wide, the panel spans x 0.5 to 3.5. At its old width it ended at 2.5, so the
    // point was outside.
    EXPECT_TRUE(Physics2D::OverlapPoint({3.2f, 5}));
}

TEST_F(PhysicsFixture, ReparentedBodyMovesEvenWhenChangeCountsAddUp) {
    // Moving a body to another parent must reach Box2D whatever the two
    // parents' histories: here the new parent has seen one change fewer than
    // the old, which a sum of change counts along the chain cannot tell apart.
    Objects(R"({"name": "Left", "position": [0, 0], "components": [], "children": [)" +
            Box("Crate", {0, 0}, {1, 1}, "\"gravityScale\": 0") + R"(]},
               {"name": "Right", "position": [5, 0], "components": []})");
    Transform& left = Obj("Left")->transform();
    Transform& right = Obj("Right")->transform();
    // Sets the position to its present value, which raises the transform's version without moving
    // anything.
    auto touch = [](Transform& t) { t.SetLocalPosition(t.localPosition()); };
    // Raises whichever version lags, one at a time, until the right parent is exactly one behind.
    // Starting from 3 and 3, one touch of left gives 4 and 3, and the loop ends.
    while (right.version() + 1 != left.version())
        touch(right.version() + 1 < left.version() ? right : left);
    Ticks(1);
    // With false the local position is kept, so the crate jumps to its new parent at x = 5 instead
    // of staying in place.
    Obj("Crate")->transform().SetParent(&right, false);
    ASSERT_NEAR(Pos("Crate").x, 5, 1e-5f);
    Ticks(1);
    EXPECT_NEAR(Pos("Crate").x, 5, 1e-5f);  // not snapped back by the stale body
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0}));
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
}

TEST_F(PhysicsFixture, RotatedScaledAndOffsetCollidersMatchTheirTransforms) {
    Objects(
        R"({"name": "Diamond", "rotation": [0, 0, 45], "components": [{"type": "BoxCollider2D", "size": [2, 2]}]},
               {"name": "Arm", "position": [10, 0], "scale": [2, 1], "components": [],
                "children": [{"name": "Fist", "position": [1, 0], "components": [
                    {"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 1]}]}]})");
    // The turned box reaches about 1.41 along the axes, while an unturned one would end at 1. The
    // next point is the reverse: inside the unturned box and outside the turned one.
    EXPECT_TRUE(Physics2D::OverlapPoint({1.3f, 0}));  // a corner of the turned box
    EXPECT_FALSE(Physics2D::OverlapPoint({0.9f, 0.9f}));
    // Centre: arm (10, 0) + scale (2, 1) * (child (1, 0) + offset (0, 1)); radius scaled by 2.
    EXPECT_TRUE(Physics2D::OverlapPoint({12, 1.9f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({12, 2.1f}));
    // With the centre at (12, 1) and a radius of 0.5 * 2 = 1, the circle reaches x = 13. It stays
    // round although the arm is scaled along x alone.
    EXPECT_TRUE(Physics2D::OverlapPoint({12.9f, 1}));
}

TEST_F(PhysicsFixture, ColliderFieldChangesRebuildTheShape) {
    Objects(Box("Crate", {0, 0}, {1, 1}));
    auto* box = Obj("Crate")->GetComponent<BoxCollider2D>();
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 0}));
    box->SetSize({4, 1});
    Ticks(1);
    // A width of 4 covers x -2 to 2. The offset set next moves that to 8 to 12, so 1.5 falls
    // outside and 11.5 inside.
    EXPECT_TRUE(Physics2D::OverlapPoint({1.5f, 0}));
    box->SetOffset({10, 0});
    Ticks(1);
    EXPECT_FALSE(Physics2D::OverlapPoint({1.5f, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({11.5f, 0}));
}

TEST_F(PhysicsFixture, ColliderTurnedTriggerLetsBodiesThrough) {
    Objects(Box("Part", {0, 3}, {1, 1}, "{}") + ", " + Box("KillZone", {0, 0}, {20, 1}));
    Ticks(60);
    ASSERT_EQ(Log("Part").Count("enter", "KillZone"), 1);
    // Switching the collider while the part rests on it must end the solid contact and start a
    // trigger contact, one event of each kind.
    Obj("Part")->GetComponent<Collider2D>()->SetIsTrigger(true);
    Ticks(2);
    EXPECT_EQ(Log("Part").Count("exit", "KillZone"), 1);
    EXPECT_EQ(Log("Part").Count("tenter", "KillZone"), 1);
    Ticks(60);
    EXPECT_LT(Pos("Part").y, -1);
}

// Covers two paths: setters that refuse a bad value at once, and field or transform writes that
// are caught only in the next step.
TEST_F(PhysicsFixture, NonFiniteValuesAreRefusedAndReported) {
    Objects(Box("Broken", {1, 2}, {1, 1}, "\"gravityScale\": 0") + ", " +
            Box("Ground", {0, -5}, {20, 1}));
    LogCapture logs;
    Body("Broken").SetVelocity({kNan, 0});
    Body("Broken").AddForce({0, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(Body("Broken").velocity(), (Vec2{0, 0}));
    // The y value is fine, but the position is refused as a whole: the object returns to (1, 2),
    // not to (1, 3).
    Obj("Broken")->transform().SetPosition({kNan, 3, 0});
    Body("Broken").mass = -1;
    Body("Broken").gravityScale = kNan;
    Ticks(1);
    EXPECT_EQ(Pos("Broken"), (Vec2{1, 2}));  // the last good position, also in the transform
    EXPECT_EQ(Body("Broken").position(), (Vec2{1, 2}));
    EXPECT_EQ(Body("Broken").mass, 1);
    // Goes back to the value from the scene, 0, so the box still floats during the later ticks.
    EXPECT_EQ(Body("Broken").gravityScale, 0);
    // Five bad values were given: velocity, force, position, mass and gravity scale.
    EXPECT_GE(logs.Errors(), 5);
    for (auto& [level, line] : logs.lines)
        EXPECT_NE(line.find("'Broken'"), std::string::npos) << line;
    // More steps show that no bad value stayed behind in the simulation to surface later.
    Ticks(10);
    EXPECT_EQ(Pos("Broken"), (Vec2{1, 2}));
}

TEST_F(PhysicsFixture, RemovingTheBodyLeavesItsCollidersStatic) {
    Objects(R"({"name": "Crate", "position": [0, 5], "components": [{"type": "Rigidbody2D"}],
                "children": [{"name": "Lid", "position": [0, 0.5], "components": [{"type": "BoxCollider2D"}]}]})");
    Ticks(5);
    Scene::Destroy(Obj("Crate")->GetComponent<Rigidbody2D>());
    // The removal takes effect by this step, so the height is noted after it, not before.
    Ticks(1);
    const float y = Pos("Crate").y;
    Ticks(20);
    EXPECT_EQ(Pos("Crate").y, y);
    Collider2D* lid = Obj("Lid")->GetComponent<Collider2D>();
    // The lid's collider belonged to its parent's body. It must let go of that body and still be
    // found at its place, half a unit above the crate.
    EXPECT_EQ(lid->attachedRigidbody(), nullptr);
    EXPECT_TRUE(lid->OverlapPoint({0, y + 0.5f}));
}

TEST_F(PhysicsFixture, CollidersAddedAtRunTimeTakeTheirFieldsAtTheNextStep) {
    Objects(R"({"name": "Spawner", "position": [5, 0]})");
    auto* box = Obj("Spawner")->AddComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // The default box is 1 by 1 and covers x 4.5 to 5.5. With the later width of 6 it covers 2 to
    // 8, which takes in 7.5.
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0}));  // usable at once, default size
    box->SetSize({6, 1});
    Ticks(1);
    EXPECT_TRUE(Physics2D::OverlapPoint({7.5f, 0}));
}

TEST_F(PhysicsFixture, QueriesFollowALayerChangeAtOnce) {
    Objects(
        R"({"name": "Ninja", "layer": 8, "position": [3, 0], "components": [{"type": "BoxCollider2D"}]})");
    Obj("Ninja")->SetLayer(17);
    // There is deliberately no tick after SetLayer: the old layer's mask must miss the box and the
    // new one must hit it straight away.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 8));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1 << 17));
}

TEST_F(PhysicsFixture, DegenerateShapesAreReportedAndLeftOut) {
    LogCapture logs;
    // Three points on one line enclose no area, a circle of radius 0 has none, and an edge needs
    // at least two points.
    Objects(
        R"({"name": "Flat", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [2, 0]]}]},
               {"name": "Dot", "components": [{"type": "CircleCollider2D", "radius": 0}]},
               {"name": "Line", "components": [{"type": "EdgeCollider2D", "points": [[1, 1]]}]})");
    EXPECT_TRUE(logs.Contains("'Flat'"));
    EXPECT_TRUE(logs.Contains("'Dot'"));
    EXPECT_TRUE(logs.Contains("'Line'"));
    Ticks(3);
    EXPECT_EQ(logs.Errors(), 3);  // reported once, not every step
}

TEST_F(PhysicsFixture, CapsuleAndCircleRestOnAnEdgeChain) {
    Objects(R"({"name": "Capsule", "position": [0, 3], "components": [
                  {"type": "CapsuleCollider2D", "size": [0.5, 1.5]}, {"type": "Rigidbody2D", "freezeRotation": true}]},
               {"name": "Ball", "position": [4, 3], "components": [
                  {"type": "CircleCollider2D", "radius": 0.5}, {"type": "Rigidbody2D"}]},
               {"name": "Terrain", "components": [{"type": "EdgeCollider2D", "oneSided": true,
                  "points": [[-10, 0], [2, 0], [6, 0], [10, 0]]}]})");
    Ticks(100);
    // Both shapes rest at half their height, 1.5 / 2 and the radius 0.5. The ball lands between
    // the chain's inner points, on the middle segment.
    EXPECT_NEAR(Pos("Capsule").y, 0.75f, 0.03f);
    EXPECT_NEAR(Pos("Ball").y, 0.5f, 0.03f);
}

TEST_F(PhysicsFixture, OneSidedTerrainLetsBodiesUpFromBelow) {
    Objects(Box("Jumper", {0, -1}, {0.5f, 0.5f}, "\"velocity\": [0, 12]") + ", " +
            R"({"name": "Ledge", "components": [{"type": "EdgeCollider2D", "oneSided": true,
                  "points": [[-5, 0], [5, 0]]}]})");
    Ticks(150);
    // The ledge is at y = 0 and the box is 0.5 high, so its centre rests at 0.25. Had the ledge
    // blocked it from below, it would have stayed under 0.
    EXPECT_NEAR(Pos("Jumper").y, 0.25f, 0.03f);  // passed up through, landed on top
}

}  // namespace
}  // namespace kv::test
