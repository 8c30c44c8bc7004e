// Pickups on the real lab scene: each tag's effect on the hub's counters and
// where its effect plays, the pickup's removal, the kill reward's diamond,
// and the soul collectible's one-time burst.
#include <gtest/gtest.h>

#include "game/level/effect_controller.h"
#include "game/level/main_events_log.h"
#include "game/player/bonus.h"
#include "game/player/lab_runner.h"
#include "game/player/lab_world.h"
#include "game/player/ninja_movement_script.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Holds one reading of the hub's counters, so a test can judge the difference a pickup made and
// needs no known starting values.
struct Counters {
    int coin, dM, scroll, life;
};

// Copies by value: the snapshot taken before a pickup keeps its numbers while the hub goes on
// counting.
Counters Read(const MainEventsLog& h) {
    return {h.coin, h.dM, h.newScroll, h.Life};
}

class Pickups : public LabWorld {
protected:
    void SetUp() override {
        LabWorld::SetUp();
        // Lets the lab run before the lookups; the kill-reward test counts on the ninja being
        // grounded by the time SetUp ends.
        Ticks(60);
        ninjaObj = Obj("Ninja");
        ninja = ninjaObj->GetComponent<NinjaMovementScript>();
        hub = MainEventsLog::Find();
        fx = EffectController::Find();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use these three
        // pointers without checking them again.
        ASSERT_TRUE(ninja && hub && fx);
    }
    /// Puts the ninja on the spot and lets the sensor report.
    void StandAt(Vec3 p) {
        // Only x is taken from the spot. The height is 0.75 whatever p.y holds, so a pickup lying
        // lower is still met by the standing ninja.
        ninjaObj->transform().SetPosition({p.x, 0.75f, 0});
        Ticks(3);
    }
    GameObject* ninjaObj = nullptr;
    NinjaMovementScript* ninja = nullptr;
    MainEventsLog* hub = nullptr;
    EffectController* fx = nullptr;
};

TEST_F(Pickups, EachTagCountsOnTheHubAndVanishes) {
    // coinLo and coinHi are inclusive bounds on the gain, and scroll and life are exact gains. dm
    // is only a yes or no: its bounds come from the hub's minDM and maxDM.
    struct Case {
        const char* name;
        int coinLo, coinHi, dm, scroll, life;
        // A pointer to member lets the table name a field of EffectController before fx is at
        // hand; fx->*c.effect reads it later.
        Ref<ParticleSystem> EffectController::*effect;  // null: no particle effect
        bool atPickup;
    };
    const Case cases[] = {
        {"LabCoin", 1, 5, 0, 0, 0, &EffectController::TienVang, true},
        {"LabCoinBag", 20, 40, 0, 0, 0, &EffectController::TienVang, true},
        {"LabDiamond", 0, 0, 1, 0, 0, &EffectController::DMparticle, false},
        {"LabScroll", 0, 0, 0, 1, 0, nullptr, false},
        {"LabShield", 0, 0, 0, 0, 0, nullptr, false},
        {"LabLife", 0, 0, 0, 0, 1, &EffectController::AnMauParticle, false},
    };
    // The cases share one world and run in table order, so each reads its own "before" and the
    // counters add up from case to case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* pickup = Obj(c.name);
        ASSERT_NE(pickup, nullptr);
        // Copied before the ninja steps in, because the pickup is gone afterwards and its
        // transform can no longer be asked.
        const Vec3 at = pickup->transform().position();
        const Counters before = Read(*hub);
        StandAt(at);
        EXPECT_EQ(Scene::Find(c.name), nullptr);
        const Counters after = Read(*hub);
        EXPECT_GE(after.coin - before.coin, c.coinLo);
        EXPECT_LE(after.coin - before.coin, c.coinHi);
        if (c.dm) {
            EXPECT_GE(after.dM - before.dM, hub->minDM);
            EXPECT_LE(after.dM - before.dM, hub->maxDM);
        } else {
            // The other pickups must leave the diamonds exactly as they were, which a range
            // starting at zero would not prove.
            EXPECT_EQ(after.dM, before.dM);
        }
        EXPECT_EQ(after.scroll - before.scroll, c.scroll);
        EXPECT_EQ(after.life - before.life, c.life);
        if (c.effect) {
            // Coins burst where they lay; the others at the ninja, which was
            // put 0.15 above the pickup.
            const Vec3 shown = (fx->*c.effect)->transform().position();
            EXPECT_NEAR(shown.x, at.x, 0.3f);
            // The 0.1 margin is narrower than the 0.15 between the two heights, so an effect
            // played at the wrong one of them fails.
            EXPECT_NEAR(shown.y, c.atPickup ? at.y : 0.75f, 0.1f);
        }
    }
    // The shield pickup raised the shield for the hub's time.
    EXPECT_TRUE(ninja->BVed);
    // The life case ran after the shield was picked up, so tgbv was set from a slightly earlier
    // time; the 0.5 allows for those ticks.
    EXPECT_GT(ninja->tgbv, Time::time() + ninja->timeBV - 0.5f);
}

