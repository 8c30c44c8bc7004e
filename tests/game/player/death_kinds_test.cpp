// The kinds of harm against the ninja's protections, on the real lab scene:
// which hits kill under the shield, during a dash and while already dying,
// and which corpse each death shows.
#include <gtest/gtest.h>

#include "game/level/main_events_log.h"
#include "game/player/lab_world.h"
#include "game/player/ninja_movement_script.h"
#include "game/player/xac_chet_chay.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace kv::test {
namespace {

// The state the ninja is put in before the hit. Failure traces print it as a number, from 0 for
// None to 3 for Dying.
enum class Guard { None, Shield, Dash, Dying };

// One harm message and the result expected from it. The null state is not consulted for
// NinjaBiXien and NinjaBiBan, which the test picks out by name before it looks at this field.
struct HarmCase {
    const char* handler;
    bool shieldSaves, dashSaves;
    const char* corpseState;  // null: the loose ragdoll
};

// The rows form three groups: five harms that the shield stops but a dash does not, two that
// either stops, and two that neither stops.
const HarmCase kHarms[] = {
    {"NinjaBiDinhDoc", true, false, "Doc"},       {"NinjaBiMuoiDot", true, false, "Doc"},
    {"NinjaBiChay", true, false, "Chay"},         {"Exp", true, false, "Chay"},
    {"NinjaBiSetGiat", true, false, "Giat"},      {"NinjaBiXien", true, true, nullptr},
    {"NinjaBiBan", true, true, nullptr},          {"NinjaBiTrapDam", false, false, nullptr},
    {"NinjaDiesKillZone", false, false, nullptr},
};

// Fixture holding pointers into the current scene. They are found again on each SetUp, so a test
// may rebuild the scene between cases and go on using the members.
class DeathKinds : public LabWorld {
protected:
    void SetUp() override {
        LabWorld::SetUp();
        Ticks(60);  // past the level-start fade, standing on F
        ninjaObj = Obj("Ninja");
        ninja = ninjaObj->GetComponent<NinjaMovementScript>();
        hub = MainEventsLog::Find();
        ASSERT_NE(ninja, nullptr);
        ASSERT_NE(hub, nullptr);
    }
    // Counts active root objects by name, so a ragdoll that is switched off, or parented to
    // something else, is not included.
    int LiveRagdolls() {
        int n = 0;
        for (GameObject* o : Scene::RootObjects())
            n += o->name() == "Ragdoll" && o->activeInHierarchy();
        return n;
    }
    GameObject* ninjaObj = nullptr;
    NinjaMovementScript* ninja = nullptr;
    MainEventsLog* hub = nullptr;
};

TEST_F(DeathKinds, EachHarmAgainstEachProtection) {
    for (const HarmCase& h : kHarms) {
        for (Guard g : {Guard::None, Guard::Shield, Guard::Dash, Guard::Dying}) {
            SCOPED_TRACE(std::string(h.handler) + " guard " + std::to_string(int(g)));
            // Each of the 36 pairs starts from a new scene, because a death leaves the ninja
            // lifted, shielded and without controls.
            TearDown();
            SetUp();
            if (g == Guard::Shield) ninjaObj->SendMessage("AnBV");
            if (g == Guard::Dash) ninjaObj->SendMessage("Button_Dash_press");
            // This harm is one that no protection stops, so it reliably brings the ninja into the
            // dying state.
            if (g == Guard::Dying) ninjaObj->SendMessage("NinjaBiTrapDam");
            Ticks(2);
            // Read after the guard is set up, so the death that Guard::Dying causes is already in
            // the baseline.
            const int deaths = hub->chet, lives = hub->Life;
            const float y = ninjaObj->transform().position().y;
            ASSERT_EQ(ninja->BVed,
                      g == Guard::Shield || g == Guard::Dying);  // a death shields the rebirth
            ASSERT_EQ(ninja->dashing, g == Guard::Dash);

            ASSERT_TRUE(ninjaObj->SendMessage(h.handler));
            // A ninja already dying ignores every further hit. Otherwise the table decides:
            // NinjaBiXien during a dash is saved, while NinjaBiChay during a dash kills and adds
            // one to the count.
            const bool saved = g == Guard::Dying || (g == Guard::Shield && h.shieldSaves) ||
                               (g == Guard::Dash && h.dashSaves);
            EXPECT_EQ(hub->chet, deaths + (saved ? 0 : 1));
            EXPECT_EQ(hub->Life, lives - (saved ? 0 : 1));
            EXPECT_EQ(ninja->isDieing, !saved || g == Guard::Dying);
            // No new death happened, so there is no lift or corpse to look at.
            if (saved) continue;
            // Lifted out of sight, controls gone, dash over, shield for the rebirth.
            EXPECT_NEAR(ninjaObj->transform().position().y, y + 70, 0.01f);
            EXPECT_FALSE(ninja->dashing);
            EXPECT_FALSE(ninja->Btn_Left_bool || ninja->Btn_Right_bool);
            // Checked before the next tick, while the clock still shows the moment of the death; a
            // later check would be off by the time passed.
            EXPECT_NEAR(ninja->tgbv, Time::time() + 5, 1e-4f);
            EXPECT_FALSE(Obj("PlayCanvas")->activeSelf());

            Ticks(1);
            GameObject* corpse = Obj("Corpse");
            const std::string kind = h.handler;
            // This branch has to come first: both rows have a null corpseState and would otherwise
            // be expected to leave a loose ragdoll.
            if (kind == "NinjaBiXien" || kind == "NinjaBiBan") {
                ASSERT_TRUE(corpse->activeSelf());
                const std::string s = corpse->GetComponentInChildren<Animator>()->currentState();
                EXPECT_TRUE(s == "Die" || s == "Doc") << s;
                EXPECT_EQ(LiveRagdolls(), 0);
            } else if (h.corpseState) {
                ASSERT_TRUE(corpse->activeSelf());
                EXPECT_EQ(corpse->GetComponentInChildren<Animator>()->currentState(),
                          h.corpseState);
                EXPECT_EQ(LiveRagdolls(), 0);
            } else {
                EXPECT_FALSE(corpse->activeSelf());
                EXPECT_EQ(LiveRagdolls(), 1);
                // 151 ticks are 3.02 s, just past the ragdoll's lifetime.
                Ticks(151);  // the loose ragdoll lasts 3 s
                EXPECT_EQ(LiveRagdolls(), 0);
            }
        }
    }
}

TEST_F(DeathKinds, TheFirstHitDecidesAndTheRebirthResetsTheCorpse) {
    ninjaObj->SendMessage("Button_Left_press");
    Ticks(5);
    ASSERT_FALSE(ninja->PlayerLooksRight);
    // Saved before the hit, because the death lifts the ninja away and the corpse's run is
    // measured from here.
    const Vec3 at = ninjaObj->transform().position();
    ninjaObj->SendMessage("NinjaBiChay");
    Ticks(10);
    ninjaObj->SendMessage("NinjaBiXien");  // ignored: already dying
    EXPECT_EQ(hub->chet, 1);
    GameObject* corpse = Obj("Corpse");
    auto* xac = corpse->GetComponent<XacChetChay>();
    EXPECT_TRUE(xac->startRun);
    EXPECT_EQ(corpse->GetComponentInChildren<Animator>()->currentState(), "Chay");
    // The burning body runs on the way the ninja faced, ever slower.
    Ticks(40);
    const float x1 = corpse->transform().position().x;
    const float push1 = xac->ForceMove;
    Ticks(40);
    const float x2 = corpse->transform().position().x;
    // The ninja faced left, so progress shows as a falling x.
    EXPECT_LT(x1, at.x - 0.5f);
    EXPECT_LT(x2, x1);
    EXPECT_LT(xac->ForceMove, push1);
    // The push has weakened, but the body must still be moving left rather than have stopped or
    // turned.
    EXPECT_LT(corpse->GetComponent<Rigidbody2D>()->velocity().x, 0);

    // Together with the 90 ticks before, this makes 170 ticks, or 3.4 s since the death.
    Ticks(80);  // past the rebirth, 3 s after the death
    EXPECT_FALSE(ninja->isDieing);
    EXPECT_FALSE(corpse->activeSelf());
    EXPECT_FALSE(xac->startRun);
    // The corpse must be back at its own starting place, ready for another death.
    EXPECT_NEAR(corpse->transform().position().x, xac->startPos.x, 1e-3f);
    EXPECT_EQ(hub->chet, 1);
}

TEST_F(DeathKinds, ADeathWhileDisguisedEndsItAndTheRebirthRestoresTheLook) {
    ninjaObj->SendMessage("Button_Trans_press");
    Ticks(2);
    ASSERT_TRUE(ninja->isTransing);
    // The disguise puts the ninja on layer 17; 8 is the layer it must return to once the disguise
    // ends.
    ASSERT_EQ(ninjaObj->layer(), 17);
    ninjaObj->SendMessage("NinjaDiesKillZone");
    Ticks(2);
    EXPECT_FALSE(ninja->isTransing);
    EXPECT_EQ(ninjaObj->layer(), 8);
    // 152 ticks since the death, 3.04 s, so the rebirth has just happened.
    Ticks(150);
    EXPECT_FALSE(ninja->isDieing);
    EXPECT_FALSE(Obj("Disguise")->activeSelf());
    EXPECT_EQ(ninjaObj->layer(), 8);
}

TEST_F(DeathKinds, HoldsOverlapTheFirstToEndReleasesAndAHitStillKills) {
    ninjaObj->SendMessage("TrapHold", 3.0f);
    Ticks(50);
    ninjaObj->SendMessage("TrapHold", 3.0f);
    // The first hold lasts 150 ticks and the second, begun at tick 50, would last until 200. Tick
    // 148 is still held and tick 152 is free, which shows that the earlier end releases both.
    Ticks(98);
    EXPECT_TRUE(ninja->Freezz);
    Ticks(4);
    EXPECT_FALSE(ninja->Freezz);  // the first hold's end, not the second's
    ninjaObj->SendMessage("TrapHold", 1.0f);
    ASSERT_TRUE(ninja->Freezz);
    // Being held gives no protection: the hit lands while the freeze is still on.
    ninjaObj->SendMessage("NinjaBiXien");
    EXPECT_TRUE(ninja->isDieing);
}

}  // namespace
}  // namespace kv::test
