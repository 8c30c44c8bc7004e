// Start-up cost of sound: generating clips of the catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/sound_bank.h"

namespace {

void GenerateKind(benchmark::State& state, bool music) {
    for (auto _ : state) {
        kv::SoundBank bank;
        size_t bytes = 0;
        for (const kv::ClipInfo& c : kv::SoundBank::Catalogue()) {
            if ((c.kind == kv::ClipKind::Music) != music) continue;
            const kv::PcmClip* clip = bank.Get(c.name);
            bytes += clip ? clip->samples.size() * 2 : 0;
        }
        benchmark::DoNotOptimize(bytes);
        state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    }
}

// Every effect, voice, loop and jingle: what a level can ask for at any moment.
void BM_SoundBankEffects(benchmark::State& state) {
    GenerateKind(state, false);
}
BENCHMARK(BM_SoundBankEffects)->Unit(benchmark::kMillisecond)->Iterations(3);

// All music loops: a level needs only its own theme.
void BM_SoundBankMusic(benchmark::State& state) {
    GenerateKind(state, true);
}
BENCHMARK(BM_SoundBankMusic)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OneTheme(benchmark::State& state) {
    for (auto _ : state) {
        kv::SoundBank bank;
        benchmark::DoNotOptimize(bank.Get("theme_truc"));
    }
}
BENCHMARK(BM_OneTheme)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// What the headless and silent outputs ask for every clip they play: its
// length. Stored, so no clip is synthesised to learn it.
void BM_ClipDurations(benchmark::State& state) {
    for (auto _ : state) {
        kv::SoundBank bank;
        double total = 0;
        for (const kv::ClipInfo& c : kv::SoundBank::Catalogue()) total += bank.Duration(c.name);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ClipDurations)->Unit(benchmark::kMillisecond);

// A theme read back from the song cache, against BM_OneTheme's synthesis.
void BM_OneThemeFromSongCache(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "kv_bench_song_cache";
    {
        kv::SoundBank warm;
        warm.SetSongCache(kv::audio::SongCache(dir));
        warm.Get("theme_truc");
    }
    for (auto _ : state) {
        kv::SoundBank bank;
        bank.SetSongCache(kv::audio::SongCache(dir));
        benchmark::DoNotOptimize(bank.Get("theme_truc"));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OneThemeFromSongCache)->Unit(benchmark::kMillisecond);

}  // namespace
