/*
 * Small scenes of one or two boxes are run for a fixed number of steps, and the logs on both
 * objects are then compared with what should have been reported. The step counts follow from the
 * motion: at 0.02 s a step, each test leaves time to fall, touch and, where needed, separate. Many
 * tests first assert that the contact began, so that a later exit count means something. Changes
 * made between steps are checked after a single further step.
 */
#include <gtest/gtest.h>

#include "engine/physics/contact_log.h"

namespace kv::test {
namespace {

// Starts leave a gap to the wall, so the contact begins during the run and not at load.
struct NormalCase {
    const char* name;
    Vec2 start, velocity;  // of the moving box; no gravity on it
    Vec2 wallPos, wallSize;
    Vec2 expected;  // normal the moving box receives
};

class ContactNormals : public PhysicsFixture, public ::testing::WithParamInterface<NormalCase> {};

TEST_P(ContactNormals, PointFromTheOtherColliderTowardTheReceiver) {
    const NormalCase& c = GetParam();
    const std::string vel =
        "[" + std::to_string(c.velocity.x) + ", " + std::to_string(c.velocity.y) + "]";
    Objects(Box("Mover", c.start, {1, 1}, "\"gravityScale\": 0, \"velocity\": " + vel) + ", " +
            Box("Wall", c.wallPos, c.wallSize));
    // 40 steps are 0.8 s, or 4 units at speed 5. The widest gap is 2 units (3 between centres less
    // two half-widths of 0.5), so every case touches by about step 20.
    Ticks(40);
    const ContactLog::Entry* mine = Log("Mover").Last("enter");
    const ContactLog::Entry* theirs = Log("Wall").Last("enter");
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    ASSERT_FALSE(mine->points.empty());
    EXPECT_EQ(mine->other, "Wall");
    EXPECT_EQ(theirs->other, "Mover");
    for (const ContactPoint2D& p : mine->points) {
        EXPECT_NEAR(p.normal.x, c.expected.x, 2e-3f);
        EXPECT_NEAR(p.normal.y, c.expected.y, 2e-3f);
    }
    // The same contact seen from the wall has its normal reversed, since each side gets the one
    // pointing toward itself.
    for (const ContactPoint2D& p : theirs->points) {
        EXPECT_NEAR(p.normal.x, -c.expected.x, 2e-3f);
        EXPECT_NEAR(p.normal.y, -c.expected.y, 2e-3f);
    }
}

// The expected normal runs from the wall to the mover: a wall at x = 3 pushes back along (-1, 0).
INSTANTIATE_TEST_SUITE_P(
    Directions, ContactNormals,
    ::testing::Values(NormalCase{"Ground", {0, 2}, {0, -5}, {0, 0}, {10, 1}, {0, 1}},
                      NormalCase{"WallOnTheRight", {0, 0}, {5, 0}, {3, 0}, {1, 10}, {-1, 0}},
                      NormalCase{"WallOnTheLeft", {0, 0}, {-5, 0}, {-3, 0}, {1, 10}, {1, 0}},
                      NormalCase{"Ceiling", {0, 0}, {0, 5}, {0, 3}, {10, 1}, {0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, GravityDropsOntoGroundWithUpwardNormal) {
    Objects(Box("Ninja", {0, 2}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(60);
    const auto* e = Log("Ninja").Last("enter");
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->points.size(), 2u);  // a box flat on a box touches at both corners
    EXPECT_NEAR(e->points[0].normal.y, 1, 1e-4f);
    // Half the ground's height plus half the box's: 0.5 + 0.5.
    EXPECT_NEAR(Pos("Ninja").y, 1.0f, 0.03f);
}

TEST_F(PhysicsFixture, RestingBodyGetsOneEnterThenAStayEveryStep) {
    Objects(Box("Crate", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(60);  // landed and asleep by now
    ContactLog& log = Log("Crate");
    EXPECT_EQ(log.Count("enter"), 1);
    EXPECT_EQ(log.Count("exit"), 0);
    // Taken after the body has settled, so the next ten steps must add exactly ten stays to each
    // side, even though a sleeping body no longer moves.
    const int stays = log.Count("stay");
    Ticks(10);
    EXPECT_EQ(log.Count("stay"), stays + 10);
    EXPECT_EQ(Log("Ground").Count("stay"), stays + 10);
    EXPECT_EQ(log.Count("enter"), 1);
}

// Contacts go only to components with a handler, including one inherited.
class InheritedLog : public ContactLog {};
// Registered under its own name so that scene data can create it; it declares no handler itself.
KV_COMPONENT(InheritedLog);

TEST_F(PhysicsFixture, HandlersInheritedFromABaseClassHearContacts) {
    Objects(R"({"name": "Crate", "position": [0, 1.2], "components": [
                   {"type": "BoxCollider2D"}, {"type": "Rigidbody2D"}, {"type": "InheritedLog"}]},
               )" +
            Box("Ground", {0, 0}, {20, 1}));
    Ticks(60);
    const auto* log = Obj("Crate")->GetComponent<InheritedLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Count("enter", "Ground"), 1);
    EXPECT_GT(log->Count("stay", "Ground"), 10);
    // The flag belongs to the class, so it must also be set when the handlers come from a base.
    EXPECT_TRUE(FindClass("InheritedLog")->hasContactHandlers);
    EXPECT_FALSE(FindClass("Rigidbody2D")->hasContactHandlers);
}

TEST_F(PhysicsFixture, SlidingOffAnEdgeEndsTheContactWithItsLastPoints) {
    // The crate starts exactly touching: its bottom and the ledge's top are both at y = 0.5.
    // Without friction it keeps its speed of 4, and its centre passes the edge at x = 2 after 0.5
    // s, about 25 steps, well within the 65 run.
    Objects(Box("Crate", {0, 1.0f}, {1, 1}, "\"velocity\": [4, 0]", "\"friction\": 0") + ", " +
            Box("Ledge", {0, 0}, {4, 1}, "", "\"friction\": 0"));
    Ticks(5);
    ASSERT_EQ(Log("Crate").Count("enter", "Ledge"), 1);
    Ticks(60);
    ContactLog& log = Log("Crate");
    EXPECT_EQ(log.Count("exit", "Ledge"), 1);
    // Still one enter: sliding along the ledge and tipping over it count as one unbroken contact.
    EXPECT_EQ(log.Count("enter", "Ledge"), 1);
    const auto* exit = log.Last("exit");
    ASSERT_NE(exit, nullptr);
    ASSERT_FALSE(exit->points.empty());
    EXPECT_NEAR(exit->points[0].normal.y, 1, 0.01f);  // tipping over the edge
    EXPECT_LT(Pos("Crate").y, 0.0f);                  // it fell past the ledge
}

TEST_F(PhysicsFixture, LiftingABodyEndsItsContact) {
    Objects(Box("Crate", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(60);
    // The body must be asleep here, or the wake-up checked below would prove nothing.
    ASSERT_TRUE(Body("Crate").IsSleeping());
    // Moved through the transform, not the body, so the next step has to carry the new position
    // over, end the contact and wake the body.
    Obj("Crate")->transform().SetPosition({0, 5, 0});
    Ticks(1);
    EXPECT_EQ(Log("Crate").Count("exit", "Ground"), 1);
    EXPECT_EQ(Log("Ground").Count("exit", "Crate"), 1);
    EXPECT_FALSE(Body("Crate").IsSleeping());
    ASSERT_NE(Log("Crate").Last("exit"), nullptr);
    EXPECT_FALSE(Log("Crate").Last("exit")->points.empty());
    Ticks(5);
    EXPECT_LT(Pos("Crate").y, 5.0f);  // woke and falls
}

TEST_F(PhysicsFixture, TriggerReportsEnterStayExitAndNeverPushes) {
    Objects(Box("Stone", {0, 4}, {0.5f, 0.5f}, "{}") + ", " +
            Box("Zone", {0, 0}, {4, 1}, "", "\"isTrigger\": true"));
    // The stone overlaps the zone while its centre is between y = 0.75 and -0.75. Falling from 4,
    // it gets there at about step 41 and is out by step 49, so 80 steps cover the enter, the stays
    // and the exit.
    Ticks(80);
    ContactLog& stone = Log("Stone");
    ContactLog& zone = Log("Zone");
    EXPECT_EQ(stone.Count("tenter", "Zone"), 1);
    EXPECT_EQ(stone.Count("texit", "Zone"), 1);
    EXPECT_GE(stone.Count("tstay", "Zone"), 1);
    EXPECT_EQ(zone.Count("tenter", "Stone"), 1);
    EXPECT_EQ(zone.Count("texit", "Stone"), 1);
    // A trigger pair must not show up as an ordinary contact as well.
    EXPECT_EQ(stone.Count("enter"), 0);
    EXPECT_LT(Pos("Stone").y, -2.0f);
    // Free fall, untouched by the trigger: 80 steps of semi-implicit Euler.
    const float dt = 0.02f, g = -9.81f;
    // 80 * -9.81 * 0.02 = -15.696; any push from the zone would change this speed.
    EXPECT_NEAR(Body("Stone").velocity().y, 80 * g * dt, 1e-3f);
}

// Only the sensor has a body; the coin is a static trigger, and both sides still get reports.
TEST_F(PhysicsFixture, TriggersSeeEachOther) {
    Objects(Box("Sensor", {0, 3}, {0.5f, 0.5f}, "{}", "\"isTrigger\": true") + ", " +
            Box("Coin", {0, 0}, {1, 1}, "", "\"isTrigger\": true"));
    Ticks(60);
    EXPECT_EQ(Log("Sensor").Count("tenter", "Coin"), 1);
    EXPECT_EQ(Log("Coin").Count("texit", "Sensor"), 1);
}

TEST_F(PhysicsFixture, DisablingAColliderEndsItsContacts) {
    Objects(Box("Crate", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(30);
    ASSERT_EQ(Log("Crate").Count("enter"), 1);
    Obj("Ground")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Ticks(1);
    EXPECT_EQ(Log("Crate").Count("exit", "Ground"), 1);
    // The disabled collider's own object is still live and hears it too.
    EXPECT_EQ(Log("Ground").Count("exit", "Crate"), 1);
    // 20 steps of free fall are about 0.8 units, which takes the crate from its rest at y = 1 to
    // well under 0.5.
    Ticks(20);
    EXPECT_LT(Pos("Crate").y, 0.5f);  // nothing holds it now
}

TEST_F(PhysicsFixture, DeactivatingAnObjectEndsItsContacts) {
    Objects(Box("Crate", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(30);
    Obj("Crate")->SetActive(false);
    Ticks(1);
    EXPECT_EQ(Log("Ground").Count("exit", "Crate"), 1);
    EXPECT_EQ(Log("Crate").Count("exit"), 0);  // inactive objects hear nothing
    Obj("Crate")->SetActive(true);
    Ticks(5);
    // The first landing and the one after reactivation: coming back counts as a new contact.
    EXPECT_EQ(Log("Ground").Count("enter", "Crate"), 2);
}

TEST_F(PhysicsFixture, DestroyingAnObjectEndsItsContactsAtOnce) {
    Objects(Box("Crate", {0, 1.2f}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    Ticks(30);
    Scene::Destroy(Obj("Ground"));
    world->clock().timeScale = 0;  // no physics step: the report comes from the destruction
    Ticks(1);
    ASSERT_EQ(Obj("Ground"), nullptr);
    EXPECT_EQ(Log("Crate").Count("exit", "Ground"), 1);
    world->clock().timeScale = 1;
    Ticks(3);
    // Still one: when stepping resumes, the exit already reported must not be sent a second time.
    EXPECT_EQ(Log("Crate").Count("exit", "Ground"), 1);
}

TEST_F(PhysicsFixture, HandlerThatDisablesTheOtherColliderIsSafe) {
    Objects(Box("Bomb", {0, 2}, {1, 1}, "{}") + ", " + Box("Ground", {0, 0}, {20, 1}));
    // Both actions answer the same contact: one side disables the ground's collider while the
    // other deactivates the ground's object. The pair must still give the bomb one enter and one
    // exit, not two.
    Log("Bomb").disableOtherOnEnter = true;
    Log("Ground").deactivateSelfOnEnter = true;
    Ticks(60);
    EXPECT_EQ(Log("Bomb").Count("enter", "Ground"), 1);
    EXPECT_EQ(Log("Bomb").Count("exit", "Ground"), 1);
    EXPECT_FALSE(Obj("Ground")->activeSelf());
    EXPECT_LT(Pos("Bomb").y, 0.0f);  // fell through the switched-off ground
}

TEST_F(PhysicsFixture, ChildCollidersReportToTheirObjectAndToTheBodysObject) {
    // The body is on the parent and the only collider on the child, so a contact has to be passed
    // to two objects.
    Objects(
        R"({"name": "Ninja", "position": [0, 3], "components": [{"type": "Rigidbody2D"}, {"type": "ContactLog"}],
                "children": [{"name": "Feet", "position": [0, -0.5], "components": [
                    {"type": "CircleCollider2D", "radius": 0.25}, {"type": "ContactLog"}]}]},)" +
        Box("Ground", {0, 0}, {20, 1}));
    Ticks(60);
    EXPECT_EQ(Log("Ninja").Count("enter", "Ground"), 1);
    EXPECT_EQ(Log("Feet").Count("enter", "Ground"), 1);
    // The ground is told the name of the collider's object, not that of the body's object.
    EXPECT_EQ(Log("Ground").Count("enter", "Feet"), 1);
    EXPECT_EQ(Obj("Feet")->GetComponent<Collider2D>()->attachedRigidbody(), &Body("Ninja"));
    // The circle of radius 0.25 half a unit below the body's origin rests on y = 0.5.
    EXPECT_NEAR(Pos("Ninja").y, 0.5f + 0.25f + 0.5f, 0.03f);
    EXPECT_NEAR(Pos("Feet").y, 0.75f, 0.03f);
}

TEST_F(PhysicsFixture, StompedCreatureGetsANormalPointingDown) {
    Objects(Box("Ninja", {0, 3}, {0.8f, 0.8f}, "{}") + ", " +
            Box("Creature", {0, 0}, {1, 1}, "\"gravityScale\": 0"));
    // The gap is 3 - 0.4 - 0.5 = 2.1 units, which the fall covers in about 33 of these 40 steps.
    Ticks(40);
    const auto* e = Log("Creature").Last("enter");
    ASSERT_NE(e, nullptr);
    ASSERT_FALSE(e->points.empty());
    // The ninja is above, so the creature's normal points down and the ninja's points up.
    EXPECT_LT(e->points[0].normal.y, -0.35f);
    EXPECT_GT(Log("Ninja").Last("enter")->points[0].normal.y, 0.35f);
}

}  // namespace
}  // namespace kv::test
