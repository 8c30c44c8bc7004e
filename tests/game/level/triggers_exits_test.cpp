/*
 * Checks gates that message the player, a switch that wakes objects, a delayed show and a timed
 * removal. In the contact tests the stub player starts inside the trigger area, so a few ticks are
 * enough; two of them then move it to x = 6 and back to prove that a second entry does nothing. A
 * tick is 0.02 s of game time, and the delays are checked just before and just after they run out.
 */
#include <gtest/gtest.h>

#include "game/level/activation.h"
#include "game/level/level_exits.h"
#include "game/level/triggers_fixture.h"
#include "platform/audio.h"

namespace kv::test {
namespace {

class ExitTrigger : public TriggerWorld {
protected:
    void SetUp() override {
        TriggerWorld::SetUp();
        Ship("templates/gate.json");
        Ship("templates/portal.json");
        Ship("anim/portal.json");
    }
    // The kind is spliced into the template's overrides as CongChao's kieu. The clip is overridden
    // too, so that the test can look for a known name in the log.
    void LoadGate(const std::string& kind, const std::string& tag = "Player") {
        Load("a", R"({"objects": [
            {"template": "gate", "name": "Gate", "set": {"CongChao": {"kieu": ")" +
                      kind + R"("},
                "AudioSource": {"clip": "coin_1"}}},
            )" + StubPlayer(0, 1, tag) +
                      "]}");
    }
};

struct GateCase {
    const char* kind;
    const char* message;
    bool portalShown;
};

TEST_F(ExitTrigger, EachGateKindSendsItsMessageOnceWithTheGate) {
    for (const GateCase& c :
         {GateCase{"baibth", "CongFinish", false}, GateCase{"bai1", "CongBai1", false},
          GateCase{"portal", "CongPortal", true}}) {
        SCOPED_TRACE(c.kind);
        // Loading again for each kind gives a fresh player, so its message list starts empty.
        LoadGate(c.kind);
        LogCapture log;
        Ticks(3);
        // Comparing the whole list proves that exactly one message came and that it was the right
        // one.
        ASSERT_EQ(player()->gates, std::vector<std::string>{c.message});
        EXPECT_EQ(player()->gateArg, Scene::Find("Gate"));
        EXPECT_EQ(Part("Gate", "Portal")->activeSelf(), c.portalShown);
        EXPECT_TRUE(log.Contains("play coin_1"));
        MovePlayer({6, 1});
        Ticks(5);
        MovePlayer({0, 1});
        Ticks(5);
        EXPECT_EQ(player()->gates.size(), 1u);
    }
}

TEST_F(ExitTrigger, GatesIgnoreOthers) {
    LoadGate("baibth", "Enemy");
    Ticks(5);
    EXPECT_TRUE(player()->gates.empty());
    // A visitor with another tag must not use up the gate.
    EXPECT_FALSE(Scene::Find("Gate")->GetComponent<CongChao>()->sended);
}

TEST_F(ExitTrigger, PortalGateLightsUpAtOnceAndOpensTwoSecondsLater) {
    Load("a", R"({"objects": [{"template": "portal", "name": "Gate"}, )" + StubPlayer(0, 1) + "]}");
    Ticks(2);
    ASSERT_EQ(player()->gates, std::vector<std::string>{"CongPortal"});
    EXPECT_TRUE(Part("Gate", "Samset")->activeSelf());
    auto* audio = Scene::Find("Gate")->GetComponent<AudioSource>();
    EXPECT_EQ(audio->clip, "thunder");
    Ticks(95);  // 1.9 s after the contact
    EXPECT_FALSE(Part("Gate", "Portal")->activeSelf());
    // Ten more ticks make 2.1 s after the contact, so the two checks enclose the two-second mark.
    Ticks(10);
    EXPECT_TRUE(Part("Gate", "Portal")->activeSelf());
    EXPECT_EQ(audio->clip, "portal");
    EXPECT_TRUE(audio->isPlaying());
}

// Trap carries a PlayerStub just to count Active messages. Rock has no component to receive one,
// and the error count at the end shows that this is accepted.
TEST_F(ExitTrigger, SwitchWakesItsObjectsOnceWithoutNeedingReceivers) {
    Load("a", R"({"objects": [
        {"name": "Trap", "components": [{"type": "PlayerStub"}]},
        {"name": "Rock"},
        {"name": "Switch", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 4]},
            {"type": "TriggerActive", "activeOBJ": ["Trap", "Rock"]}]},
        )" + StubPlayer(0, 1) +
                  "]}");
    LogCapture log;
    Ticks(3);
    auto* trap = Scene::Find("Trap")->GetComponent<PlayerStub>();
    EXPECT_EQ(trap->actives, 1);
    MovePlayer({6, 1});
    Ticks(5);
    MovePlayer({0, 1});
    Ticks(5);
    EXPECT_EQ(trap->actives, 1);
    EXPECT_FALSE(Scene::Find("Switch")->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ExitTrigger, LazyLoadShowsLateAndHidesWhenDisabled) {
    Load("a", R"({"objects": [
        {"name": "Thing"},
        {"name": "Lazy", "components": [{"type": "LazyLoad", "GO": "Thing", "TimeDelay": 0.3}]}]})");
    auto thing = [] { return Scene::FindIncludingInactive("Thing")->activeSelf(); };
    // Thing starts active in the scene data, so LazyLoad has hidden it before the first tick.
    EXPECT_FALSE(thing());
    // The delay of 0.3 s is 15 ticks: still hidden after 14, shown by 16.
    Ticks(14);
    EXPECT_FALSE(thing());
    Ticks(2);
    EXPECT_TRUE(thing());
    auto* lazy = Scene::Find("Lazy")->GetComponent<LazyLoad>();
    lazy->SetEnabled(false);
    // No tick runs in between: disabling hides the object at once.
    EXPECT_FALSE(thing());
    // Re-enabled and disabled before the delay: the pending show is dropped.
    lazy->SetEnabled(true);
    Ticks(5);
    lazy->SetEnabled(false);
    // 20 ticks are 0.4 s, longer than the whole delay, so a show that was still pending would have
    // appeared by now.
    Ticks(20);
    EXPECT_FALSE(thing());
}

// Spark's 0.5 s are 25 ticks, so it is there after 20 and gone after 26. Leaf sets no time of its
// own: its default outlasts 26 ticks and ends within 76, and destroyRoot takes the parent along.
TEST_F(ExitTrigger, DeadTimeRemovesItselfOrItsRoot) {
    Load("a", R"({"objects": [
        {"name": "Spark", "components": [{"type": "DeadTime", "deadTime": 0.5}]},
        {"name": "Root", "children": [{"name": "Leaf", "components": [{"type": "DeadTime", "destroyRoot": true}]}]}]})");
    Ticks(20);
    EXPECT_NE(Scene::Find("Spark"), nullptr);
    Ticks(6);
    EXPECT_EQ(Scene::Find("Spark"), nullptr);
    EXPECT_NE(Scene::Find("Root"), nullptr);
    Ticks(50);
    EXPECT_EQ(Scene::Find("Root"), nullptr);
}

}  // namespace
}  // namespace kv::test
