/*
 * Casts rays, segments, circles and points through Physics2D at small JSON scenes and checks which
 * collider is found, where, and in what order. The same row of posts serves nearly all the tests,
 * so the expected numbers follow from the positions and sizes in kPosts. Objects() has to load a
 * scene before the first query, because the queries take no scene argument and read shared physics
 * state. That state also holds the query settings and the last synced collider poses, which some
 * tests change midway.
 */
#include <gtest/gtest.h>

#include "engine/physics/contact_log.h"

namespace kv::test {
namespace {

// Three posts along +x on layers 9, 10 and 11, and a trigger on layer 12.
const char* kPosts = R"(
  {"name": "P9", "layer": 9, "position": [2, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4]}]},
  {"name": "P10", "layer": 10, "position": [4, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4]}]},
  {"name": "P11", "layer": 11, "position": [6, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}]},
  {"name": "Zone", "layer": 12, "position": [8, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4], "isTrigger": true}]},
  {"name": "Hidden", "layer": 2, "position": [1, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 4]}]}
)";

// One row of the mask table: the layer bits to cast against, the name of the first object expected
// and the distance to its near face.
struct RayCase {
    const char* name;
    int mask;
    const char* expected;  // "" for no hit
    float distance;
};

class RayMasks : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {};

// The ray starts at the origin and runs along +x, so the hit point's x equals the distance and the
// struck face looks back along -x. A row with an empty expected name ends early, since there is no
// hit to measure.
TEST_P(RayMasks, FirstHitRespectsTheMask) {
    Objects(kPosts);
    const RayCase& c = GetParam();
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20, c.mask);
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit) << (hit ? hit.gameObject()->name() : "");
        return;
    }
    // Must stop the test on a miss, because the next line dereferences the hit's object.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    EXPECT_NEAR(hit.point.x, c.distance, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
}

// Each distance is the collider's centre minus its half width: P9 gives 2 - 0.5 = 1.5, Hidden
// gives 1 - 0.25 = 0.75, and the circle P11 gives 6 - 0.5 = 5.5. Hidden sits on layer 2, which the
// default mask leaves out, so it wins only when all layers are cast against. A bit for a layer
// that no object uses gives no hit.
INSTANTIATE_TEST_SUITE_P(Table, RayMasks,
                         ::testing::Values(RayCase{"DefaultSkipsIgnoreRaycast",
                                                   Physics2D::kDefaultRaycastLayers, "P9", 1.5f},
                                           RayCase{"AllLayers", Physics2D::kAllLayers, "Hidden",
                                                   0.75f},
                                           RayCase{"SkipFirst", (1 << 10) | (1 << 11), "P10", 3.5f},
                                           RayCase{"OnlyCircle", 1 << 11, "P11", 5.5f},
                                           RayCase{"TriggerSeen", 1 << 12, "Zone", 7.5f},
                                           RayCase{"NothingOnMask", 1 << 20, "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, RayStopsAtItsLength) {
    Objects(kPosts);
    // P9's near face is at x = 1.5, so a length of 1.4 falls short and 1.6 reaches it.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f, 1 << 9));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 1.6f, 1 << 9));
    // The direction need not be a unit vector; the length is in world units.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {10, 0}, 1.6f, 1 << 9));
    // No collider lies at negative x, so casting backwards misses even with every layer in the
    // mask.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 20, Physics2D::kAllLayers));
    // A zero direction counts as a miss.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20, Physics2D::kAllLayers));
}

TEST_F(PhysicsFixture, RaycastAllListsHitsNearestFirst) {
    Objects(kPosts);
    // Hidden is nearer than P9 but absent from the list because of its layer. The trigger Zone is
    // listed, as triggers are hit unless a setting turns them off.
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 20, Physics2D::kDefaultRaycastLayers);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"P9", "P10", "P11", "Zone"}));
    // Strictly increasing distances also rule out the same collider being listed twice.
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
}

TEST_F(PhysicsFixture, RayStartingInsideAColliderDoesNotHitItUnlessAskedTo) {
    Objects(kPosts);
    // The origin is the centre of P9, so the first collider entered from outside is P10.
    RaycastHit2D hit = Physics2D::Raycast({2, 0}, {1, 0}, 20, Physics2D::kDefaultRaycastLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "P10");
    // With this setting on, the collider around the origin is itself the hit. There is no surface
    // crossing to measure, so the distance is 0 and the normal is the reverse of the ray
    // direction.
    Physics2D::SetQueriesStartInColliders(true);
    hit = Physics2D::Raycast({2, 0}, {1, 0}, 20, Physics2D::kDefaultRaycastLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "P9");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
}

TEST_F(PhysicsFixture, QueriesCanSkipTriggersBySceneSetting) {
    // The second argument supplies scene settings, which are in force from the first query on.
    Objects(kPosts, R"({"queriesHitTriggers": false})");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 20, 1 << 12));
    // The circle lies wholly inside Zone and touches nothing else, so a null result shows that
    // overlaps obey the trigger setting as raycasts do.
    EXPECT_EQ(Physics2D::OverlapCircle({8, 0}, 0.2f, Physics2D::kAllLayers), nullptr);
    // The setter overrides the value the scene was loaded with, and the next query already follows
    // it.
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 20, 1 << 12));
}

