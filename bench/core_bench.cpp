// Cost of the runtime itself: one tick with many live objects, and named
// messages.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/reflect.h"

namespace kv {
namespace {

class BenchSpinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 1; }
    static void Reflect(ClassBuilder& b) { b.field("angle", &BenchSpinner::angle); }
};
class BenchStepper : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
    // SendMessage reaches this through the name "Bump" registered in Reflect, so the two strings
    // have to agree.
    void Bump() { ++steps; }
    static void Reflect(ClassBuilder& b) {
        b.field("steps", &BenchStepper::steps).handler("Bump", &BenchStepper::Bump);
    }
};
KV_COMPONENT(BenchSpinner);
KV_COMPONENT(BenchStepper);

// A world of the given number of objects, loaded from a scene file written to a temporary folder.
// The process id in the folder's name keeps two runs apart; within one process only one BenchWorld
// may live at a time, as each removes the same folder.
struct BenchWorld {
    explicit BenchWorld(int objects) {
        dir = std::filesystem::temp_directory_path() /
              ("kavelor-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "index.json") << R"({"scenes": ["bench"]})";
        std::ofstream scene(dir / "scenes" / "bench.json");
        scene << R"({"objects": [)";
        // The comma goes before every object but the first, which keeps the list valid JSON;
        // object 2 is named o2 and stands at x = 2.
        for (int i = 0; i < objects; ++i)
            scene << (i ? "," : "") << R"({"name": "o)" << i << R"(", "position": [)" << i
                  << R"(, 0], "components": [{"type": "BenchSpinner"}, {"type": "BenchStepper"}]})";
        scene << "]}";
        // The stream lives until the constructor ends, so it is closed here to get its buffered
        // text on disk before the scene is loaded.
        scene.close();
        Prefs::Install(&prefs);
        catalog = std::make_unique<SceneCatalog>(dir);
        world = std::make_unique<World>();
        world->MakeCurrent();
        world->SetCatalog(catalog.get());
        world->LoadSceneNow("bench");
        world->Tick(0.02);  // past Start
    }
    ~BenchWorld() {
        // The world goes first, while the preferences and the catalogue it was given still exist.
        world.reset();
        Prefs::Install(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
};

void BM_Tick(benchmark::State& state) {
    SetLogToStderr(false);
    BenchWorld w(static_cast<int>(state.range(0)));
    for (auto _ : state) w.world->Tick(0.02);
    // An item is one object with both its components, not one component.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Tick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NamedMessages(benchmark::State& state) {
    BenchWorld w(100);
    std::vector<GameObject*> targets;
    for (auto* r : w.world->Roots()) targets.push_back(r);
    for (auto _ : state) {
        // Messages go round the roots in turn: with 100 roots, each gets 100 of the 10000.
        for (int i = 0; i < 10000; ++i)
            targets[static_cast<size_t>(i) % targets.size()]->SendMessage(
                "Bump", {}, SendOptions::DontRequireReceiver);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_NamedMessages)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
