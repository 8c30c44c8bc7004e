// A scene load takes every object of the scene it replaces, also one that the
// unload itself moves out of its hierarchy: the ninja standing on the ground
// rides the platform follower, and leaves it when the ground goes.
#include <gtest/gtest.h>

#include "game/player/lab_world.h"
#include "platform/handle.h"

namespace kv {
namespace {

int LiveNamed(const World& w, const std::string& name) {
    int n = 0;
    for (auto& o : w.objects())
        if (o->name() == name && !o->destroyed()) ++n;
    return n;
}

using SceneChangeTest = test::LabWorld;

TEST_F(SceneChangeTest, TheNinjaOnTheGroundGoesWithItsScene) {
    Ticks(50);
    GameObject* ninja = Obj("Ninja");
    ASSERT_NE(ninja->transform().parent(), nullptr) << "the grounded ninja rides the follower";
    const HandleId old = ninja->handle();

    world->LoadSceneNow("lab");
    EXPECT_EQ(handles::Resolve(old), nullptr) << "the old scene's ninja outlived it";
    EXPECT_EQ(LiveNamed(*world, "Ninja"), 1);
    EXPECT_EQ(Scene::FindWithTag("Player"), Scene::Find("Ninja"));
}

TEST_F(SceneChangeTest, AReloadAfterPlayHoldsWhatAFreshLoadHolds) {
    // A frame after each load: a singleton's duplicate is gone by then.
    Ticks(1);
    const size_t fresh = world->ObjectCount();
    Ticks(50);
    world->LoadSceneNow("lab");
    Ticks(1);
    EXPECT_EQ(world->ObjectCount(), fresh);
}

}  // namespace
}  // namespace kv
