/*
 * Builds in memory a level that holds the hub and the objects its fields refer to, then runs it
 * through HubFixture. HubWidgets and HubSounds create the named objects, HubComponent points the
 * hub's fields at them by path, and HubScene joins them into the JSON text that Open loads. The
 * names are the link between these functions: an object renamed in one must be renamed in the
 * others. A test calls Open first, since Widget and Shown look objects up in the loaded scene.
 */
#pragma once
// A small level for the hub's tests: the hub with every widget, audio
// source and clip list it uses, and a GameParam. Tests override hub fields.
#include <nlohmann/json.hpp>
#include <string>

#include "game/level/main_events_log.h"
#include "game/state/game_param.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace kv::test {

// Returns one "UI" object with all widgets as direct children, which is why HubComponent can
// address each as "UI/" plus its name.
inline nlohmann::json HubWidgets() {
    using nlohmann::json;
    json canvases = json::array();
    // These are bare objects with no component, enough for tests that only ask whether a panel is
    // shown.
    for (const char* n : {"PlayCanvas", "PlaySkillsCanvas", "PauseCanvas", "SettingCanvas",
                          "HoiSinhCanvas", "NoMoneyCanvas", "NoVideosCanvas", "GameOverCamvas",
                          "FinishCavas", "BlackScene", "LoadingPanel", "checkButton"})
        // The fade and the loading panel are off until asked for.
        canvases.push_back(
            {{"name", n},
             {"active", std::string(n) != "BlackScene" && std::string(n) != "LoadingPanel"}});
    for (const char* n : {"mangchet", "MusicText", "Life_bar", "CoinText", "DMText", "ScrollText"})
        canvases.push_back({{"name", n}, {"components", {{{"type", "Text"}}}}});
    canvases.push_back({{"name", "AudioSlider"}, {"components", {{{"type", "Slider"}}}}});
    // The component type matters here: Widget<Image> in the tests relies on these objects carrying
    // an Image.
    for (const char* n : {"DashCoolDown", "FiCoolDown", "TransCoolDown", "Trans2CoolDown",
                          "CheckCoolDown", "fiGSlide1", "fiGSlide2", "fiGSlideBorder"})
        canvases.push_back({{"name", n}, {"components", {{{"type", "Image"}}}}});
    return {{"name", "UI"}, {"children", canvases}};
}

// Each source is a child of "Sounds" with a single AudioSource. HubComponent walks this same list,
// so a source added here is also assigned to the hub field of the same name.
inline nlohmann::json HubSounds() {
    using nlohmann::json;
    json children = json::array();
    for (const char* n :
         {"AudioSource_Death", "AudioSource_Jump_ManSound", "AudioSource_Event",
          "AudioSource_FootStep", "AudioSource_EnemiesGback", "AudioSource_Checkpoint",
          "AudioSource_DashOk", "AudioSource_Ting", "AudioSource_SetGiat", "AudioSource_EnemyXien",
          "AudioSource_EnemyChem", "AudioSource_EnemyDeath", "AudioSource_baygau2",
          "AudioSource_Click", "AudioSource_themeMusic"})
        children.push_back({{"name", n}, {"components", {{{"type", "AudioSource"}}}}});
    return {{"name", "Sounds"}, {"children", children}};
}

