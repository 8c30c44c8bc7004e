/*
 * Checks the opening and ending stories, the pumpkin head switch and the finish board's counters
 * by running their components in small JSON scenes. Each test loads a scene, ticks it so the
 * components can start, calls a component directly and then reads back object visibility, saved
 * prefs, the active scene or the captured log. GameParam is static and so shared between tests,
 * which is why the fixture sets it before each test and puts it back afterwards. Scene changes
 * asked for by a component are read only after one more tick.
 */
#include <gtest/gtest.h>

#include "game/level/finish_anim.h"
#include "game/level/story_scripts.h"
#include "game/level/triggers_fixture.h"
#include "game/state/game_param.h"
#include "platform/audio.h"
#include "platform/sprite.h"

namespace kv::test {
namespace {

class StoryWorld : public TriggerWorld {
protected:
    void SetUp() override {
        TriggerWorld::SetUp();
        // The index also names truc1 and Select, the scenes that the story's end and the level
        // reset switch to, and each gets a small file of its own.
        dir.Write("scenes/index.json", R"({"scenes": ["a", "truc1", "Select"]})");
        dir.Write("scenes/truc1.json", R"({"objects": [{"name": "Level1"}]})");
        dir.Write("scenes/Select.json", R"({"objects": [{"name": "Menu"}]})");
        // Starts from a mode and level that are not the first level's, so a next level of truc2
        // can only come from the story code setting both itself.
        GameParam::SetCurentMode(NameMode::nui);
        GameParam::SetCurentLevel(7);
    }
    void TearDown() override {
        // Static values outlive the fixture, so they are put back here for whatever test runs next
        // in the same process.
        GameParam::SetCurentMode(NameMode::truc);
        GameParam::SetCurentLevel(0);
        TriggerWorld::TearDown();
    }
    // Both story components sit on one object and share one loading panel, so either way out of
    // the story can be tested from the same scene.
    void LoadOpening() {
        Load("a", R"({"objects": [
            {"name": "Loading", "active": false},
            {"name": "Skip"},
            {"name": "Story", "components": [{"type": "CotTruyen", "loadingPanel": "Loading"},
                                             {"type": "ScriptSkipAnim", "SkipBtn": "Skip", "loadingPanel": "Loading"}]}]})");
    }
    // Skip and Loading are hidden for part of a test, so the lookup has to include inactive
    // objects. The result is the object's own flag, not that of its parents.
    bool shown(const char* n) { return Scene::FindIncludingInactive(n)->activeSelf(); }
};

TEST_F(StoryWorld, SkipAppearsAfterFiveSecondsAndStartsTheFirstLevel) {
    LoadOpening();
    Ticks(1);
    EXPECT_FALSE(shown("Skip"));
    // With the first tick this makes 246 ticks of 0.02 s, or 4.92 s, just short of the five
    // seconds. The ten that follow reach 5.12 s.
    Ticks(245);  // 4.9 s
    EXPECT_FALSE(shown("Skip"));
    Ticks(10);
    EXPECT_TRUE(shown("Skip"));
    // Calling the method directly leaves the button wiring out of this test. The button hides and
    // the panel shows within the call itself, while the scene is checked one tick later.
    Scene::Find("Story")->GetComponent<ScriptSkipAnim>()->FinishStoryAnimation();
    EXPECT_FALSE(shown("Skip"));
    EXPECT_TRUE(shown("Loading"));
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "truc1");
    EXPECT_EQ(GameParam::GetNameNextLevel(), "truc2");
}

TEST_F(StoryWorld, TheStoryEndingStartsTheFirstLevelToo) {
    LoadOpening();
    Ticks(1);
    // The other component's ending must lead to the same scene and the same next level as the skip
    // does.
    Scene::Find("Story")->GetComponent<CotTruyen>()->FinishStoryAnimation();
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "truc1");
    EXPECT_EQ(GameParam::GetNameNextLevel(), "truc2");
}

TEST_F(StoryWorld, FirstStoryGivesTheDefaultDisguiseOnlyOnce) {
    LoadOpening();
    Ticks(1);
    EXPECT_EQ(prefs.GetString("TransInUse"), "bienhinh_goccay");
    EXPECT_EQ(prefs.GetInt("bienhinh_goccay"), 1);
    // A different choice is saved before the second load, so a story that handed out its default
    // again would overwrite it and fail the last check.
    prefs.SetString("TransInUse", "bienhinh_bingo");
    LoadOpening();
    Ticks(1);
    EXPECT_EQ(prefs.GetString("TransInUse"), "bienhinh_bingo");
}

