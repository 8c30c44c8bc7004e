// The gameplay controls object: the hub copies its widgets when asked to,
// board buttons reach the hub under their own names; and the stand-in scene
// list starts the scene chosen.
#include <gtest/gtest.h>

#include "game/level/ui_game_play.h"
#include "hub_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"

namespace kv::test {
namespace {

// The hub takes its widgets from UIGamePlay; its own references stay empty.
std::string SceneWithControls() {
    using nlohmann::json;
    // Each field of the controls has the same name as its widget object under UI, so one list of
    // names yields all the references. A name added here must exist in the widget tree as well.
    json ui = {{"type", "UIGamePlay"}, {"mainEventLog", "Hub"}};
    for (const char* n :
         {"PlayCanvas",    "PlaySkillsCanvas", "PauseCanvas",    "SettingCanvas", "HoiSinhCanvas",
          "NoMoneyCanvas", "NoVideosCanvas",   "GameOverCamvas", "FinishCavas",   "BlackScene",
          "LoadingPanel",  "checkButton",      "mangchet",       "MusicText",     "Life_bar",
          "CoinText",      "DMText",           "ScrollText",     "AudioSlider",   "DashCoolDown",
          "FiCoolDown",    "TransCoolDown",    "Trans2CoolDown", "CheckCoolDown", "fiGSlide1",
          "fiGSlide2",     "fiGSlideBorder"})
        ui[n] = std::string("UI/") + n;
    // The flag tells the hub to copy the references from the object named in uiGamePlay. The
    // checkpoint price is 100 coins and 1 diamond.
    json hub = {
        {"type", "MainEventsLog"},  {"currentLevel", "truc3"}, {"checkGetValueUIGamePlay", true},
        {"uiGamePlay", "Controls"}, {"checkCoin", 100},        {"checkDm", 1}};
    // The widget tree must stay the first object, since the modal board test below edits it as
    // objects[0].
    json scene = {{"objects",
                   {HubWidgets(),
                    {{"name", "Controls"}, {"components", {ui}}},
                    {{"name", "Hub"}, {"tag", "MainEventLog"}, {"components", {hub}}}}}};
    return scene.dump();
}

using Controls = HubFixture;

TEST_F(Controls, TheHubTakesItsWidgetsFromTheControlsObject) {
    Prefs::SetInt("Coin", 77);
    Load("a", SceneWithControls());
    Ticks(1);
    MainEventsLog& h = *MainEventsLog::Find();
    EXPECT_EQ(Widget<Text>("CoinText").text, "77");
    EXPECT_FALSE(Shown("PauseCanvas"));
    // 77 coins are short of the price of 100, so the cover is full. That it is drawn at all shows
    // the copied image reference works.
    EXPECT_FLOAT_EQ(Widget<Image>("CheckCoolDown").fillAmount(), 1.0f);
    h.DashCoolDownFill(2);
    // The cooldown lasts 2 s, or 100 ticks, so 51 ticks are about half of it; the tolerance of
    // 0.02 absorbs the odd tick.
    Ticks(51);
    EXPECT_NEAR(Widget<Image>("DashCoolDown").fillAmount(), 0.5f, 0.02f);
}

TEST_F(Controls, BoardButtonsReachTheHubUnderTheirOwnNames) {
    Load("a", SceneWithControls());
    Ticks(1);
    MainEventsLog& h = *MainEventsLog::Find();
    GameObject* controls = Scene::Find("Controls");
    ASSERT_NE(controls, nullptr);
    // Messages go to the controls object, not to the hub, so each call below also checks that the
    // controls pass it on.
    controls->SendMessage("Pause");
    EXPECT_TRUE(Shown("PauseCanvas"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    controls->SendMessage("Setting");
    EXPECT_TRUE(Shown("SettingCanvas"));
    controls->SendMessage("Resume");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // The revive costs 3000, so 3500 leaves 500, and it marks the revive as used.
    h.coin = 3500;
    controls->SendMessage("Live3000");
    EXPECT_EQ(h.coin, 500);
    EXPECT_TRUE(h.hoisinhchua);
    controls->SendMessage("Nothanks");
    EXPECT_TRUE(Shown("GameOverCamvas"));
    // With no coins the same button opens the no-money board, from which the player can step back.
    h.coin = 0;
    controls->SendMessage("Live3000");
    EXPECT_TRUE(Shown("NoMoneyCanvas"));
    controls->SendMessage("BackToRebornBoard");
    EXPECT_FALSE(Shown("NoMoneyCanvas"));
    controls->SendMessage("MusicOnOff");
    // The store began empty, so music was on (1) and one flip stores 0.
    EXPECT_EQ(Prefs::GetInt("MusicOn"), 0);
}

// The controls register the level's pause handler with the platform: the
// pause control toggles the pause board, losing focus only opens it, and the
// handler goes with the controls.
TEST_F(Controls, ThePauseHandlerIsTheControlsWhileTheyAreLive) {
    using Application::PauseRequest;
    Load("a", SceneWithControls());
    Ticks(1);
    // The return value tells whether a handler was there to take the request.
    ASSERT_TRUE(Application::RequestPause(PauseRequest::Toggle));
    EXPECT_TRUE(Shown("PauseCanvas"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // A lost focus may arrive while the game is already paused. Were it treated as a toggle, it
    // would resume the game in the background.
    Application::RequestPause(PauseRequest::FocusLost);
    EXPECT_TRUE(Shown("PauseCanvas")) << "losing focus never closes the board";
    Application::RequestPause(PauseRequest::Toggle);
    EXPECT_FALSE(Shown("PauseCanvas"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Application::RequestPause(PauseRequest::FocusLost);
    EXPECT_TRUE(Shown("PauseCanvas"));
    // Closes the board again, so the check after switching the controls off starts from a closed
    // board and running time.
    Application::RequestPause(PauseRequest::Toggle);

    // Disabling the controls takes the handler away and enabling them registers it again, so a
    // request never reaches controls that are not live.
    Scene::Find("Controls")->SetActive(false);
    EXPECT_FALSE(Application::RequestPause(PauseRequest::Toggle));
    EXPECT_FALSE(Shown("PauseCanvas"));
    Scene::FindIncludingInactive("Controls")->SetActive(true);
    EXPECT_TRUE(Application::RequestPause(PauseRequest::Toggle));
    Load("b", R"({"objects": [{"name": "Elsewhere"}]})");
    EXPECT_FALSE(Application::RequestPause(PauseRequest::Toggle)) << "gone with its scene";
}

// Another modal board or guide on screen keeps the pause board shut behind
// it, whichever way the pause is asked for; the pause board's own scope does
// not stop it from closing.
TEST_F(Controls, ThePauseBoardStaysShutBehindAnotherModalBoard) {
    using Application::PauseRequest;
    // The shared scene is changed as JSON before loading: the pause board gets a focus scope of
    // its own, and a hidden Guide with another scope is added.
    nlohmann::json scene = nlohmann::json::parse(SceneWithControls());
    for (auto& child : scene["objects"][0]["children"])
        if (child["name"] == "PauseCanvas") child["components"] = {{{"type", "FocusScope"}}};
    scene["objects"].push_back(
        {{"name", "Guide"}, {"active", false}, {"components", {{{"type", "FocusScope"}}}}});
    Load("a", scene.dump());
    Ticks(1);
    // From here on another scope is active, and neither a toggle nor a lost focus may open the
    // board or stop time.
    Scene::FindIncludingInactive("Guide")->SetActive(true);
    for (PauseRequest why : {PauseRequest::Toggle, PauseRequest::FocusLost}) {
        Application::RequestPause(why);
        EXPECT_FALSE(Shown("PauseCanvas"));
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
    Scene::Find("Guide")->SetActive(false);
    Application::RequestPause(PauseRequest::Toggle);
    EXPECT_TRUE(Shown("PauseCanvas"));
    // Now the board's own scope is the active one. If it counted as another board, the pause could
    // be opened but not closed with the same control.
    Application::RequestPause(PauseRequest::Toggle);
    EXPECT_FALSE(Shown("PauseCanvas")) << "its own scope is no other board";
}

TEST_F(Controls, CodeListenersRunOnTheButtonEvent) {
    // The helper needs neither hub nor controls in the scene, just a button. The listeners capture
    // local counters by reference and are called only inside this test.
    Load("a", R"({"objects": [{"name": "B", "components": [{"type": "Button"}]}]})");
    Ticks(1);
    auto* b = Scene::Find("B")->GetComponent<Button>();
    int presses = 0, releases = 0;
    UIGamePlay::AddEventTriggerListener(b, ButtonEvent::Press, [&] { ++presses; });
    UIGamePlay::AddEventTriggerListener(b, ButtonEvent::Release, [&] { ++releases; });
    b->Press();
    b->Release();
    // A second press without a release keeps the two counts apart, so a listener bound to the
    // wrong event would show.
    b->Press();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace kv::test
