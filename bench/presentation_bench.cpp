// Per-frame cost of the presentation systems in a busy level: animators
// swapping frames and firing events, particle sprays, running tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/reflect.h"
#include "platform/tween.h"

namespace kv {
namespace {

// Receives by name what the benchmarks fire: the Strike clip's event calls "Chem" and each value
// tween's update calls "Slide". The strings registered in Reflect must match the ones in the clip
// JSON and in `onUpdate`.
class BenchStrikeSink : public Component {
public:
    int strikes = 0;
    void Chem() { ++strikes; }
    void Slide(float) {}
    static void Reflect(ClassBuilder& b) {
        b.handler("Chem", &BenchStrikeSink::Chem).handler("Slide", &BenchStrikeSink::Slide);
    }
};
KV_COMPONENT(BenchStrikeSink);

/// A level of `n` objects, each carrying the given components JSON.
struct PresentationWorld {
    // Writes a small data folder, then loads it through the real catalog and world, so the files
    // must be complete before `SceneCatalog` and `LoadSceneNow` run. `components` is pasted
    // unescaped into every object and must be a valid JSON array.
    PresentationWorld(int n, const std::string& components) {
        // The process id keeps parallel runs apart, but two of these alive in one process would
        // share the folder, and the first destroyed would delete it.
        dir = std::filesystem::temp_directory_path() /
              ("kavelor-presbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "anim");
        std::ofstream(dir / "scenes" / "index.json") << R"({"scenes": ["bench"]})";
        std::ofstream(dir / "anim" / "soldier.json") << R"({
          "parameters": {"Follow": "bool", "Attack": "trigger"},
          "states": [
            {"name": "Walk", "clip": {"frames": ["a0", "a1", "a2", "a3", "a4", "a5"], "fps": 12, "loop": true}},
            {"name": "Strike", "clip": {"frames": ["s0", "s1", "s2"], "fps": 10,
                                        "events": [{"time": 0.15, "function": "Chem"}]}}],
          "transitions": [{"from": "Walk", "to": "Strike", "when": [["Attack"]]},
                          {"from": "Strike", "to": "Walk", "exitTime": 1}]})";
        std::ofstream scene(dir / "scenes" / "bench.json");
        scene << R"({"objects": [)";
        // Objects stand one unit apart on x, with a comma before all but the first: n = 2 gives o0
        // at [0, 0] and o1 at [1, 0].
        for (int i = 0; i < n; ++i)
            scene << (i ? "," : "") << R"({"name": "o)" << i << R"(", "position": [)" << i
                  << R"(, 0], "components": )" << components << "}";
        scene << "]}";
        // Unlike the temporary streams above, this one lives to the end of the constructor, so it
        // is closed here to flush the JSON before the scene is loaded.
        scene.close();
        Prefs::Install(&prefs);
        catalog = std::make_unique<SceneCatalog>(dir);
        world = std::make_unique<World>();
        world->MakeCurrent();
        world->SetCatalog(catalog.get());
        world->LoadSceneNow("bench");
        // One tick up front keeps first-tick work out of the timed loop.
        world->Tick(0.02);
    }
    ~PresentationWorld() {
        // The world goes first, while the catalog and preference store it was given still exist;
        // the store is uninstalled before the member behind that pointer dies.
        world.reset();
        Prefs::Install(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
};

void BM_AnimatorsStriking(benchmark::State& state) {
    SetLogToStderr(false);
    PresentationWorld w(
        static_cast<int>(state.range(0)),
        R"([{"type": "SpriteRenderer"}, {"type": "Animator", "controller": "soldier"},
                            {"type": "BenchStrikeSink"}])");
    int frame = 0;
    // 25 ticks of 0.02 s make 0.5 s, longer than the 0.3 s Strike clip (3 frames at 10 fps). The
    // walk over live components is timed too, on every 25th tick.
    for (auto _ : state) {
        // Every soldier strikes twice a second.
        if (++frame % 25 == 0)
            for (auto* c : w.world->LiveComponents())
                if (auto* a = dynamic_cast<Animator*>(c)) a->SetTrigger("Attack");
        w.world->Tick(0.02);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsStriking)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ParticleSprays(benchmark::State& state) {
    SetLogToStderr(false);
    // At 200 particles a second living 0.45 s on average, about 90 would be alive, so the cap of
    // 64 is what limits each system.
    PresentationWorld w(
        static_cast<int>(state.range(0)),
        R"([{"type": "ParticleSystem", "loop": true, "playOnAwake": true, "rateOverTime": 200,
                             "maxParticles": 64, "startLifetime": [0.3, 0.6], "gravityModifier": 1,
                             "shape": "Circle", "endSize": 0.2}])");
    for (auto _ : state) w.world->Tick(0.02);
    // Counts every system as full, at 64 particles per tick.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 64);
}
BENCHMARK(BM_ParticleSprays)->Arg(15)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ValueTweens(benchmark::State& state) {
    SetLogToStderr(false);
    PresentationWorld w(static_cast<int>(state.range(0)), R"([{"type": "BenchStrikeSink"}])");
    // The objects have no parent, so this starts one tween on each. At 1e6 s, or 50 million ticks,
    // none finishes while being timed.
    for (auto* r : w.world->Roots())
        Tween::ValueTo(r, {{"from", 0},
                           {"to", 1},
                           {"time", 1e6f},
                           {"easetype", "easeOutQuad"},
                           {"onUpdate", "Slide"}});
    for (auto _ : state) w.world->Tick(0.02);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ValueTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
