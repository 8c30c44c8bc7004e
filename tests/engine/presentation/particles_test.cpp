/*
 * Drives three particle systems through fixed ticks of 0.02 s and checks pool size, ageing,
 * emission, sub-effects, the list of busy systems and repeatable randomness. A fixture loads them
 * from scene data: a capped burst with a child effect, and a separate looping emitter. Nothing
 * plays on load, so each test starts the systems itself, advances time with Ticks and then reads
 * the particles. Lifetimes have equal lower and upper bounds, which makes ages and end times exact
 * although start speeds vary.
 */
#include "platform/particles.h"

#include <gtest/gtest.h>

#include "engine/particles/particle_simulation.h"
#include "engine/scene/world.h"
#include "platform/random.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class ParticleTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Load("a", R"({"objects": [
          {"name": "Blood", "position": [3, 2], "components": [{"type": "ParticleSystem",
             "duration": 0.2, "rateOverTime": 0, "burstTimes": [0], "burstCounts": [30], "maxParticles": 12,
             "startLifetime": [0.4, 0.4], "startSpeed": [2, 4], "gravityModifier": 1,
             "endColor": [1, 1, 1, 0], "endSize": 0.5, "shape": "Circle", "shapeRadius": 0.2}],
           "children": [{"name": "Mist", "components": [{"type": "ParticleSystem",
             "duration": 1, "rateOverTime": 20, "startLifetime": [2, 2], "maxParticles": 50}]}]},
          {"name": "Drip", "components": [{"type": "ParticleSystem", "loop": true, "duration": 0.5,
             "rateOverTime": 10, "startSpeed": [0, 0], "gravityModifier": 1, "startLifetime": [5, 5],
             "maxParticles": 100}]}]})");
        // These pointers belong to the loaded scene. A test that calls Load again has to look them
        // up anew before using them.
        blood = Scene::Find("Blood")->GetComponent<ParticleSystem>();
        mist = Scene::Find("Mist")->GetComponent<ParticleSystem>();
        drip = Scene::Find("Drip")->GetComponent<ParticleSystem>();
    }
    ParticleSystem *blood = nullptr, *mist = nullptr, *drip = nullptr;
};

TEST_F(ParticleTest, BurstFillsTheFixedPoolWithoutGrowingIt) {
    // The capacity is read before the first Play: the pool already has its full size of
    // maxParticles, 12, when the burst arrives.
    const size_t pool = blood->particles().capacity();
    EXPECT_EQ(pool, 12u);
    blood->Play(false);
    Ticks(1);
    EXPECT_EQ(blood->particleCount(), 12) << "the pool caps the burst of 30";
    // The replays come 3 ticks, 0.06 s, apart while particles live 0.4 s, so each new burst meets
    // a pool still filled by the one before. That is the moment a growing vector would reallocate.
    for (int i = 0; i < 5; ++i) {
        blood->transform().SetPosition({float(i), 0, 0});
        blood->Play(false);
        Ticks(3);
    }
    EXPECT_EQ(blood->particles().capacity(), pool);
}

TEST_F(ParticleTest, ParticlesAgeFadeShrinkAndFallThenTheEffectEnds) {
    blood->Play(false);
    // The first tick creates the burst at age 0 and the other ten age it by 0.2 s, half of the 0.4
    // s lifetime. Alpha on its way from 1 to 0 is then 0.5, and size on its way to 0.5 of the
    // start is 0.75 of it. The 0.2 s duration is over too, so emission has ended while the
    // particles live on.
    Ticks(11);  // 0.2 s after the burst
    ASSERT_GT(blood->particleCount(), 0);
    const Particle& p = blood->particles().front();
    EXPECT_NEAR(p.age, 0.2f, 1e-5);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(p.size, p.startSize * 0.75f, 1e-4);
    EXPECT_FALSE(blood->isEmitting());
    EXPECT_TRUE(blood->IsAlive(false));
    Ticks(10);
    EXPECT_EQ(blood->particleCount(), 0);
    EXPECT_FALSE(blood->IsAlive(false));
}

