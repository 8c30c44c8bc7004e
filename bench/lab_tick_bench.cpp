// Cost of one 0.02 s tick of the player lab scene (ninja, level hub with its
// HUD and boards, camera and parallax, effect spawner, shuriken pool, moving
// platform), as the headless runner ticks it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "game/player/ninja_movement_script.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace kv {
namespace {

struct Lab {
    Lab() {
        SetLogToStderr(false);
        Prefs::Install(&prefs);
        catalog = std::make_unique<SceneCatalog>(KV_SOURCE_DATA_DIR);
        world = std::make_unique<World>();
        world->SetCatalog(catalog.get());
        world->MakeCurrent();
        world->LoadSceneNow("lab");
        // Past the level-start fade, as play is.
        for (int i = 0; i < 60; ++i) world->Tick(0.02);
        ninja = Scene::Find("Ninja")->GetComponent<NinjaMovementScript>();
    }
    ~Lab() {
        world.reset();
        catalog.reset();
        Prefs::Install(nullptr);
        SetLogToStderr(true);
    }
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
    NinjaMovementScript* ninja = nullptr;
};

void BM_LabTickStanding(benchmark::State& state) {
    Lab lab;
    for (auto _ : state) lab.world->Tick(0.02);
}
BENCHMARK(BM_LabTickStanding);

// Running back and forth with a jump now and then: contacts begin and end,
// the follower re-parents, the animator changes state.
void BM_LabTickRunningAndJumping(benchmark::State& state) {
    Lab lab;
    int tick = 0;
    for (auto _ : state) {
        if (tick % 200 == 0) lab.ninja->Button_Right_press();
        if (tick % 200 == 100) lab.ninja->Button_Left_press();
        if (tick % 50 == 25) lab.ninja->Button_Jump_press();
        lab.world->Tick(0.02);
        ++tick;
    }
}
BENCHMARK(BM_LabTickRunningAndJumping);

}  // namespace
}  // namespace kv
