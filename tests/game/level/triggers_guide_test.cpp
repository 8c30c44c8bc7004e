/*
 * Tests tutorial triggers that fire on contact and record it in preferences: GuideTrigger, which
 * freezes game time until dismissed, and HuongDan with its Guid panel, which does not. The stub
 * player starts at x = 8, outside the area, so the first ticks show the state before contact, and
 * MovePlayer then puts it inside. Loading the same scene again within a test stands for a new
 * attempt, because the preferences outlive the load.
 */
#include <gtest/gtest.h>

#include "game/level/guide_trigger.h"
#include "game/level/triggers_fixture.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace kv::test {
namespace {

class GuideWorld : public TriggerWorld {
protected:
    // The time scale is global. A test that fails during a freeze would otherwise leave it at 0
    // for the tests after it.
    void TearDown() override {
        Time::SetTimeScale(1);
        TriggerWorld::TearDown();
    }
    // Lesson is in both lists, as it is shown when the guide opens and hidden when it is
    // dismissed. Gone must exist while the scene loads so that the lists can refer to it, and is
    // destroyed afterwards.
    void LoadGuide() {
        Load("a", R"({"objects": [
            {"name": "Floor", "position": [0, -0.5], "components": [{"type": "BoxCollider2D", "size": [40, 1]}]},
            {"name": "Lesson", "active": false}, {"name": "DashBtn", "active": false}, {"name": "PauseBtn"},
            {"name": "Guide", "position": [0, 1], "components": [
                {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 3]},
                {"type": "GuideTrigger", "G": "GuideDash", "ShowObj": ["Lesson", "Gone"], "HideObj": ["Lesson", "Gone"],
                 "pauseButton": "PauseBtn", "mainBtn": "DashBtn", "timeFreeze": 2}]},
            {"name": "Gone"},
            )" + StubPlayer(8, 1) +
                      "]}");
        // A listed object removed before the guide opens is skipped.
        Scene::Destroy(Scene::Find("Gone"));
    }
    // The object must exist, active or not; a missing name would dereference null.
    bool shown(const char* name) { return Scene::FindIncludingInactive(name)->activeSelf(); }
    GuideTrigger* guide() { return Scene::Find("Guide")->GetComponent<GuideTrigger>(); }
};

TEST_F(GuideWorld, FreezesUntilDismissedAfterItsRealTimeAndIsRememberedAfterwards) {
    LoadGuide();
    Ticks(5);
    EXPECT_EQ(prefs.GetInt("GuideDash", -1), 0);  // created as "not yet taught"
    EXPECT_FALSE(shown("DashBtn"));

    MovePlayer({0, 1});
    Ticks(2);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(shown("Lesson"));
    EXPECT_TRUE(shown("DashBtn"));
    EXPECT_FALSE(shown("PauseBtn"));
    const float frozenAt = Time::time();

    // 1.5 real seconds in: the button does nothing and game time stands still.
    Ticks(75);
    guide()->Resume();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(shown("Lesson"));
    EXPECT_FLOAT_EQ(Time::time(), frozenAt);
    // The lesson is not recorded as taught when it opens, only when it is dismissed.
    EXPECT_EQ(prefs.GetInt("GuideDash", -1), 0);

    Ticks(30);  // past 2 real seconds
    // 75 and 30 ticks make 2.1 s, past the timeFreeze of 2. The wait has to count real time, since
    // game time is stuck at frozenAt and would never get there.
    guide()->Resume();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(shown("Lesson"));
    EXPECT_TRUE(shown("PauseBtn"));
    // The taught button stays visible after the lesson closes.
    EXPECT_TRUE(shown("DashBtn"));
    EXPECT_EQ(prefs.GetInt("GuideDash", -1), 1);
    Ticks(5);
    EXPECT_GT(Time::time(), frozenAt);

    // A later press (say, with the pause board up) must not unfreeze anything.
    Time::SetTimeScale(0);
    guide()->Resume();
    EXPECT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(1);

    // The next attempt: the taught button is shown at once, the guide never fires.
    LoadGuide();
    // GuideDash is now 1, which is what makes this load behave differently from the first.
    Ticks(2);
    EXPECT_TRUE(shown("DashBtn"));
    MovePlayer({0, 1});
    Ticks(5);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(shown("Lesson"));
}

class HintWorld : public TriggerWorld {
protected:
    void LoadHint() {
        Load("a", R"({"objects": [
            {"name": "Panel", "active": false, "components": [{"type": "Guid", "guid": "Panel"}]},
            {"name": "Hint", "position": [0, 1], "components": [
                {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 3]},
                {"type": "HuongDan", "guid": "Panel", "nameGuild": "HintWall"}]},
            )" + StubPlayer(8, 1) +
                      "]}");
    }
};

// HintWall holds the progress: 1 once the hint is waiting in the level, 2 once it has been shown.
TEST_F(HintWorld, ShowsOnceWithoutPausingAndThePanelCloses) {
    LoadHint();
    Ticks(2);
    EXPECT_EQ(prefs.GetInt("HintWall", -1), 1);
    MovePlayer({0, 1});
    Ticks(2);
    EXPECT_EQ(Scene::Find("Hint"), nullptr);
    GameObject* panel = Scene::Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(prefs.GetInt("HintWall", -1), 2);
    panel->GetComponent<Guid>()->OnPress_IE();
    // The removal gets one tick to take effect.
    Ticks(1);
    EXPECT_EQ(Scene::FindIncludingInactive("Panel"), nullptr);

    // Seen already: the hint removes itself at start.
    LoadHint();
    Ticks(2);
    EXPECT_EQ(Scene::FindIncludingInactive("Hint"), nullptr);
    MovePlayer({0, 1});
    Ticks(2);
    // The panel exists in the reloaded scene but was never opened, because its hint was gone
    // before the player arrived.
    EXPECT_FALSE(Scene::FindIncludingInactive("Panel")->activeSelf());
}

// As levels place it: the panel rides inside the hint, so the spent trigger
// must not take the panel with it.
TEST_F(TriggerWorld, AHintsOwnPanelStaysUpUntilItIsClosed) {
    Load("a", R"({"objects": [
        {"name": "Hint", "position": [0, 1], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 3]},
            {"type": "HuongDan", "guid": "Hint/Panel", "nameGuild": "HintWall"}],
         "children": [
            {"name": "Panel", "active": false, "components": [{"type": "Guid", "guid": "Hint/Panel"}]}]},
        )" + StubPlayer(8, 1) +
                  "]}");
    Ticks(2);
    MovePlayer({0, 1});
    Ticks(2);
    GameObject* panel = Scene::Find("Panel");
    ASSERT_NE(panel, nullptr) << "the panel went with the trigger";
    // activeInHierarchy also turns false when a parent is inactive, so this proves the panel can
    // be seen, not just that its own flag is set.
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(prefs.GetInt("HintWall", -1), 2);
    MovePlayer({8, 1});
    Ticks(2);
    MovePlayer({0, 1});
    Ticks(2);
    EXPECT_TRUE(Scene::Find("Panel")->activeInHierarchy()) << "a second pass changes nothing";
    panel->GetComponent<Guid>()->OnPress_IE();
    Ticks(1);
    EXPECT_EQ(Scene::FindIncludingInactive("Panel"), nullptr);
}

}  // namespace
}  // namespace kv::test