TEST_F(ParticleTest, AliveTestAndCommandsCoverSubEffects) {
    blood->Play();
    // After 0.5 s the burst's 0.4 s particles are gone, while the child emits for 1 s and its
    // particles live 2 s.
    Ticks(25);
    EXPECT_FALSE(blood->IsAlive(false));
    EXPECT_TRUE(blood->IsAlive(true)) << "the mist child still has particles";
    // Clear removes the particles of the child as well but lets it go on emitting. StopAndClear
    // also ends the emission, which is why nothing is alive afterwards.
    blood->Clear();
    EXPECT_EQ(mist->particleCount(), 0);
    EXPECT_TRUE(mist->isEmitting());
    blood->StopAndClear();
    EXPECT_FALSE(blood->IsAlive(true));
}

TEST_F(ParticleTest, GravityAndLoopingEmission) {
    drip->Play();
    Ticks(50);  // 1 s: two loops at 10 per second
    EXPECT_EQ(drip->particleCount(), 10);
    // The first particle is owed after 0.1 s and has fallen for 0.9 s since.
    EXPECT_NEAR(drip->particles().front().velocity.y, -9.81f * 0.9f, 1e-3);
    const float t = drip->time();
    drip->Play();
    EXPECT_EQ(drip->time(), t) << "playing a looping system that is emitting changes nothing";
    drip->Stop();
    // The oldest particle is under 2 s old after these ticks and lives 5 s, so a changed count
    // could only come from new emission.
    Ticks(50);
    EXPECT_EQ(drip->particleCount(), 10) << "stopped: no new particles, the old live on";
}

TEST_F(ParticleTest, OnlyBusySystemsAreSteppedAndAnIdleOneLeavesTheList) {
    auto* sim = world->GetSystem<particles::ParticleSimulation>();
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->BusyCount(), 0u) << "nothing plays on awake";
    blood->Play(false);
    blood->Play(false);
    EXPECT_EQ(sim->BusyCount(), 1u) << "listed once";
    Ticks(1);
    EXPECT_EQ(blood->particleCount(), 12);
    Ticks(25);  // the burst's particles live 0.4 s
    EXPECT_EQ(blood->particleCount(), 0);
    EXPECT_EQ(sim->BusyCount(), 0u);
    // Emit works on a system that is not playing. Its particles exist before the next tick and are
    // aged by it, hence 0.02, whereas a burst is created during the tick and starts at 0.
    blood->Emit(3);
    EXPECT_EQ(sim->BusyCount(), 1u) << "particles emitted by hand wake it";
    Ticks(1);
    EXPECT_EQ(blood->particleCount(), 3);
    EXPECT_NEAR(blood->particles().front().age, 0.02f, 1e-6) << "stepped after waking";
}

TEST_F(ParticleTest, EffectsRepeatAndLeaveTheGameRandomAlone) {
    Random::Seed(42);
    // The first value after seeding with 42. If the effect drew from the game's generator, the
    // value read at the end of run would be a later one in the sequence.
    const float expected = Random::Value();
    auto run = [&] {
        Random::Seed(42);
        blood->StopAndClear();
        blood->Play(false);
        Ticks(3);
        std::vector<float> xs;
        for (auto& p : blood->particles()) xs.push_back(p.position.x);
        EXPECT_EQ(Random::Value(), expected);
        return xs;
    };
    // The second run uses a freshly loaded scene with the same name, position and burst settings
    // but without the child, end colour and end size. The x positions must match exactly, so the
    // seed cannot depend on the object's identity. The lambda reads the blood member when called
    // and so picks up the new pointer.
    auto first = run();
    Load(
        "a",
        R"({"objects": [{"name": "Blood", "components": [{"type": "ParticleSystem", "duration": 0.2,
        "rateOverTime": 0, "burstTimes": [0], "burstCounts": [30], "maxParticles": 12,
        "startLifetime": [0.4, 0.4], "startSpeed": [2, 4], "gravityModifier": 1, "shape": "Circle",
        "shapeRadius": 0.2}], "position": [3, 2]}]})");
    blood = Scene::Find("Blood")->GetComponent<ParticleSystem>();
    EXPECT_EQ(run(), first) << "same name, same seed: the same spray";
}

}  // namespace
}  // namespace kv::test
