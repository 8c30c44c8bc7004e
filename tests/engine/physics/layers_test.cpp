/*
 * Each test writes or leaves out the physics files in its data folder, loads a scene, and then
 * asks which layers exist and which pairs collide. The project file sets the starting matrix, a
 * scene's own block changes it for that scene, and calls at run time change it further. Most tests
 * drop a ninja onto an enemy and tell the outcome from enters, exits and height. The last table
 * feeds in broken data and expects a DataError that names the culprit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/physics/contact_log.h"
#include "engine/scene/data_error.h"
#include "support/case_name.h"

namespace kv::test {
namespace {

// Layers are keyed by number written as text. A pair may use names or numbers, and [17, 17] keeps
// a layer from colliding with itself.
const char* kLayers =
    R"({"layers": {"8": "Player", "9": "Ground", "10": "Enemy", "17": "PlayerDisguised"},
                         "ignore": [["PlayerDisguised", "Enemy"], [17, 17]]})";

class Layers : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Written before the test body loads its scene, so the load finds it.
        dir.Write("physics/layers.json", kLayers);
    }
};

TEST_F(Layers, NamesAndMasksComeFromTheProjectFile) {
    Objects("");
    EXPECT_EQ(Physics2D::NameToLayer("Player"), 8);
    EXPECT_EQ(Physics2D::LayerToName(17), "PlayerDisguised");
    // This name is not in the test's file: built-in names stay alongside the project's own.
    EXPECT_EQ(Physics2D::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Physics2D::NameToLayer("Nope"), -1);
    EXPECT_EQ(Physics2D::GetMask({"Player", "Ground"}), (1 << 8) | (1 << 9));
    LogCapture logs;
    // An unknown name is logged and adds no bit, while the known ones still count.
    EXPECT_EQ(Physics2D::GetMask({"Ground", "Nope"}), 1 << 9);
    EXPECT_TRUE(logs.Contains("'Nope'"));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(17, 10));
    // A pair is ignored in both orders, though the file lists only one.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 17));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 10));
}

std::string Enemy() {
    return R"({"name": "Enemy", "layer": 10, "position": [0, 0], "components": [
                {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "ContactLog"}]})";
}
std::string Ninja(int layer, float y) {
    return R"({"name": "Ninja", "layer": )" + std::to_string(layer) + R"(, "position": [0, )" +
           std::to_string(y) +
           R"(], "components": [{"type": "BoxCollider2D", "size": [0.8, 0.8]}, {"type": "Rigidbody2D"},
                                {"type": "ContactLog"}]})";
}

TEST_F(Layers, MatrixKeepsIgnoredLayersApart) {
    Objects(Ninja(17, 2) + ", " + Enemy());
    Ticks(60);
    EXPECT_EQ(Log("Ninja").Count("enter"), 0);
    // Unhindered, 60 steps drop it about 7 units; resting on the enemy it would stay at y = 0.9.
    EXPECT_LT(Pos("Ninja").y, -1);
}

TEST_F(Layers, LayerChangeAtRunTimeTakesEffectNextStep) {
    Objects(Ninja(8, 1.2f) + ", " + Enemy());
    // The fall is only 0.3 units (1.2 down to 0.5 + 0.4), so the ninja has landed well before step
    // 30.
    Ticks(30);
    ASSERT_EQ(Log("Ninja").Count("enter", "Enemy"), 1);
    Obj("Ninja")->SetLayer(17);  // the disguise
    Ticks(1);
    EXPECT_EQ(Log("Ninja").Count("exit", "Enemy"), 1);
    EXPECT_EQ(Log("Enemy").Count("exit", "Ninja"), 1);
    Ticks(30);
    EXPECT_LT(Pos("Ninja").y, 0);  // sank through the enemy
    // And queries follow the new layer too.
    EXPECT_FALSE(Physics2D::Raycast({-5, Pos("Ninja").y}, {1, 0}, 10, 1 << 8));
    // Same ray, other mask. The enemy is on layer 10, which neither mask includes, so only the
    // ninja can answer.
    EXPECT_TRUE(Physics2D::Raycast({-5, Pos("Ninja").y}, {1, 0}, 10, 1 << 17));
}

TEST_F(Layers, IgnoreLayerCollisionAtRunTime) {
    Objects(Ninja(8, 1.2f) + ", " + Enemy());
    Ticks(30);
    Physics2D::IgnoreLayerCollision(8, 10);
    Ticks(1);
    EXPECT_EQ(Log("Ninja").Count("exit", "Enemy"), 1);
    // Passing false lifts the rule again.
    Physics2D::IgnoreLayerCollision(8, 10, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 10));
}

TEST_F(Layers, SceneBlockOverridesTheMatrixForThatScene) {
    // The block's "collide" list turns back on a pair that the project file ignores.
    Objects(Ninja(17, 2) + ", " + Enemy(), R"({"collide": [["PlayerDisguised", "Enemy"]]})");
    Ticks(60);
    EXPECT_EQ(Log("Ninja").Count("enter", "Enemy"), 1);
    // The next scene starts from the project file again.
    Load("b", R"({"objects": []})");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(17, 10));
}

TEST_F(Layers, IgnoreCollisionBetweenTwoColliders) {
    Objects(Ninja(8, 1.2f) + ", " + Enemy());
    // Set before the first step, so no contact ever begins; the layers 8 and 10 themselves still
    // collide.
    Physics2D::IgnoreCollision(Obj("Ninja")->GetComponent<Collider2D>(),
                               Obj("Enemy")->GetComponent<Collider2D>());
    Ticks(40);
    EXPECT_EQ(Log("Ninja").Count("enter"), 0);
}

// Uses the plain fixture, so the files copied here are the real ones and not the small test table.
TEST_F(PhysicsFixture, ShippedProjectFilesLoad) {
    for (const char* f : {"physics/layers.json", "physics/world.json"}) {
        std::ifstream in(std::string(KV_SOURCE_DATA_DIR) + "/" + f);
        ASSERT_TRUE(in) << f;
        std::stringstream text;
        text << in.rdbuf();
        dir.Write(f, text.str());
    }
    Objects("");
    EXPECT_EQ(Physics2D::NameToLayer("Player"), 8);
    EXPECT_EQ(Physics2D::NameToLayer("PlayerDisguised"), 17);
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
    EXPECT_FALSE(Physics2D::queriesStartInColliders());
}

// Each case breaks one source: either the project file or the scene's block.
struct BadPhysics {
    const char* what;
    const char* layersFile;  // null: none
    const char* block;       // the scene's physics block, or null
    const char* mentions;
};

class BadPhysicsData : public PhysicsFixture, public ::testing::WithParamInterface<BadPhysics> {};

TEST_P(BadPhysicsData, IsRefusedWithWhereAndWhat) {
    const BadPhysics& c = GetParam();
    if (c.layersFile) dir.Write("physics/layers.json", c.layersFile);
    try {
        Objects("", c.block ? c.block : "");
        // FAIL returns from the test without throwing, so it does not reach the catch. An
        // exception of another type would also fail the test.
        FAIL() << "accepted " << c.what;
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
}

// The first four cases break the project file, the rest the scene's block. Wrong types are
// refused, not converted: 1 is no boolean and 9.81 is no vector. The descriptions contain spaces,
// which gtest does not allow in names, so they go through CaseName.
INSTANTIATE_TEST_SUITE_P(
    Table, BadPhysicsData,
    ::testing::Values(
        BadPhysics{"broken file", "{", nullptr, "layers.json"},
        BadPhysics{"layer out of range", R"({"layers": {"32": "X"}})", nullptr, "'32'"},
        BadPhysics{"unknown key", R"({"layer": {}})", nullptr, "'layer'"},
        BadPhysics{"unknown layer in pair", R"({"ignore": [["Ghost", 1]]})", nullptr, "Ghost"},
        BadPhysics{"gravity shape", nullptr, R"({"gravity": 9.81})", "'gravity'"},
        BadPhysics{"iterations", nullptr, R"({"velocityIterations": 0})", "'velocityIterations'"},
        BadPhysics{"unknown setting", nullptr, R"({"gravityy": [0, 1]})", "'gravityy'"},
        BadPhysics{"setting type", nullptr, R"({"queriesHitTriggers": 1})",
                   "'queriesHitTriggers'"}),
    [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
}  // namespace kv::test