/// The hub component's description: references to every widget and source,
/// clip lists, a level "truc3", and `overrides` on top.
inline nlohmann::json HubComponent(const nlohmann::json& overrides = nlohmann::json::object()) {
    using nlohmann::json;
    // currentLevel matches the mode and level that HubFixture::SetUp puts into GameParam.
    // checkCoin and checkDm are the checkpoint price that the charge tests have to meet: 100 coins
    // and 2 dM.
    json hub = {{"type", "MainEventsLog"},
                {"currentLevel", "truc3"},
                {"minCoinTo", 10},
                {"maxCoinTo", 11},
                {"minCoinNho", 2},
                {"maxCoinNho", 3},
                {"minDM", 5},
                {"maxDM", 6},
                {"checkCoin", 100},
                {"checkDm", 2},
                {"canCheck", true},
                {"themeMusicClip", {"theme_truc", "theme_rung", "theme_nui", "theme_boss"}},
                {"AudioClip_Death", {"death_1"}},
                {"AudioClip_DeathDoc", {"death_poison_1"}},
                {"AudioClip_DeathChay", {"death_burn_1"}},
                {"AudioClip_DeathKillZone", {"death_fall_1"}},
                {"AudioClip_Jump", {"jump_voice_1", "jump_voice_2", "jump_voice_3"}},
                {"AudioClip_DashOk", {"dash_voice_1", "dash_voice_2", "dash_voice_3"}},
                {"AudioClip_CheckpointVoice",
                 {"checkpoint_voice_1", "checkpoint_voice_2", "checkpoint_voice_3"}},
                {"AudioClip_3mang", "jingle_lives"},
                {"AudioClip_gameOver", "jingle_game_over"}};
    // Each name serves both as the hub's field and as the object's name, odd spellings included,
    // so it must match an entry in HubWidgets exactly.
    for (const char* n :
         {"PlayCanvas",    "PlaySkillsCanvas", "PauseCanvas",    "SettingCanvas", "HoiSinhCanvas",
          "NoMoneyCanvas", "NoVideosCanvas",   "GameOverCamvas", "FinishCavas",   "BlackScene",
          "LoadingPanel",  "checkButton",      "mangchet",       "MusicText",     "Life_bar",
          "CoinText",      "DMText",           "ScrollText",     "AudioSlider",   "DashCoolDown",
          "FiCoolDown",    "TransCoolDown",    "Trans2CoolDown", "CheckCoolDown", "fiGSlide1",
          "fiGSlide2",     "fiGSlideBorder"})
        hub[n] = std::string("UI/") + n;
    // The list is kept in a named local because the loop below refers to its children, which must
    // outlive the loop.
    const json sounds = HubSounds();
    for (auto& child : sounds["children"]) {
        const std::string n = child["name"];
        hub[n] = "Sounds/" + n;
    }
    // Overrides are applied last so that they win over any default, references included. A value
    // replaces the old one whole: a clip list passed here is not merged with the default list.
    for (auto& [k, v] : overrides.items()) hub[k] = v;
    return hub;
}

inline std::string HubScene(const nlohmann::json& overrides = nlohmann::json::object()) {
    using nlohmann::json;
    json scene = {
        {"objects",
         {{{"name", "GameParam"}, {"components", {{{"type", "GameParam"}}}}},
          HubWidgets(),
          HubSounds(),
          {{"name", "Hub"}, {"tag", "MainEventLog"}, {"components", {HubComponent(overrides)}}}}}};
    return scene.dump();
}

/// A world holding the hub scene as "a", started.
class HubFixture : public WorldFixture {
protected:
    // The mode and level are static state, so they are set for each test before Open loads the
    // hub, and agree with its "truc3".
    void SetUp() override {
        WorldFixture::SetUp();
        GameParam::SetCurentMode(NameMode::truc);
        GameParam::SetCurentLevel(3);
    }
    void TearDown() override {
        // The time scale is static too. A test may end while the game is paused, and its scale
        // must not carry over into the next test.
        Time::SetTimeScale(1);
        WorldFixture::TearDown();
    }
    // Loads the scene and runs one tick before looking the hub up, so callers receive a started
    // hub. The reference belongs to the loaded scene and must not be used after it is gone.
    MainEventsLog& Open(const nlohmann::json& overrides = nlohmann::json::object()) {
        Load("a", HubScene(overrides));
        Ticks(1);
        MainEventsLog* h = MainEventsLog::Find();
        EXPECT_NE(h, nullptr);
        return *h;
    }
    // Inactive objects are searched as well, since a test may need a widget that is hidden. The
    // named object must exist and carry a T, as the result is dereferenced.
    template <class T>
    T& Widget(const std::string& name) {
        GameObject* o = Scene::FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<T>();
    }
    // Reads the object's own flag, not that of its parents. A missing object also gives false, so
    // a misspelt name would satisfy an EXPECT_FALSE.
    bool Shown(const std::string& name) {
        GameObject* o = Scene::FindIncludingInactive(name);
        return o && o->activeSelf();
    }
};

}  // namespace kv::test