TEST_F(PhysicsFixture, LinecastFindsTheFirstColliderBetweenTwoPoints) {
    Objects(kPosts);
    // Going from x = 9 towards 0, the segment meets Zone's right face at 8 + 0.5 = 8.5, so the
    // normal points along +x.
    RaycastHit2D hit = Physics2D::Linecast({9, 0}, {0, 0}, Physics2D::kDefaultRaycastLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "Zone");  // coming from the right
    EXPECT_NEAR(hit.normal.x, 1, 1e-4f);
    EXPECT_NEAR(hit.point.x, 8.5f, 0.02f);
    hit = Physics2D::Linecast({0, 0}, {3, 0}, 1 << 10);
    EXPECT_FALSE(hit);  // the segment ends before the post on layer 10
    hit = Physics2D::Linecast({0, 0}, {3, 0}, 1 << 9);
    ASSERT_TRUE(hit);
    // The fraction is the share of the segment covered before the hit: 1.5 of 3 units, or 0.5.
    EXPECT_NEAR(hit.fraction, 1.5f / 3, 0.01f);
}

// Both boxes have the same position and size, so distance cannot decide between them. Casting
// three times checks that the tie is broken the same way on each call.
TEST_F(PhysicsFixture, EqualDistancesGoToTheEarlierCollider) {
    Objects(R"({"name": "First", "position": [3, 0], "components": [{"type": "BoxCollider2D"}]},
               {"name": "Second", "position": [3, 0], "components": [{"type": "BoxCollider2D"}]})");
    for (int i = 0; i < 3; ++i) {
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.gameObject()->name(), "First");
    }
}

TEST_F(PhysicsFixture, OverlapCircleAllFindsEachTouchedColliderOnceInCreationOrder) {
    // The cup's points are relative to its position, so its floor spans y = 10 to 11 and its walls
    // rise to y = 13 at x from -2 to -1 and from 1 to 2.
    Objects(std::string(kPosts) + R"(,
      {"name": "Cup", "layer": 9, "position": [0, 10], "components": [{"type": "PolygonCollider2D",
        "points": [[-2, 0], [2, 0], [2, 3], [1, 3], [1, 1], [-1, 1], [-1, 3], [-2, 3]]}]})");
    auto names = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->gameObject()->name());
        return n;
    };
    // The circle covers x = 3.4 to 6.6, which reaches P10 (up to 4.5) and P11 (from 5.5) but
    // neither P9, ending at 2.5, nor Zone, starting at 7.5.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({5, 0}, 1.6f, Physics2D::kDefaultRaycastLayers)),
              (std::vector<std::string>{"P10", "P11"}));
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({5, 0}, 1.6f, 1 << 11)),
              (std::vector<std::string>{"P11"}));
    // A radius of 0.4 covers 4.6 to 5.4 and fits in the gap between P10 and P11.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({5, 0}, 0.4f, Physics2D::kAllLayers).empty());
    // The cup is concave: its inside is empty, its floor and walls are not.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 12}, 0.5f, Physics2D::kAllLayers).empty());
    // The circle's lowest point is 11.5 - 0.6 = 10.9, just under the floor's top at y = 11.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 11.5f}, 0.6f, Physics2D::kAllLayers)),
              (std::vector<std::string>{"Cup"}));
    // This circle touches the floor and both walls, yet the cup is listed once.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 11}, 1.8f, Physics2D::kAllLayers)),
              (std::vector<std::string>{"Cup"}));
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 12}, Physics2D::kAllLayers)->gameObject()->name(),
              "Cup");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 12}, Physics2D::kAllLayers), nullptr);
}

TEST_F(PhysicsFixture, QueriesSeeMovesAfterTheStepOrASync) {
    Objects(kPosts);
    // Setting a transform does not move the collider that queries see. That happens at
    // SyncTransforms() or at the next physics step, and the two halves of this test cover one
    // each.
    Obj("P9")->transform().SetPosition({2, 10, 0});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name(), "P9");  // not synced yet
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name(), "P10");
    Obj("P10")->transform().SetPosition({4, 10, 0});
    Ticks(1);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name(), "P11");
}

TEST_F(PhysicsFixture, DisabledCollidersAreNotQueried) {
    Objects(kPosts);
    // Unlike a move, disabling a collider or deactivating its object shows in the very next query,
    // with no step or sync between. Enabling P9 again brings it back just as directly.
    Obj("P9")->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name(), "P10");
    Obj("P10")->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name(), "P11");
    Obj("P9")->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).gameObject()->name(), "P9");
}

TEST_F(PhysicsFixture, BadQueryInputIsReportedNotCast) {
    Objects(kPosts);
    // Has to exist before the bad calls so that it catches their errors: one for the NaN origin
    // and one for the infinite radius.
    LogCapture logs;
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
    EXPECT_TRUE(
        Physics2D::OverlapCircleAll({0, 0}, std::numeric_limits<float>::infinity()).empty());
    EXPECT_EQ(logs.Errors(), 2);
}

}  // namespace
}  // namespace kv::test
