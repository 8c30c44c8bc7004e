// Cost of the preference store on the paths the game takes: a flushed group
// of writes at a death or checkpoint, key lookups, and opening at start-up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/sqlite_pref_store.h"

namespace {

// A save file shaped like a played-through game: levels, scrolls, guides, settings.
class BenchDir {
public:
    BenchDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "kv_prefs_bench_XXXXXX").string();
        path = mkdtemp(tmpl.data()) ? tmpl : "";
        auto s = kv::OpenSqlitePrefStore(path);
        for (int i = 0; i < 200; ++i) s->SetInt("level" + std::to_string(i), i % 4);
        s->SetString("notification_data", std::string(300, 'n'));
        s->Save();
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void BM_PrefsSaveGroupOfThree(benchmark::State& state) {
    BenchDir dir;
    auto s = kv::OpenSqlitePrefStore(dir.path);
    int n = 0;
    for (auto _ : state) {
        s->SetInt("Coin", ++n);
        s->SetInt("DM", n);
        s->SetInt("Chet", n);
        benchmark::DoNotOptimize(s->Save());
    }
}
BENCHMARK(BM_PrefsSaveGroupOfThree)->Unit(benchmark::kMillisecond);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchDir dir;
    auto s = kv::OpenSqlitePrefStore(dir.path);
    for (auto _ : state) benchmark::DoNotOptimize(s->GetInt("level150"));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsOpen(benchmark::State& state) {
    BenchDir dir;
    for (auto _ : state) benchmark::DoNotOptimize(kv::OpenSqlitePrefStore(dir.path));
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMillisecond);

}  // namespace
