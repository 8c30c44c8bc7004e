/*
 * Times the drawing of sprites, either the whole library at once or one family chosen by name
 * prefix, and the filling of a circle path. The library benchmark goes through Get on a new
 * ArtLibrary each iteration, while the family one collects its names before the timed loop and
 * then calls Generate.
 */
#include <benchmark/benchmark.h>

#include "engine/art/art_library.h"
#include "engine/art/canvas.h"

namespace kv::art {
namespace {

// Start-up cost if every sprite were drawn up front.
void BM_GenerateFullLibrary(benchmark::State& state) {
    for (auto _ : state) {
        ArtLibrary lib;
        for (const std::string& name : lib.Names()) benchmark::DoNotOptimize(lib.Get(name));
    }
}
BENCHMARK(BM_GenerateFullLibrary)->Unit(benchmark::kMillisecond);

// What a level pays lazily for its own sprites, by family.
void BM_GenerateFamily(benchmark::State& state, const char* prefix) {
    ArtLibrary names;
    std::vector<std::string> picked;
    // rfind with position 0 can match only at the start, so "ninja_" takes "ninja_x" but not
    // "x_ninja_".
    for (const std::string& n : names.Names())
        if (n.rfind(prefix, 0) == 0) picked.push_back(n);
    for (auto _ : state) {
        for (const std::string& n : picked) {
            Sprite s;
            names.Generate(n, s);
            benchmark::DoNotOptimize(s.image.pixels().data());
        }
    }
    state.counters["sprites"] = static_cast<double>(picked.size());
}
BENCHMARK_CAPTURE(BM_GenerateFamily, ninja, "ninja_")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFamily, truc_world, "truc_")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFamily, boss_world, "Boss_")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFamily, title_emblem, "title_emblem")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFamily, window_icon, "app_icon")->Unit(benchmark::kMillisecond);

void BM_FillCircle(benchmark::State& state) {
    Image img(256, 256);
    Canvas c(img);
    Path p;
    p.Circle({128, 128}, 100);
    // The image is not cleared in between, so each fill lands on the result of the earlier ones.
    for (auto _ : state) c.Fill(p, Color{1, 0, 0, 0.5f});
}
BENCHMARK(BM_FillCircle);

}  // namespace
}  // namespace kv::art
