// The ninja's own hazard tests by tag, checkpoints as the ninja sees them,
// and the exit gates' hand-over to the hub, on the real lab scene.
#include <gtest/gtest.h>

#include <cmath>

#include "game/level/main_events_log.h"
#include "game/player/camera_follow_target.h"
#include "game/player/lab_world.h"
#include "game/player/ninja_movement_script.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace kv {

// Counts the "KilledPlayer" messages a trap receives.
class LabTrapProbe : public Component {
public:
    int killed = 0;
    void KilledPlayer() { ++killed; }
    // Registering the method under the message's name ties a KilledPlayer message to the counter.
    static void Reflect(ClassBuilder& b) {
        b.field("killed", &LabTrapProbe::killed)
            .handler("KilledPlayer", &LabTrapProbe::KilledPlayer);
    }
};
KV_COMPONENT(LabTrapProbe);

namespace test {
namespace {

// Fixture that lets the lab run for 60 ticks before a test acts. SetUp finds the three pointers
// anew, so tests that rebuild the scene inside a loop must read them again afterwards, as they do
// through the members.
class NinjaHazards : public LabWorld {
protected:
    void SetUp() override {
        LabWorld::SetUp();
        Ticks(60);
        ninjaObj = Obj("Ninja");
        ninja = ninjaObj->GetComponent<NinjaMovementScript>();
        hub = MainEventsLog::Find();
        ASSERT_TRUE(ninja && hub);
    }
    /// A hazard box over the ninja (a trigger, or solid just above its head
    /// for a falling prop to land on it).
    GameObject* Hazard(const char* tag, bool trigger) {
        GameObject* o = Scene::CreateObject(std::string("Lab") + tag);
        o->SetTag(tag);
        const Vec3 p = ninjaObj->transform().position();
        // A trigger overlaps the ninja from the start. The solid box is 0.8 high and centred 1.2
        // up, so its lower edge begins 0.8 above the ninja's position.
        o->transform().SetPosition({p.x, trigger ? p.y : p.y + 1.2f, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize({1, trigger ? 1.0f : 0.8f});
        box->SetIsTrigger(trigger);
        if (!trigger) {
            auto* rb = o->AddComponent<Rigidbody2D>();
            // The fall has to end within the 25 ticks, 0.5 s, that the test waits for a hit.
            rb->gravityScale = 3;
        }
        return o;
    }
    GameObject* ninjaObj = nullptr;
    NinjaMovementScript* ninja = nullptr;
    MainEventsLog* hub = nullptr;
};

TEST_F(NinjaHazards, TagsKillByTheirKind) {
    struct Case {
        const char* tag;
        bool trigger;
        bool shieldSaves;
    };
    for (const Case& c :
         {Case{"TrapDoc", true, true}, Case{"Ong", true, true}, Case{"TrapLua", true, true},
          Case{"Trap2", true, false}, Case{"KillZone", true, false}, Case{"Trap", false, false},
          Case{"Enemy", true, false}}) {
        for (bool shield : {false, true}) {
            SCOPED_TRACE(std::string(c.tag) + (shield ? " shielded" : ""));
            // Every combination needs a fresh scene, since a death changes the ninja's state and
            // would carry over into the next case.
            TearDown();
            SetUp();
            if (shield) ninjaObj->SendMessage("AnBV");
            Ticks(2);
            const int deaths = hub->chet;  // the store keeps the count across runs
            GameObject* h = Hazard(c.tag, c.trigger);
            // The probe goes on before any tick, so it is there when the hit happens.
            auto* probe = h->AddComponent<LabTrapProbe>();
            Ticks(25);
            // Enemy is the control case: the ninja's own tag test must not kill on it, shielded or
            // not.
            const bool harmful = std::string(c.tag) != "Enemy";
            // With the shield up, TrapDoc gives false because the shield saves, while Trap2 still
            // gives true.
            const bool dies = harmful && !(shield && c.shieldSaves);
            EXPECT_EQ(ninja->isDieing, dies);
            EXPECT_EQ(hub->chet - deaths, dies ? 1 : 0);
            // This reads as (tag is Trap2 and the ninja dies) ? 1 : 0, so the other tags must
            // leave the counter at zero even when they kill.
            EXPECT_EQ(probe->killed, std::string(c.tag) == "Trap2" && dies ? 1 : 0);
        }
    }
}

TEST_F(NinjaHazards, CheckpointFeedbackShowsAboutOneTimeInThree) {
    // A fixed seed makes the count below repeatable.
    Random::Seed(3);
    ParticleSystem* ps = ninja->CheckParticle.get();
    ASSERT_NE(ps, nullptr);
    int shown = 0;
    for (int i = 0; i < 300; ++i) {
        const Vec3 p{static_cast<float>(i), 2, 0};
        // Parked far away first, so its x can match p.x only if this checkpoint message moved it
        // there.
        ps->transform().SetPosition({-999, 0, 0});
        ninjaObj->SendMessage("EnterCheckPoint", p);
        EXPECT_EQ(ninja->ActiveCheckpoint.x, p.x);  // moved every time
        shown += std::abs(ps->transform().position().x - p.x) < 0.01f;
    }
    // One in three of 300 is 100, with a standard deviation of about 8. The bounds leave roughly
    // three deviations below and four above.
    EXPECT_GT(shown, 75);
    EXPECT_LT(shown, 135);
}

TEST_F(NinjaHazards, TheLabCheckpointMovesTheRespawnOnce) {
    ninjaObj->transform().SetPosition({-10.5f, 0.75f, 0});
    Ticks(3);
    // The stored x is the checkpoint's own -10, not the ninja's -10.5.
    EXPECT_FLOAT_EQ(ninja->ActiveCheckpoint.x, -10);
    // A marker value replaces the stored point and the ninja steps away, so the return counts as a
    // new entry. If the checkpoint fired again, the 0 would turn back into -10.
    ninja->ActiveCheckpoint = {0, 0.75f, 0};
    ninjaObj->transform().SetPosition({-5, 0.75f, 0});
    Ticks(3);
    ninjaObj->transform().SetPosition({-10.5f, 0.75f, 0});
    Ticks(3);
    EXPECT_FLOAT_EQ(ninja->ActiveCheckpoint.x, 0);  // a passed checkpoint stays spent
}

TEST_F(NinjaHazards, ExitGatesHandTheCameraAndTheControlsOver) {
    struct Case {
        const char* message;
        bool runsRight;
        int finish;
    };
    for (const Case& c :
         {Case{"CongFinish", true, 0}, Case{"CongBai1", true, 1}, Case{"CongPortal", false, 2}}) {
        SCOPED_TRACE(c.message);
        // Without a new scene, the hidden controls left by one gate would let the next case pass
        // without doing anything.
        TearDown();
        SetUp();
        // Left is held beforehand so that the hand-over has something to clear.
        ninjaObj->SendMessage("Button_Left_press");
        GameObject* gate = Scene::CreateObject("LabGate");
        ASSERT_TRUE(ninjaObj->SendMessage(c.message, gate));
        EXPECT_FALSE(ninja->Btn_Left_bool);
        EXPECT_EQ(ninja->Btn_Right_bool, c.runsRight);
        auto* cam = Scene::FindWithTag("Cam")->GetComponent<CameraFollowTarget>();
        EXPECT_EQ(cam->FollowTargetOBJ.get(), gate);
        EXPECT_FALSE(Obj("PlayCanvas")->activeSelf());
        EXPECT_EQ(hub->kieucong, c.finish);
    }
}

}  // namespace
}  // namespace test
}  // namespace kv