TEST_F(StoryWorld, NarrationCuesPickTheirSources) {
    Load("a", R"({"objects": [{"name": "Story", "components": [{"type": "CotTruyen",
        "sound1": "S1", "sound2": "S2", "sound3": "S3", "sound4": "S4", "sound5": "S5", "sound6": "S6"}]},
        {"name": "S1", "components": [{"type": "AudioSource", "clip": "coin_1"}]},
        {"name": "S2", "components": [{"type": "AudioSource", "clip": "coin_2"}]},
        {"name": "S3", "components": [{"type": "AudioSource", "clip": "coin_3"}]},
        {"name": "S4", "components": [{"type": "AudioSource", "clip": "jump"}]},
        {"name": "S5", "components": [{"type": "AudioSource", "clip": "dash"}]},
        {"name": "S6", "components": [{"type": "AudioSource", "clip": "scroll"}]}]})");
    // Cues 1 to 6 choose the source of the same number, and the values outside that range tried
    // here, 0 and -2, fall to the sixth source, whose clip is scroll.
    auto* story = Scene::Find("Story")->GetComponent<CotTruyen>();
    for (auto [i, clip] : std::vector<std::pair<int, std::string>>{{1, "coin_1"},
                                                                   {3, "coin_3"},
                                                                   {5, "dash"},
                                                                   {6, "scroll"},
                                                                   {0, "scroll"},
                                                                   {-2, "scroll"}}) {
        // A fresh capture for each cue keeps an earlier play line from satisfying a later check,
        // which matters because scroll is expected three times.
        LogCapture log;
        story->PlayS(i);
        // The space after the clip name stops a longer name with the same beginning from matching.
        EXPECT_TRUE(log.Contains("play " + clip + " ")) << i;
    }
}

TEST_F(StoryWorld, ResetAllLevelsKeepsTheFirstLevelAndMoneyAndGoesToTheMenu) {
    Load("a", R"({"objects": [{"name": "Loading", "active": false},
        {"name": "End", "components": [{"type": "CotTruyenEnd", "loadingPanel": "Loading"}]}]})");
    for (const char* k : {"truc1", "truc5", "rung15", "nui3", "Boss1"}) prefs.SetInt(k, 1);
    for (const char* k : {"truc1Scroll", "rung15Scroll", "nui3Scroll"}) prefs.SetInt(k, 3);
    prefs.SetInt("Coin", 1234);
    prefs.SetInt("DashLevel", 4);
    Scene::Find("End")->GetComponent<CotTruyenEnd>()->ResetAllLevels();
    EXPECT_TRUE(shown("Loading"));
    EXPECT_EQ(prefs.GetInt("truc1", -1), 1);
    // The default of -1 tells a stored 0 from a missing key. truc15 and nui15Scroll are not set
    // above, so reading 0 for them shows that the reset writes keys the player never had. truc1
    // stays unlocked, yet its scroll count is cleared.
    for (const char* k : {"truc5", "truc15", "rung15", "nui3", "Boss1", "truc1Scroll",
                          "rung15Scroll", "nui3Scroll", "nui15Scroll"})
        EXPECT_EQ(prefs.GetInt(k, -1), 0) << k;
    EXPECT_EQ(prefs.GetInt("Coin"), 1234);
    EXPECT_EQ(prefs.GetInt("DashLevel"), 4);
    Ticks(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Select");
}

TEST_F(StoryWorld, PumpkinHeadFollowsTheDisguise) {
    for (auto [t, pumpkin] : std::vector<std::pair<std::string, bool>>{{"bienhinh_bingo", true},
                                                                       {"bienhinh_bingo2", true},
                                                                       {"bienhinh_goccay", false},
                                                                       {"", false}}) {
        // The pref is saved before the scene loads, and the scene is loaded anew for each
        // disguise, so no visibility is carried over from the previous case.
        prefs.SetString("TransInUse", t);
        Load("a", R"({"objects": [{"name": "Head"}, {"name": "Pumpkin"},
            {"name": "Actor", "components": [{"type": "DauBiNgo", "dauThuong": "Head", "dauBiNgo": "Pumpkin"}]}]})");
        Ticks(1);
        EXPECT_EQ(shown("Pumpkin"), pumpkin) << t;
        EXPECT_EQ(shown("Head"), !pumpkin) << t;
    }
}

TEST_F(StoryWorld, FinishCountersTickOnlyWhenTheyRise) {
    Load("a", R"({"objects": [
        {"name": "Life", "components": [{"type": "TextMesh", "text": "9"}]},
        {"name": "Kill", "components": [{"type": "TextMesh", "text": "9"}]},
        {"name": "Tick", "components": [{"type": "AudioSource", "clip": "coin_1"}]},
        {"name": "Board", "components": [{"type": "FinishAnim", "LifeText": "Life", "KillText": "Kill",
                                          "numberSound": "Tick"}]}]})");
    // Both texts begin as 9, so finding the kill text blank after this tick shows that the board
    // cleared it.
    Ticks(1);
    auto* board = Scene::Find("Board")->GetComponent<FinishAnim>();
    EXPECT_EQ(Scene::Find("Kill")->GetComponent<TextMesh>()->text, "");
    // Capturing starts after the first tick, so only sounds caused by the updates below are
    // counted.
    LogCapture log;
    board->UpdateLifeDisplay(2);
    EXPECT_EQ(Scene::Find("Life")->GetComponent<TextMesh>()->text, "2/3");
    EXPECT_EQ(board->tg1, 2);
    // A falling value is still displayed, but tg1 keeps the highest value, 2, and no sound plays.
    board->UpdateLifeDisplay(1);
    EXPECT_EQ(Scene::Find("Life")->GetComponent<TextMesh>()->text, "1/3");
    EXPECT_EQ(board->tg1, 2);
    board->UpdateKillDisplay(4);
    board->UpdateKillDisplay(4);
    EXPECT_EQ(board->tg2, 4);
    int ticks = 0;
    // Adds 1 for each log line with the sound. Life going to 2 and kills going to 4 give one each,
    // while the drop to 1 and the repeated 4 give none, so the total is 2.
    for (auto& [l, m] : log.lines) ticks += m.find("play coin_1") != std::string::npos;
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace kv::test
