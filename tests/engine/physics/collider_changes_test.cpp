// The physics looks only at colliders that changed since the last step: a
// written field, a layer change, or a move of the collider's object or of
// any object above it. Each of those must still reach Box2D at the next step.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/contact_log.h"
#include "engine/scene/field_codec.h"

namespace kv::test {
namespace {

// A static box two levels below a root, and a second root to move it under.
const char* kNested = R"({"name": "Root", "position": [0, 0], "components": [], "children": [
        {"name": "Mid", "position": [0, 0], "components": [], "children": [
            {"name": "Leaf", "position": [0, 0], "components": [{"type": "BoxCollider2D"}]}]}]},
    {"name": "Other", "position": [20, 0], "components": []})";

Transform& T(const char* name) {
    return Scene::FindIncludingInactive(name)->transform();
}

struct MoveCase {
    const char* name;
    std::function<void()> change;
    Vec2 nowAt;  // where the unit box is after the change
};

class NestedColliderMoves : public PhysicsFixture,
                            public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NestedColliderMoves, ReachTheShapeAtTheNextStep) {
    Objects(kNested);
    Ticks(2);
    ASSERT_TRUE(Physics2D::OverlapPoint({0, 0}));
    GetParam().change();
    Ticks(1);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint(GetParam().nowAt));
    // And it stays there (nothing snaps it back on later steps).
    Ticks(3);
    EXPECT_TRUE(Physics2D::OverlapPoint(GetParam().nowAt));
}

INSTANTIATE_TEST_SUITE_P(Changes, NestedColliderMoves,
                         ::testing::Values(MoveCase{"RootMoved",
                                                    [] {
                                                        T("Root").SetPosition({0, 7, 0});
                                                    },
                                                    {0, 7}},
                                           MoveCase{"MiddleTurned",
                                                    [] {
                                                        T("Leaf").SetLocalPosition({3, 0, 0});
                                                        Physics2D::SyncTransforms();
                                                        T("Mid").SetLocalEulerAngles({0, 0, 90});
                                                    },
                                                    {0, 3}},
                                           MoveCase{"ReparentedThenNewParentMoved",
                                                    [] {
                                                        T("Leaf").SetParent(&T("Other"), false);
                                                        Physics2D::SyncTransforms();
                                                        T("Other").SetPosition({20, 5, 0});
                                                    },
                                                    {20, 5}},
                                           MoveCase{"MiddleReparentedThenOldRootMoved",
                                                    [] {
                                                        T("Mid").SetParent(&T("Other"), true);
                                                        Physics2D::SyncTransforms();
                                                        // The old root no longer carries it; the
                                                        // new one does.
                                                        T("Root").SetPosition({0, -9, 0});
                                                        T("Other").SetPosition({25, 0, 0});
                                                    },
                                                    {5, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FieldCase {
    const char* name;
    std::function<void(BoxCollider2D&)> write;
    Vec2 inside, outside;  // after the write
};

class ColliderFieldWrites : public PhysicsFixture,
                            public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ColliderFieldWrites, ThroughSettersOrDataReachTheNextStep) {
    Objects(Box("Crate", {0, 0}, {1, 1}));
    Ticks(3);
    auto* box = Obj("Crate")->GetComponent<BoxCollider2D>();
    GetParam().write(*box);
    Ticks(1);
    EXPECT_TRUE(Physics2D::OverlapPoint(GetParam().inside));
    EXPECT_FALSE(Physics2D::OverlapPoint(GetParam().outside));
}

// As the scene loader and a runner's `set` write it: in place, by field name.
void WriteByName(BoxCollider2D& box, const char* field, const char* json) {
    const FieldInfo* f = box.classInfo().FindField(field);
    ASSERT_NE(f, nullptr);
    FieldReader reader;
    reader.Read(*f, box, nlohmann::json::parse(json), {"test", "Crate", "BoxCollider2D", field},
                nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ColliderFieldWrites,
    ::testing::Values(FieldCase{"SizeBySetter",
                                [](BoxCollider2D& b) {
                                    b.SetSize({5, 1});
                                },
                                {2.2f, 0},
                                {0, 0.8f}},
                      FieldCase{"OffsetBySetter",
                                [](BoxCollider2D& b) {
                                    b.SetOffset({0, 4});
                                },
                                {0, 4},
                                {0, 0}},
                      FieldCase{"SizeByName",
                                [](BoxCollider2D& b) { WriteByName(b, "size", "[1, 6]"); },
                                {0, 2.8f},
                                {0.8f, 0}},
                      FieldCase{"OffsetByName",
                                [](BoxCollider2D& b) { WriteByName(b, "offset", "[-3, 0]"); },
                                {-3, 0},
                                {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, AMovedObjectDestroyedInTheSameFrameLeavesNothingBehind) {
    // Its change is listed for the next step; the list must not outlive it.
    Objects(R"({"name": "Gone", "components": [], "children": [
                   {"name": "Part", "components": [{"type": "BoxCollider2D"}]}]},
               {"name": "Kept", "position": [5, 0], "components": [{"type": "BoxCollider2D"}]})");
    Ticks(1);
    Obj("Gone")->transform().SetPosition({0, 3, 0});
    Obj("Kept")->transform().SetPosition({5, 3, 0});
    Scene::Destroy(Obj("Gone"));
    Ticks(2);
    EXPECT_EQ(Obj("Gone"), nullptr);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 3}));
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 3}));
}

}  // namespace
}  // namespace kv::test
