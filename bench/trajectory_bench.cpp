// Cost of a grenade thrower's aim: the force search runs up to 24 trajectory
// predictions (force 0.5 to 12 in steps of 0.5) of up to 150 steps each, a
// ray cast between successive points, against a level of 150 terrain boxes
// over 300 units.
//
// - ThrowWorstCase: all 24 predictions, the ninja out of reach (every force
//   is tried) under the left throw's gravity / 11.
// - OnePredictionOpenSky: one prediction of the full 150 steps that meets
//   nothing (the longest single prediction).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/physics.h"
#include "platform/trajectory.h"

namespace kv {
namespace {

class TerrainLevel {
public:
    TerrainLevel() {
        dir_ = std::filesystem::temp_directory_path() /
               ("kavelor-trajectory-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes/index.json") << R"({"scenes": ["level"]})";
        std::string objs;
        auto box = [&](int i, float x, float y, float w, float h) {
            objs += (objs.empty() ? "" : ", ") + std::string("{\"name\": \"T") + std::to_string(i) +
                    "\", \"layer\": 9, \"position\": [" + std::to_string(x) + ", " +
                    std::to_string(y) +
                    "], \"components\": [{\"type\": \"BoxCollider2D\", \"size\": [" +
                    std::to_string(w) + ", " + std::to_string(h) + "]}]}";
        };
        int n = 0;
        for (int i = 0; i < 100; ++i) box(n++, i * 3.0f + 1.5f, (i % 7 == 3) ? 0.0f : -0.5f, 3, 1);
        for (int i = 0; i < 50; ++i) box(n++, i * 6.0f + 3, 6.0f + (i % 3), 2.5f, 0.4f);
        objs += R"(, {"name": "Thrower", "position": [150, 1], "components": [
            {"type": "BoxCollider2D", "size": [0.8, 1.8]}, {"type": "TrajectoryPredictor"}]})";
        std::ofstream(dir_ / "scenes/level.json") << "{\"objects\": [" + objs + "]}";
        catalog_ = std::make_unique<SceneCatalog>(dir_);
        world_ = std::make_unique<World>();
        world_->SetCatalog(catalog_.get());
        world_->MakeCurrent();
        world_->LoadSceneNow("level");
        world_->Tick(0.02);
        predictor_ = Scene::Find("Thrower")->GetComponent<TrajectoryPredictor>();
        predictor_->layerMask = 1 << 9;
    }
    ~TerrainLevel() {
        world_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TrajectoryPredictor& predictor() { return *predictor_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<SceneCatalog> catalog_;
    std::unique_ptr<World> world_;
    TrajectoryPredictor* predictor_ = nullptr;
};

void ThrowWorstCase(benchmark::State& state) {
    TerrainLevel level;
    TrajectoryPredictor& tp = level.predictor();
    const Vec2 hand{149.6f, 1.6f};
    const Vec2 dir{-0.7071f, 0.7071f};
    const Vec2 g = Physics2D::gravity() * (1.0f / 11);
    int steps = 0;
    for (auto _ : state) {
        float landing = hand.x;
        for (float force = 0.5f; force <= 12.0f; force += 0.5f) {
            landing = tp.Predict2D(hand, dir * force, g).point.x;
            steps += tp.lastHit().steps;
        }
        benchmark::DoNotOptimize(landing);
    }
    state.counters["steps_per_throw"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
}
BENCHMARK(ThrowWorstCase)->Unit(benchmark::kMicrosecond);

void OnePredictionOpenSky(benchmark::State& state) {
    TerrainLevel level;
    TrajectoryPredictor& tp = level.predictor();
    for (auto _ : state) {
        const TrajectoryHit& hit = tp.Predict2D({150, 20}, {3, 30}, {0, -1});
        benchmark::DoNotOptimize(hit.point);
    }
}
BENCHMARK(OnePredictionOpenSky)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
