// kavelor_soak: random play on every level of a world, over and over, for a
// number of minutes: load a level, press random controls for a while, then
// load the next one (the previous level's objects go). Once a minute it
// prints the object count and the heap, so growth shows; built with the
// sanitizers (the asan preset), any memory error or leak ends the run with a
// report.
//   kavelor_soak --world truc [--minutes 2] [--level-seconds 40] [--seed 1]
//                [--data-dir DIR]
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/game_actions.h"
#include "engine/core/input_state.h"
#include "engine/input/action_router.h"
#include "engine/input/bindings.h"
#include "engine/runtime/boot.h"
#include "engine/scene/data_error.h"
#include "platform/log.h"
#include "platform/random.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature and GCC defines __SANITIZE_ADDRESS__, so both are tested.
// The two conditions are nested because a compiler without __has_feature could not parse the call
// on the same line.
#define KV_SOAK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV_SOAK_ASAN 1
#endif
#ifdef KV_SOAK_ASAN
// From the sanitizer runtime (GCC installs no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kv {
namespace {

// Settings of one run. Only world has no usable default: parsing fails while it is empty.
struct Options {
    std::string world;
    double minutes = 2;
    double levelSeconds = 40;
    uint64_t seed = 1;
    std::optional<std::string> dataDir;
};

// Each option takes a value, so arguments are consumed in pairs and a last option without one is
// refused. When an option is repeated, the last value wins.
bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!v) return false;
        ++i;
        char* end = nullptr;
        if (a == "--world") {
            o.world = v;
        } else if (a == "--minutes") {
            o.minutes = std::strtod(v, &end);
            // A character left at end means trailing text, so "2x" is refused. Writing the range
            // as a negated test also refuses NaN, which fails both comparisons.
            if (*end || !(o.minutes > 0 && o.minutes < 1e5)) return false;
        } else if (a == "--level-seconds") {
            o.levelSeconds = std::strtod(v, &end);
            if (*end || !(o.levelSeconds > 0 && o.levelSeconds < 1e5)) return false;
        } else if (a == "--seed") {
            o.seed = std::strtoull(v, &end, 10);
            if (*end) return false;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else {
            return false;
        }
    }
    return !o.world.empty();
}

// Bytes the program holds on the heap now.
size_t HeapBytes() {
#ifdef KV_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    // uordblks covers the blocks in use inside malloc's arenas, and hblkhd the large blocks it
    // maps separately. Without the second, growth in big buffers would not show.
    return m.uordblks + m.hblkhd;
#endif
}

// The keyboard keys of the shipped bindings, pause keys left out: a paused
// game would make most of the run idle.
std::vector<std::pair<std::string, std::vector<std::string>>> PlayKeys(
    const std::filesystem::path& dataDir) {
    const auto loaded = input::LoadBindings({}, dataDir / "config" / "bindings.json");
    std::vector<std::pair<std::string, std::vector<std::string>>> keys;
    for (const auto& [key, actions] : loaded.bindings.keyboard) {
        // One pause among several actions is enough to drop the whole key.
        bool pause = false;
        for (const auto& a : actions) pause |= a == "pause";
        if (!pause) keys.push_back({key, actions});
    }
    return keys;
}

}  // namespace

