// Choosing a level on the map names it as the level being played before it
// loads (the hub's next-level rule starts from it).
#include <gtest/gtest.h>

#include "game/state/game_param.h"
#include "platform/ui.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

using LevelStart = WorldFixture;

// The scene is a small stand-alone Select with one level button wired to the Play button and to
// the menu script. rung7 needs an index entry and a file of its own to be loadable, and its pref
// to be unlocked.
TEST_F(LevelStart, FirstTapNamesTheLevelAndTheSecondLoadsIt) {
    dir.Write("scenes/index.json", R"({"scenes": ["Select", "rung7"]})");
    dir.Write("scenes/rung7.json", R"({"objects": [{"name": "Level"}]})");
    prefs.SetInt("rung7", 1);
    Load("Select", R"({"objects": [
        {"name": "Menu", "components": [{"type": "mainlv"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
            {"type": "PlayButton"}]},
          {"name": "L", "components": [{"type": "RectTransform"}, {"type": "Image"},
            {"type": "Button", "onClick": ["Sellect"]},
            {"type": "LevelButton", "modeName": "rung", "numberLevel": 7, "playButton": "Canvas/Play",
             "mainScript": "Menu"}]}]}]})");
    Ticks(1);
    // GameParam is static, so it is set to another mode and level first; rung and 7 can then come
    // only from the click. This follows the first tick so that the scene's start cannot overwrite
    // it.
    GameParam::SetCurentMode(NameMode::nui);
    GameParam::SetCurentLevel(2);
    auto* button = Scene::Find("L")->GetComponent<Button>();
    button->Click();
    EXPECT_EQ(GameParam::nameCurentMode, NameMode::rung);
    EXPECT_EQ(GameParam::curentLevel, 7);
    EXPECT_EQ(GameParam::GetNameNextLevel(), "rung8");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Select");
    button->Click();
    // The new scene is looked for after a further tick, not straight after the click.
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "rung7");
}

}  // namespace
}  // namespace kv::test