TEST_F(Pickups, AnUntaggedTriggerIsLeftAlone) {
    GameObject* zone = Scene::CreateObject("LabPlainTrigger");
    zone->transform().SetPosition({5, 0.75f, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    const Counters before = Read(*hub);
    // StandAt replaces the 0 height with 0.75, which puts the ninja right on the trigger's centre.
    StandAt({5, 0, 0});
    EXPECT_NE(Scene::Find("LabPlainTrigger"), nullptr);
    const Counters after = Read(*hub);
    EXPECT_EQ(after.coin, before.coin);
    EXPECT_EQ(after.dM, before.dM);
}

// Counts the diamonds dropped by kills: root objects tagged DM, leaving out LabDiamond, which
// belongs to the scene and would otherwise add one to each count.
int LiveDrops() {
    int n = 0;
    for (GameObject* o : Scene::RootObjects())
        n += o->CompareTag("DM") && o->name() != "LabDiamond";
    return n;
}

// Sixty kills at one in three give 20 drops on average. The bounds of 10 and 32 leave room for
// chance yet still fail a reward that drops on each kill or almost never.
TEST_F(Pickups, KilledEnemiesDropADiamondAboutOneTimeInThree) {
    // The fixed seed makes the draws, and so the number of drops, the same on each run.
    Random::Seed(7);
    ASSERT_TRUE(ninja->IsGrounded);
    const int dash0 = ninja->dashOk;
    for (int i = 0; i < 60; ++i) ninjaObj->SendMessage("NinjaKilledEnemy", Vec3{12, 1.5f, 0});
    Ticks(1);
    const int drops = LiveDrops();
    EXPECT_GE(drops, 10);
    EXPECT_LE(drops, 32);
    // Each kill adds one to dashOk whether or not a diamond drops: 60 here, and 90 after the
    // thirty kills without reward below.
    EXPECT_EQ(ninja->dashOk, dash0 + 60);
    // The lists are cleared; the ninja still stands.
    EXPECT_TRUE(ninja->GroundedToObjectsList.empty());
    EXPECT_TRUE(ninja->IsGrounded);

    for (int i = 0; i < 30; ++i) ninjaObj->SendMessage("NinjaKilledEnemyNoRw", Vec3{12, 1.5f, 0});
    Ticks(1);
    // Thirty more draws at one in three would almost surely add a drop, so an unchanged count
    // shows that this message gives none.
    EXPECT_EQ(LiveDrops(), drops);
    EXPECT_EQ(ninja->dashOk, dash0 + 90);
}

TEST_F(Pickups, APoppedDiamondRisesFallsBackAndCanBeCollected) {
    // Kills are sent until the first diamond appears; the seed fixes how many that takes.
    Random::Seed(1);
    while (LiveDrops() == 0) ninjaObj->SendMessage("NinjaKilledEnemy", Vec3{12, 1.5f, 0});
    Ticks(1);
    GameObject* drop = nullptr;
    for (GameObject* o : Scene::RootObjects())
        if (o->CompareTag("DM") && o->name() != "LabDiamond") drop = o;
    ASSERT_NE(drop, nullptr);
    // The peak is gathered tick by tick, since only the highest point tells a pop from a plain
    // fall. The kill was at height 1.5, so a top above 1.8 means the diamond really rose.
    float top = 0;
    for (int i = 0; i < 100; ++i) {
        Ticks(1);
        top = std::max(top, drop->transform().position().y);
    }
    EXPECT_GT(top, 1.8f);
    EXPECT_LT(top, 5);
    EXPECT_NEAR(drop->transform().position().y, 0.25f, 0.1f);  // resting on F
    const int dm = hub->dM;
    // The diamond's x is used and its height ignored, so the ninja stands over it at 0.75 while it
    // rests near 0.25.
    StandAt(drop->transform().position());
    EXPECT_GT(hub->dM, dm);
    EXPECT_EQ(LiveDrops(), 0);
}

// Needs no lab: the test builds its few objects by hand and calls the trigger handler itself.
class SoulCollectible : public WorldFixture {};

TEST_F(SoulCollectible, ReactsOnceToThePlayer) {
    Load("a", R"({"scene": "a", "objects": []})");
    GameObject* soul = Scene::CreateObject("Soul");
    auto* nc = soul->AddComponent<NinjaCollectible>();
    GameObject* sprites = Scene::CreateObject("SoulSprites");
    sprites->transform().SetParent(&soul->transform(), false);
    auto* ps = soul->AddComponent<ParticleSystem>();
    // The cap lies well above the burst of 10, so a second burst would show as 20 and not be cut
    // off.
    ps->maxParticles = 50;
    nc->SoulSprites = sprites;
    nc->SoulParticles = ps;
    GameObject* other = Scene::CreateObject("Stranger");
    auto* otherCol = other->AddComponent<BoxCollider2D>();
    GameObject* player = Scene::CreateObject("P");
    player->SetTag("Player");
    auto* playerCol = player->AddComponent<BoxCollider2D>();

    // The stranger has a collider but not the Player tag, so the soul must stay uncollected with
    // its sprites showing.
    nc->OnTriggerEnter2D(*otherCol);
    EXPECT_FALSE(nc->collected);
    EXPECT_TRUE(sprites->activeSelf());
    nc->OnTriggerEnter2D(*playerCol);
    // The second entry comes before any tick has run, while the soul still exists; the collected
    // flag must stop it from bursting again.
    nc->OnTriggerEnter2D(*playerCol);
    EXPECT_TRUE(nc->collected);
    EXPECT_FALSE(sprites->activeSelf());
    EXPECT_EQ(ps->particleCount(), 10);
    // At 50 ticks a second the soul is still there after 0.9 s and gone by 1.1 s, which brackets a
    // removal about one second after the touch.
    Ticks(45);
    EXPECT_NE(Scene::Find("Soul"), nullptr);
    Ticks(10);
    EXPECT_EQ(Scene::Find("Soul"), nullptr);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// Through the runner: what the pickups add is saved by the next death.
TEST(PickupsSaved, ADeathSavesTheCoinsAndDiamondsPickedUp) {
    TempDir tmp;
    const LabTrace t =
        RunLab(tmp, 40,
               "0 set #Player.position -17,0.75\n"
               "5 set #Player.position -20,0.75\n"
               "10 set #Player.position -23,0.75\n"
               "20 call Ninja.NinjaMovementScript.NinjaDiesKillZone\n",
               {"Hub.MainEventsLog.coin", "Hub.MainEventsLog.dM", "Hub.MainEventsLog.newScroll"},
               {"--pref", "Coin=int:100", "--pref", "DM=int:4", "--dump-prefs"});
    // The later checks read step 39, the last of the 40 steps, which a failed run may not have
    // recorded.
    ASSERT_EQ(t.exitCode, 0) << t.err;
    const int coin = t.at(39)["Hub.MainEventsLog.coin"].get<int>();
    const int dm = t.at(39)["Hub.MainEventsLog.dM"].get<int>();
    // The run starts with 100 coins and 4 diamonds in the prefs. A bag of 20 to 40 gives 120 to
    // 140 coins, and a diamond pickup of 1 to 3 gives 5 to 7.
    EXPECT_GE(coin, 120);
    EXPECT_LE(coin, 140);
    EXPECT_GE(dm, 5);
    EXPECT_LE(dm, 7);
    EXPECT_EQ(t.at(39)["Hub.MainEventsLog.newScroll"], 1);
    ASSERT_TRUE(t.prefs.is_object()) << t.err;
    // The amounts are drawn at random, so the saved values are compared with the counters of the
    // last record and not with fixed numbers.
    EXPECT_EQ(t.prefs["Coin"]["value"], coin);
    EXPECT_EQ(t.prefs["DM"]["value"], dm);
    EXPECT_EQ(t.prefs["Chet"]["value"], 1);
}

}  // namespace
}  // namespace kv::test