// Returns 0 after a run without failed loads, 1 if a level failed to load, 2 for bad arguments or
// a world without levels, and 3 if booting throws a DataError. Logged errors and errors thrown by
// a tick are printed but do not change the result.
int SoakMain(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: kavelor_soak --world NAME [--minutes M] [--level-seconds S] "
                     "[--seed N] [--data-dir DIR]\n");
        return 2;
    }
    SetLogToStderr(false);
    int errors = 0;
    SetLogSink([&errors](LogLevel level, std::string_view msg) {
        // The level test comes first, so only errors raise the count. All of them are counted but
        // just the first 20 are printed, which keeps a repeating error from flooding the output.
        if (level == LogLevel::Error && errors++ < 20)
            std::fprintf(stderr, "log: %.*s\n", static_cast<int>(msg.size()), msg.data());
    });
    const auto dataDir = FindDataDir(o.dataDir, argv[0]);
    // The process id keeps the save directories of runs going on at the same time apart.
    const auto saveDir = std::filesystem::temp_directory_path() /
                         ("kavelor-soak-" + std::to_string(::getpid()));
    std::unique_ptr<Runtime> rt;
    try {
        rt = Boot(dataDir, saveDir.string());
    } catch (const DataError& e) {
        std::fprintf(stderr, "kavelor_soak: %s\n", e.what());
        return 3;
    }
    std::vector<std::string> levels;
    // rfind with position 0 is a prefix test: "truc" picks each listed scene whose name starts
    // with it, provided the catalogue also says it exists.
    for (const auto& name : rt->catalog->sceneList())
        if (name.rfind(o.world, 0) == 0 && rt->catalog->Exists(name)) levels.push_back(name);
    if (levels.empty()) {
        std::fprintf(stderr, "kavelor_soak: no levels of world '%s'\n", o.world.c_str());
        return 2;
    }
    std::printf("soak %s: %zu levels", o.world.c_str(), levels.size());
    for (const auto& l : levels) std::printf(" %s", l.c_str());
    std::printf(", %.1f min, %.0f s per level, seed %llu\n", o.minutes, o.levelSeconds,
                static_cast<unsigned long long>(o.seed));

    Random::Seed(o.seed);
    // The key choices have their own generator, so they draw nothing from Random. The same seed
    // repeats the sequence of choices, but the run stops by the clock, so the number of steps can
    // differ.
    std::mt19937_64 rng(o.seed);
    World* worldPtr = rt->world.get();
    GameActions sink(worldPtr);
    input::ActionRouter router(sink);
    const auto keys = PlayKeys(dataDir);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(o.minutes * 60);
    // Starting at the current time makes the first report, minute 0, appear right after the first
    // step, as a baseline for the later heap figures.
    auto nextReport = start;
    // This is game time in steps of 0.02 s: 40 seconds give 2000 steps. The steps are not paced to
    // real time, whereas --minutes is measured on the clock. Rounding keeps a quotient just under
    // a whole number from losing a step.
    const long long stepsPerLevel = std::llround(o.levelSeconds / 0.02);
    long long totalSteps = 0, loads = 0, failedLoads = 0;
    size_t level = 0;
    int minute = 0;
    while (Clock::now() < end) {
        try {
            rt->world->LoadSceneNow(levels[level]);
            ++loads;
        } catch (const DataError& e) {
            // A failed load does not end the run: the steps below still tick whatever the world
            // holds, and the failure shows in the exit code.
            ++failedLoads;
            std::fprintf(stderr, "load %s: %s\n", levels[level].c_str(), e.what());
        }
        for (long long s = 0; s < stepsPerLevel && Clock::now() < end; ++s) {
            // A few changes of the held controls per second, like a restless player.
            if (rng() % 12 == 0 && !keys.empty()) {
                const auto& [key, actions] = keys[rng() % keys.size()];
                const std::string source = "key:" + key;
                // Each pick toggles the key, so keys stay down for random spans and several can be
                // held together.
                if (router.IsHeld(source)) {
                    router.Let(source);
                } else {
                    router.Hold(source, actions);
                }
            }
            try {
                rt->world->Tick(0.02);
            } catch (const DataError& e) {
                std::fprintf(stderr, "tick on %s: %s\n", levels[level].c_str(), e.what());
            }
            // Runs once for each step, even when the tick threw, so the input frames keep pace
            // with the steps.
            InputState::EndFrame();
            ++totalSteps;
            if (Clock::now() >= nextReport) {
                std::printf("minute %d: scene %s, %zu objects, heap %.1f MiB, %lld steps, %lld loads\n",
                            minute++, rt->world->sceneName().c_str(), rt->world->ObjectCount(),
                            static_cast<double>(HeapBytes()) / (1024.0 * 1024.0), totalSteps, loads);
                std::fflush(stdout);
                // Advances from the time the report was due, not from now, so a late report does
                // not shift the ones after it.
                nextReport += std::chrono::minutes(1);
            }
        }
        // Lets go of the held keys so that none carries over into the next level.
        router.LetAll();
        level = (level + 1) % levels.size();
    }
    std::printf("done: %lld steps (%.0f s of play), %lld loads, %lld failed loads, %d logged errors, "
                "%zu objects, heap %.1f MiB\n",
                totalSteps, static_cast<double>(totalSteps) * 0.02, loads, failedLoads, errors,
                rt->world->ObjectCount(), static_cast<double>(HeapBytes()) / (1024.0 * 1024.0));
    // Shutdown needs the runtime alive, so it comes before the reset. The save directory is
    // deleted last, once the runtime is gone.
    Shutdown(*rt);
    rt.reset();
    // The sink refers to the local errors, so it must not outlive it. Removing it only now lets
    // errors logged during shutdown still reach it.
    SetLogSink({});
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
    return failedLoads > 0 ? 1 : 0;
}

}  // namespace kv

int main(int argc, char** argv) {
    return kv::SoakMain(argc, argv);
}
