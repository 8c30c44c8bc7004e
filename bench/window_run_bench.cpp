// The game binary as a player starts it (offscreen video, a dummy sound
// device, so sound is synthesised and mixed for real): how long until the
// first frame of a scene is on screen, and how much memory a run holds at
// its peak across level loads. Each iteration is one run of the binary.
// Start-up is timed with a cold cache (a first run: every sprite drawn,
// every song synthesised, the save store created) and a warm one (a later
// start: runs of the same build filled $XDG_CACHE_HOME/kavelor and made the
// save store first). KAVELOR_BENCH_GAME names another game
// binary to time (an older build, side by side).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Run {
    bool ok = false;
    std::string log;    // the console (run with --verbose)
    double peakMb = 0;  // the child's peak resident set
};

const char* GameBinary() {
    const char* other = std::getenv("KAVELOR_BENCH_GAME");
    return other && *other ? other : KV_GAME_BINARY;
}

fs::path ScratchDir(const char* what) {
    return fs::temp_directory_path() /
           ("kavelor-winbench-" + std::to_string(::getpid()) + "-" + what);
}

// `home`: holds the run's XDG_CACHE_HOME (cache/) and save folder (save/),
// kept; empty: fresh ones, removed.
Run RunGame(std::vector<std::string> args, bool framebufferAcceleration = true,
            const fs::path& home = {}) {
    Run r;
    const fs::path dir = ScratchDir("run");
    fs::create_directories(dir);
    const fs::path cache = (home.empty() ? dir : home) / "cache";
    const fs::path save = (home.empty() ? dir : home) / "save";
    const fs::path err = dir / "console.txt";
    args.insert(args.end(), {"--verbose", "--save-dir", save.string()});
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!framebufferAcceleration) setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        if (!freopen(err.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(127);
        std::vector<char*> argv{const_cast<char*>(GameBinary())};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(GameBinary(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid > 0 && wait4(pid, &status, 0, &usage) == pid) {
        r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        r.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    std::ifstream in(err);
    std::stringstream ss;
    ss << in.rdbuf();
    r.log = ss.str();
    fs::remove_all(dir);
    return r;
}

// "frame: first of 'NAME' at S s, D s after the frame before": S, or D when
// `afterFrameBefore`; negative when the scene never showed.
double FirstFrame(const std::string& log, const std::string& scene, bool afterFrameBefore) {
    const std::regex re("frame: first of '" + scene + "' at ([0-9.]+) s, ([0-9.]+) s");
    std::smatch m;
    if (!std::regex_search(log, m, re)) return -1;
    return std::stod(m[afterFrameBefore ? 2 : 1].str());
}

enum class Cache { Cold, Warm };

// The cache and save folders for the runs of one benchmark: for a warm
// cache, filled by untimed runs first.
class CacheHome {
public:
    CacheHome(Cache cache, const std::vector<std::string>& fillArgs) {
        if (cache == Cache::Cold) return;
        path_ = ScratchDir("cache");
        fs::remove_all(path_);
        // Songs render on the sound worker while a run lasts, one after
        // another: runs until all are on disk (what a player has after a
        // while), then one of the timed kind for its art.
        const size_t songs = Count(fs::path(KV_SOURCE_DATA_DIR) / "music", "");
        for (int i = 0; i < 30 && Count(path_ / "cache" / "kavelor", "song-") < songs; ++i)
            ok_ = ok_ && RunGame({"--scene", "Splash", "--frames", "300"}, true, path_).ok;
        ok_ = ok_ && RunGame(fillArgs, true, path_).ok;
    }
    ~CacheHome() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    bool ok() const { return ok_; }
    const fs::path& path() const { return path_; }  // empty: cold, fresh for each run

private:
    // Files in `dir` whose names start with `prefix`.
    static size_t Count(const fs::path& dir, const std::string& prefix) {
        size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            n += e.is_regular_file() && e.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }
    fs::path path_;
    bool ok_ = true;
};

// From starting the binary to the first frame of `scene` on screen.
void BM_StartUpToFirstFrame(benchmark::State& state, const char* scene, Cache cache) {
    const std::vector<std::string> args{"--scene", scene, "--frames", "3"};
    CacheHome home(cache, args);
    state.SetLabel(cache == Cache::Cold ? "cold cache" : "warm cache");
    for (auto _ : state) {
        Run r = RunGame(args, true, home.path());
        const double s = FirstFrame(r.log, scene, false);
        if (!home.ok() || !r.ok || s < 0) {
            state.SkipWithError("the run failed or never showed the scene");
            return;
        }
        state.SetIterationTime(s);
    }
}
#define KV_START_UP(scene)                                                       \
    BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, scene##_cold, #scene, Cache::Cold) \
        ->UseManualTime()                                                        \
        ->Unit(benchmark::kMillisecond)                                          \
        ->Iterations(5);                                                         \
    BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, scene##_warm, #scene, Cache::Warm) \
        ->UseManualTime()                                                        \
        ->Unit(benchmark::kMillisecond)                                          \
        ->Iterations(5)
KV_START_UP(Splash);
KV_START_UP(Select);
KV_START_UP(truc1);

fs::path WriteTimeline(const std::string& text) {
    const fs::path file = ScratchDir("timeline.input");
    std::ofstream(file) << text;
    return file;
}

// A level loaded from the menu during play: the frame that loads it, from
// the one before to the level's first frame.
void BM_LevelLoadFromMenu(benchmark::State& state, Cache cache) {
    const fs::path input = WriteTimeline("10 load truc1\n");
    const std::vector<std::string> args{"--scene", "Select",  "--frames",
                                        "20",      "--input", input.string()};
    CacheHome home(cache, args);
    state.SetLabel(cache == Cache::Cold ? "cold cache" : "warm cache");
    for (auto _ : state) {
        Run r = RunGame(args, true, home.path());
        const double s = FirstFrame(r.log, "truc1", true);
        if (!home.ok() || !r.ok || s < 0) {
            state.SkipWithError("the run failed or never showed the level");
            break;
        }
        state.SetIterationTime(s);
    }
    fs::remove(input);
}
BENCHMARK_CAPTURE(BM_LevelLoadFromMenu, cold, Cache::Cold)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_LevelLoadFromMenu, warm, Cache::Warm)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Peak memory of a run with sound that loads a level every two seconds,
// going through the seven truc levels `range(0)` times: flat means the
// peak does not grow with the number of loads.
enum class Renderer { Default, Software, PureSoftware };

void PeakMemoryOverLevelLoads(benchmark::State& state, Renderer renderer) {
    const int loads = static_cast<int>(state.range(0));
    std::string timeline = "1 key down d\n";
    for (int i = 0; i < loads; ++i)
        timeline += std::to_string(100 * (i + 1)) + " load truc" + std::to_string(i % 7 + 1) + "\n";
    const fs::path input = WriteTimeline(timeline);
    double peak = 0;
    for (auto _ : state) {
        std::vector<std::string> args{"--scene",  "truc1",
                                      "--frames", std::to_string(100 * (loads + 1)),
                                      "--input",  input.string()};
        if (renderer != Renderer::Default) args.push_back("--software");
        Run r = RunGame(args, renderer != Renderer::PureSoftware);
        if (!r.ok) {
            state.SkipWithError("the run failed");
            break;
        }
        peak = r.peakMb;
    }
    state.counters["peak_MB"] = peak;
    fs::remove(input);
}

// The renderer the game picks on its own (OpenGL; Mesa's llvmpipe on a
// machine without a graphics card).
void BM_PeakMemoryOverLevelLoads(benchmark::State& state) {
    PeakMemoryOverLevelLoads(state, Renderer::Default);
}
// SDL's software renderer (--software). SDL still shows the window's
// pixels through an OpenGL texture when it can, so llvmpipe is loaded.
void BM_PeakMemoryOverLevelLoadsSoftware(benchmark::State& state) {
    PeakMemoryOverLevelLoads(state, Renderer::Software);
}
// The software renderer with SDL_FRAMEBUFFER_ACCELERATION=0: no OpenGL at all.
void BM_PeakMemoryOverLevelLoadsPureSoftware(benchmark::State& state) {
    PeakMemoryOverLevelLoads(state, Renderer::PureSoftware);
}
BENCHMARK(BM_PeakMemoryOverLevelLoadsSoftware)
    ->Arg(1)
    ->Arg(14)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_PeakMemoryOverLevelLoadsPureSoftware)
    ->Arg(1)
    ->Arg(14)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_PeakMemoryOverLevelLoads)->Arg(1)->Arg(14)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace kv
