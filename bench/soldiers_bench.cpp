// Cost of one 0.02 s tick of a soldier level: the enemies lab's floor, ninja,
// hub, camera and effects with the lab's own soldiers taken out, then 60
// soldiers spread over 600 units with the ninja (shielded, so he lives)
// among 5 of them. The activation window must leave the other 55 nearly free.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "game/player/ninja_movement_script.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {
namespace {

constexpr float kNinjaX = 300;
// Kinds that only spark on the shield, so the shielded ninja stays alive.
const char* const kNear[] = {"LinhCamKiem", "LinhGacKG", "LinhGacSung", "LinhDash", "LinhGacKK"};
const char* const kAll[] = {"LinhCamKiem", "LinhDash", "LinhGacKG", "LinhGacSung",
                            "LinhGacKK",   "LinhGai",  "LinhNemBom"};

enum class Crowd { None, NearOnly, All };

struct SoldierLevel {
    explicit SoldierLevel(Crowd crowd) {
        SetLogToStderr(false);
        Prefs::Install(&prefs);
        catalog = std::make_unique<SceneCatalog>(KV_SOURCE_DATA_DIR);
        world = std::make_unique<World>();
        world->SetCatalog(catalog.get());
        world->MakeCurrent();
        world->LoadSceneNow("lab_enemies");
        for (const char* lane :
             {"Sword", "Duelist", "Spear", "Rifle", "Charger", "Shield", "Bomber", "Blocked"})
            if (GameObject* o = Scene::Find(lane)) Scene::Destroy(o);
        world->Tick(0.02);
        GameObject* ninja = Scene::Find("Ninja");
        ninja->transform().SetPosition({kNinjaX, 0.75f, 0});
        ninja->GetComponent<NinjaMovementScript>()->tgbv = 1e9f;
        if (GameObject* cam = Scene::FindWithTag("Cam"))
            cam->transform().SetPosition({kNinjaX, 3, 0});
        if (crowd != Crowd::None) Populate(crowd == Crowd::All);
        // Past the level-start fade and the first sightings.
        for (int i = 0; i < 100; ++i) world->Tick(0.02);
    }
    ~SoldierLevel() {
        world.reset();
        catalog.reset();
        Prefs::Install(nullptr);
        SetLogToStderr(true);
    }
    void Populate(bool far) {
        // Five within 35 units of the ninja, on both sides.
        const float nearX[] = {kNinjaX - 20, kNinjaX - 9, kNinjaX + 7, kNinjaX + 16, kNinjaX + 27};
        for (int i = 0; i < 5; ++i) Place(kNear[i], nearX[i]);
        if (!far) return;
        // Fifty-five more over the rest of 0..600, every one beyond the window.
        int placed = 0;
        for (int i = 0; placed < 55; ++i) {
            const float x = 5.0f + i * 10.0f;
            if (std::fabs(x - kNinjaX) <= 36) continue;
            Place(kAll[placed % 7], x);
            ++placed;
        }
    }
    void Place(const char* kind, float x) {
        Scene::Instantiate(TemplateRef{kind}, {x, 0, 0});
        ++count;
    }
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
    int count = 0;
};

void Run(benchmark::State& state, Crowd crowd) {
    SoldierLevel level(crowd);
    for (auto _ : state) level.world->Tick(0.02);
    state.counters["soldiers"] = level.count;
}

void BM_SoldierLevelNoSoldiers(benchmark::State& state) {
    Run(state, Crowd::None);
}
BENCHMARK(BM_SoldierLevelNoSoldiers);

void BM_SoldierLevelFiveNear(benchmark::State& state) {
    Run(state, Crowd::NearOnly);
}
BENCHMARK(BM_SoldierLevelFiveNear);

void BM_SoldierLevelSixty(benchmark::State& state) {
    Run(state, Crowd::All);
}
BENCHMARK(BM_SoldierLevelSixty);

}  // namespace
}  // namespace kv
