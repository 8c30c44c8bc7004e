// Broken trap settings: each is reported once with the object's name and the
// trap stays harmless and still; nothing moves to a non-finite place.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/animation.h"
#include "platform/physics.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// One row of the table: the object text is pasted into the scene's JSON, so it must be a complete
// object and must be named T.
struct BadTrap {
    const char* name;
    const char* object;  // one object description named "T"
};

/// Scenes written by the test over the game's own templates and animations.
class TrapDataWorld : public WorldFixture {
protected:
    // The base fixture's directory receives links to the real data folders, so the scenes are the
    // test's own while templates, controllers and physics settings are those the game uses.
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* sub : {"templates", "anim", "physics"})
            std::filesystem::create_directory_symlink(
                std::filesystem::path(KV_SOURCE_DATA_DIR) / sub, dir.path() / sub);
    }
};

// Joins the linked data directory with the table parameter; gtest needs WithParamInterface here
// because the fixture already has a base class.
class BadTrapData : public TrapDataWorld, public ::testing::WithParamInterface<BadTrap> {};

// One body serves each kind of broken trap. The scene gets a hero at the origin with a box from
// the ground up to 1.5, so a trap placed there has somebody to react to.
TEST_P(BadTrapData, IsReportedOnceAndStaysStill) {
    LogCapture log;
    Load("a", std::string(R"({"objects": [
        {"name": "Hero", "tag": "Player", "position": [0, 0.75],
         "components": [{"type": "BoxCollider2D", "size": [0.7, 1.5]}]},
        )") + GetParam().object +
                  "]}");
    // The search includes inactive objects, as a trap that switches itself off still counts as
    // present.
    GameObject* trap = Scene::FindIncludingInactive("T");
    ASSERT_NE(trap, nullptr);
    const Vec3 start = trap->transform().position();
    // Six seconds at 50 ticks a second, long enough for the delays and hold times in the table to
    // run out. A trap that reported on each tick would show up here as hundreds of lines.
    Ticks(300);
    int reports = 0;
    // Looks for the name with its quotation marks, so an ordinary word containing a T is not
    // counted. The log level does not matter.
    for (auto& [level, line] : log.lines) reports += line.find("\"T\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
    // The trap is looked up afresh before the old pointer is read again; had the trap been
    // removed, that pointer would no longer be valid.
    ASSERT_NE(Scene::FindIncludingInactive("T"), nullptr) << "still there";
    const Vec3 p = trap->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // Exact equality is meant: a trap that never moves keeps its position bit for bit, and even a
    // slow drift fails.
    EXPECT_EQ(p, start);
}

// Rows with a template override a setting of a working trap, while the handwritten ones leave out
// a part or a reference. In the first row the child End has no position of its own, so the
// platform's far end falls on its start and gives no direction to travel.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTrapData,
    ::testing::Values(
        BadTrap{"PlatformFarEndIsItsStart", R"({"name": "T", "position": [3, 2],
            "components": [{"type": "MovingPlatform", "speed": 2, "MovePosition": "T/End"}],
            "children": [{"name": "End"}]})"},
        BadTrap{"PlatformWithoutFarEnd", R"({"name": "T", "position": [3, 2],
            "components": [{"type": "MovingPlatform", "speed": 2}]})"},
        BadTrap{"SinkingGroundWithoutEnd", R"({"name": "T", "position": [0, -1],
            "components": [{"type": "BoxCollider2D", "size": [4, 0.5]},
                           {"type": "DatTut", "speed": 2, "TimeToFall": 0}]})"},
        BadTrap{
            "BearTrapNegativeHold",
            R"({"template": "TrapBayGau", "name": "T", "set": {"TrapBayGau": {"timeHold": -1}}})"},
        BadTrap{"BearTrapWithoutAnimator", R"({"name": "T", "components": [
            {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
            {"type": "TrapBayGau", "timeHold": 3}]})"},
        BadTrap{"CageWithoutCage", R"({"name": "T", "components": [
            {"type": "Animator", "controller": "trap_poison_stream"},
            {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
            {"type": "TrapLong", "timeHold": 3}]})"},
        BadTrap{"MachineNegativeDelay", R"({"template": "TrapMay", "name": "T", "position": [0, 6],
            "set": {"TrapMay": {"delay": -2}}})"},
        BadTrap{"MachineWithoutStartPoint", R"({"name": "T", "position": [0, 6], "components": [
            {"type": "Animator", "controller": "trap_poison_stream"}, {"type": "TrapMay", "delay": 0}]})"},
        BadTrap{"BoltWithoutTarget", R"({"name": "T", "components": [
            {"type": "Animator", "controller": "trap_poison_stream"},
            {"type": "TrapSet", "tiaSet": "T/From"}], "children": [{"name": "From"}]})"},
        BadTrap{"SpoutsWithoutTemplate",
                R"({"template": "Trap6", "name": "T", "set": {"Trap6": {"TiaLua": ""}}})"},
        BadTrap{"SpoutsWithOneMarker",
                R"({"template": "Trap6", "name": "T", "set": {"Trap6": {"vec3": ["T/SpoutL"]}}})"},
        BadTrap{"JetWithoutMarker", R"({"name": "T", "components": [
            {"type": "Animator", "controller": "trap_poison_stream"}, {"type": "ParticleSystem"},
            {"type": "Trap7", "TiaLua": "T:ParticleSystem"}]})"},
        BadTrap{"SpikesWithoutMarker", R"({"name": "T", "components": [
            {"type": "Animator", "controller": "trap_poison_stream"},
            {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}, {"type": "Trap1"}]})"},
        BadTrap{"SprayerWithoutTime", R"({"template": "CotPhunDocSole", "name": "T",
            "set": {"CotPhunDocSole": {"phunTime": 0}}})"},
        BadTrap{"PillarWithoutNozzle", R"({"name": "T", "components": [
            {"type": "CotPhunDoc", "DocRoi": "T/Stream"}], "children": [{"name": "Stream"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrapDataWorld, BrokenBearTrapNeverCatches) {
    // A hero standing in a bear trap with a negative hold is neither held nor hurt.
    LogCapture log;
    // The scene has no ground, so gravity is switched off to keep the hero inside the jaws at 0.3.
    // He has a body and a collider, so a live trigger would notice him.
    Load("a", R"({"objects": [
        {"template": "TrapBayGau", "name": "T", "set": {"TrapBayGau": {"timeHold": -1}}},
        {"name": "Hero", "tag": "Player", "position": [0, 0.3],
         "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.7, 0.6]}]}]})");
    Ticks(20);
    GameObject* t = Scene::FindIncludingInactive("T");
    ASSERT_NE(t, nullptr);
    // With its collider off the trap gets no more contacts, and the Open state shows that the jaws
    // never started to close.
    EXPECT_FALSE(t->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(t->GetComponent<Animator>()->currentState(), "Open");
}

}  // namespace
}  // namespace kv::test
