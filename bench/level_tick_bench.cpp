// Cost of one 0.02 s tick of the first real level (truc1, as the headless
// runner ticks it, the ninja standing at the start) beside Box2D alone
// stepping a copy of the same bodies and fixtures, in the same run. What
// the tick costs above the raw step is the runtime's overhead: components,
// animators, contact reports, syncing bodies with transforms.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/physics/physics_system.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "longer_level.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {
namespace {

struct Level {
    explicit Level(const std::string& scene,
                   const std::filesystem::path& dataDir = KV_SOURCE_DATA_DIR) {
        SetLogToStderr(false);
        Prefs::Install(&prefs);
        catalog = std::make_unique<SceneCatalog>(dataDir);
        world = std::make_unique<World>();
        world->SetCatalog(catalog.get());
        world->MakeCurrent();
        world->LoadSceneNow(scene);
        // Past the level-start fade, bodies settled.
        for (int i = 0; i < 100; ++i) world->Tick(0.02);
    }
    ~Level() {
        world.reset();
        catalog.reset();
        Prefs::Install(nullptr);
        SetLogToStderr(true);
    }
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
};

// Every body and fixture of the level's Box2D world, in a world of its own.
std::unique_ptr<b2World> CopyOf(b2World& src) {
    auto dst = std::make_unique<b2World>(src.GetGravity());
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef d;
        d.type = b->GetType();
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.awake = b->IsAwake();
        d.allowSleep = b->IsSleepingAllowed();
        d.fixedRotation = b->IsFixedRotation();
        d.bullet = b->IsBullet();
        d.enabled = b->IsEnabled();
        d.gravityScale = b->GetGravityScale();
        d.linearDamping = b->GetLinearDamping();
        d.angularDamping = b->GetAngularDamping();
        b2Body* copy = dst->CreateBody(&d);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
        if (b->GetType() == b2_dynamicBody) {
            b2MassData m;
            b->GetMassData(&m);
            copy->SetMassData(&m);
        }
    }
    return dst;
}

void BM_Truc1Tick(benchmark::State& state) {
    Level level("truc1");
    state.counters["objects"] = static_cast<double>(level.world->ObjectCount());
    for (auto _ : state) level.world->Tick(0.02);
}
BENCHMARK(BM_Truc1Tick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LongerTruc1Tick(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    Level level("truc1x" + std::to_string(copies), bench::DataWithLongerLevel("truc1", copies));
    state.counters["objects"] = static_cast<double>(level.world->ObjectCount());
    for (auto _ : state) level.world->Tick(0.02);
}
BENCHMARK(BM_LongerTruc1Tick)
    ->Arg(1)
    ->Arg(3)
    ->Arg(6)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Truc1RawBox2D(benchmark::State& state) {
    Level level("truc1");
    auto* physics = level.world->GetSystem<physics::PhysicsSystem>();
    auto copy = CopyOf(physics->b2world());
    const auto& s = physics->settings();
    state.counters["bodies"] = copy->GetBodyCount();
    for (auto _ : state) copy->Step(0.02f, s.velocityIterations, s.positionIterations);
}
BENCHMARK(BM_Truc1RawBox2D)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kv
