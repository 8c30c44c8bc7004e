/*
 * Drops a stub player into small physics worlds and checks what checkpoints, a boss arena trigger
 * and kill zones do on contact. Each test builds its scene from JSON, lets Ticks run the physics,
 * then reads the messages that reached PlayerStub or the state of the scene's objects. MovePlayer
 * teleports the body, which is how a test leaves an area and enters it again.
 */
#include <gtest/gtest.h>

#include "game/level/checkpoint.h"
#include "game/level/kill_zone.h"
#include "game/level/triggers_fixture.h"
#include "platform/animation.h"
#include "platform/sprite.h"

namespace kv::test {
namespace {

class CheckpointTrigger : public TriggerWorld {
protected:
    // The templates must be in the test's data folder before a scene that names them is loaded.
    void SetUp() override {
        TriggerWorld::SetUp();
        Ship("templates/checkpoint.json");
        Ship("templates/killzone.json");
        Ship("anim/checkpoint.json");
    }
    // A floor at y = 0 with two checkpoints on it and the stub player above
    // the first one.
    void LoadCourse(const std::string& playerTag = "Player") {
        Load("a", R"({"objects": [
            {"name": "Floor", "position": [0, -0.5], "components": [{"type": "BoxCollider2D", "size": [40, 1]}]},
            {"template": "checkpoint", "name": "CP1", "position": [2, 0]},
            {"template": "checkpoint", "name": "CP2", "position": [10, 0]},
            )" + StubPlayer(2, 3, playerTag) +
                      "]}");
    }
};

TEST_F(CheckpointTrigger, SetsTheRespawnPointOnceAndRaisesTheFlagOnce) {
    LoadCourse();
    Ticks(60);  // falls through CP1's area and lands on the floor inside it
    ASSERT_EQ(player()->checkpoints.size(), 1u);
    // The reported point is the checkpoint's own position, not the spot where the player touched
    // it.
    EXPECT_EQ(player()->checkpoints[0], (Vec3{2, 0, 0}));
    auto* anim = Scene::Find("CP1")->GetComponent<Animator>();
    EXPECT_TRUE(anim->IsInState("On"));

    // Leave and come back: nothing more is reported.
    MovePlayer({6, 1});
    Ticks(10);
    MovePlayer({2, 1});
    Ticks(10);
    EXPECT_EQ(player()->checkpoints.size(), 1u);
    // action stays set after the first contact and marks the checkpoint as used.
    EXPECT_TRUE(Scene::Find("CP1")->GetComponent<Checkpoint>()->action);

    // The next checkpoint moves the respawn point on.
    MovePlayer({10, 1});
    Ticks(10);
    ASSERT_EQ(player()->checkpoints.size(), 2u);
    EXPECT_EQ(player()->checkpoints[1], (Vec3{10, 0, 0}));
    // The used checkpoint has its collider switched off, so it cannot report another contact.
    EXPECT_FALSE(Scene::Find("CP2")->GetComponent<BoxCollider2D>()->enabled());
}

// The stub still has its handlers under the Enemy tag, so a checkpoint that skipped the tag test
// would show up as a recorded message.
TEST_F(CheckpointTrigger, IgnoresAnythingButThePlayer) {
    LoadCourse("Enemy");
    Ticks(60);
    EXPECT_TRUE(player()->checkpoints.empty());
    EXPECT_FALSE(Scene::Find("CP1")->GetComponent<Checkpoint>()->action);
    EXPECT_TRUE(Scene::Find("CP1")->GetComponent<Animator>()->IsInState("Off"));
}

// The gate area spans x -1 to 1 and y -2 to 2, so the player at (0, 1) starts inside it and two
// ticks are enough. Arena and Bar start inactive, hence the lookups that include inactive objects.
TEST_F(CheckpointTrigger, BossArenaShowsFloorAndHealthBarOnce) {
    Load("a", R"({"objects": [
        {"name": "Arena", "active": false}, {"name": "Bar", "active": false},
        {"name": "Gate", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 4]},
            {"type": "CheckPointBoss", "bossPlatform": "Arena", "mauBoss": "Bar"}]},
        )" + StubPlayer(0, 1) +
                  "]}");
    Ticks(2);
    EXPECT_TRUE(Scene::FindIncludingInactive("Arena")->activeSelf());
    EXPECT_TRUE(Scene::FindIncludingInactive("Bar")->activeSelf());
    // Hidden again by the fight, the arena is not brought back by a second visit.
    Scene::FindIncludingInactive("Bar")->SetActive(false);
    MovePlayer({5, 1});
    Ticks(5);
    MovePlayer({0, 1});
    Ticks(5);
    EXPECT_FALSE(Scene::FindIncludingInactive("Bar")->activeSelf());
}

// The pit is a solid box with its top at y = 0, not a trigger area, so the player lands on it.
// Unlike a checkpoint it does not wear out: a second landing kills again.
TEST_F(CheckpointTrigger, KillZoneKillsOnEveryLandingAndHidesItsVisual) {
    Load("a", R"({"objects": [
        {"name": "Pit", "position": [0, -0.5], "components": [
            {"type": "BoxCollider2D", "size": [10, 1]}, {"type": "SpriteRenderer", "sprite": "truc_wall"},
            {"type": "KillZone", "MyMeshrenderer": "Pit"}]},
        )" + StubPlayer(0, 2) +
                  "]}");
    Ticks(60);
    // The player goes on resting on the pit after landing, yet the count is 1: the kill comes with
    // the start of a contact, not with each tick of it.
    EXPECT_EQ(player()->kills, 1);
    EXPECT_FALSE(Scene::Find("Pit")->GetComponent<SpriteRenderer>()->enabled());
    MovePlayer({0, 3});
    Ticks(60);
    EXPECT_EQ(player()->kills, 2);
}

TEST_F(CheckpointTrigger, KillZoneSparesOthers) {
    Load("a", R"({"objects": [
        {"template": "killzone", "name": "Pit", "position": [0, -0.5]},
        )" + StubPlayer(0, 2, "Enemy") +
                  "]}");
    Ticks(60);
    EXPECT_EQ(player()->kills, 0);
}

}  // namespace
}  // namespace kv::test
