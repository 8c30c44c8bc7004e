// Ray tests see a capsule's whole rounded outline, not only its core: a
// lightning line at ankle height and a ray brushing its side both hit it.
#include <gtest/gtest.h>

#include "engine/physics/contact_log.h"

namespace kv::test {
namespace {

const char* kCapsule = R"(
  {"name": "Cap", "position": [0, 0.75], "components": [{"type": "CapsuleCollider2D", "size": [0.7, 1.5]}]}
)";

struct CapsuleRay {
    const char* name;
    Vec2 from, to;
    bool hits;
    Vec2 point;  // where the surface is met
};

class CapsuleRays : public PhysicsFixture, public ::testing::WithParamInterface<CapsuleRay> {};

TEST_P(CapsuleRays, MeetTheRoundedSurface) {
    Objects(kCapsule);
    const CapsuleRay& c = GetParam();
    RaycastHit2D hit = Physics2D::Linecast(c.from, c.to, Physics2D::kAllLayers);
    ASSERT_EQ(static_cast<bool>(hit), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.point.x, c.point.x, 0.02f);
    EXPECT_NEAR(hit.point.y, c.point.y, 0.02f);
    EXPECT_NEAR(hit.normal.Length(), 1, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CapsuleRays,
    ::testing::Values(
        // Across the lower cap, 0.2 above the bottom: half-width sqrt(.35^2 - .15^2).
        CapsuleRay{"AnkleLine", {-2, 0.2f}, {2, 0.2f}, true, {-0.3162f, 0.2f}},
        CapsuleRay{"SideOfTheStraightPart", {-2, 0.75f}, {2, 0.75f}, true, {-0.35f, 0.75f}},
        CapsuleRay{"DownOntoTheTopOffCentre", {0.3f, 5}, {0.3f, -5}, true, {0.3f, 1.3303f}},
        CapsuleRay{"PastTheSide", {0.36f, 5}, {0.36f, -5}, false, {}},
        CapsuleRay{"BelowTheBottom", {-2, -0.01f}, {2, -0.01f}, false, {}},
        // A ray starting inside reports nothing, like every other shape.
        CapsuleRay{"FromInside", {0, 0.75f}, {2, 0.75f}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
