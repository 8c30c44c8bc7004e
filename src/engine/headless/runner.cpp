/*
 * Runs a scene without a window in steps of 0.02 s, feeds it timeline actions and, if asked,
 * writes a trace with one JSON object per line for steps, logs and loads. RunHeadless opens the
 * trace and installs the log sink before it boots, so messages from booting are traced too, and it
 * applies preferences before the scene loads. The callbacks it installs share the step number and
 * exit code with the main loop. Random numbers and wall time come from the options and the world
 * clock, not from the machine, so that runs repeat.
 */
#include "engine/headless/runner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input_state.h"
#include "engine/headless/input_timeline.h"
#include "engine/headless/timeline_file.h"
#include "engine/headless/watch.h"
#include "engine/input/input_mapper.h"
#include "engine/input/pointer_state.h"
#include "engine/prefs/pref_text.h"
#include "engine/runtime/boot.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/game_actions.h"
#include "engine/scene/data_error.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace kv {
namespace {
constexpr int kUsage = 2;
constexpr int kDataError = 3;
// The headless wall clock starts here (2026-01-01 00:00 UTC) so that runs repeat.
constexpr double kHeadlessEpoch = 1767225600.0;

struct Options {
    std::string scene;
    // -1 marks a length that was not given; ParseArgs relies on it to tell which of the two was
    // used.
    long long steps = -1;
    double seconds = -1;
    std::optional<std::string> input, trace, saveDir, dataDir;
    std::vector<std::string> watches, prefs;
    uint64_t seed = 1;
    double clockStart = kHeadlessEpoch;
    bool dumpPrefs = false;
};

void PrintHelp() {
    std::puts(
        "usage: kavelor --headless --scene NAME (--steps N | --seconds S) [--input FILE]\n"
        "               [--trace FILE] [--watch PATH]... [--seed N] [--save-dir DIR]\n"
        "               [--pref KEY=TYPE:VALUE]... [--dump-prefs] [--data-dir DIR] [--clock UNIX]\n"
        "  --watch PATH   OBJECT.position | OBJECT.active | OBJECT.Component.field[.more]\n"
        "                 (OBJECT is a name or #Tag)\n"
        "  --pref         TYPE is int, float or string; written before the scene starts\n"
        "exit codes: 0 success, 2 usage error, 3 data error");
}

// Returns an error text, empty when the arguments are usable.
std::string ParseArgs(int argc, char** argv, Options& o) {
    // The limit on --seconds is kMaxRunFrames * 0.02, so both ways of giving the length allow the
    // same number of steps.
    CommandLine cl;
    cl.Ignore("--headless")
        .Text("--scene", o.scene, "a name")
        .Integer("--steps", o.steps, 0, kMaxRunFrames)
        .Number("--seconds", o.seconds, 0, kMaxRunFrames * 0.02)
        .Text("--input", o.input, "a file")
        .Text("--trace", o.trace, "a file")
        .List("--watch", o.watches, "a path")
        .Unsigned("--seed", o.seed)
        .Text("--save-dir", o.saveDir, "a directory")
        .Text("--data-dir", o.dataDir, "a directory")
        .List("--pref", o.prefs, "KEY=TYPE:VALUE")
        // Seconds since 1970, up to the year 9999.
        .Number("--clock", o.clockStart, 0, 253402300799.0)
        .Flag("--dump-prefs", o.dumpPrefs);
    if (std::string err = cl.Parse(argc, argv); !err.empty()) return err;
    if (o.scene.empty()) return "--scene is required";
    // The two sides are equal when both lengths are missing or both are given. Accepted values
    // start at 0, so --steps 0 counts as given.
    if ((o.steps < 0) == (o.seconds < 0)) return "give exactly one of --steps and --seconds";
    return {};
}

// With a null stream Line does nothing, so callers need not ask whether a trace is wanted. The
// stream is not owned and must outlive the writer.
class TraceWriter {
public:
    explicit TraceWriter(std::ostream* out) : out_(out) {}
    void Line(const nlohmann::ordered_json& j) {
        // The -1 keeps each object on a single line. Invalid UTF-8 is replaced, because dump would
        // otherwise throw on a log message that contains it.
        if (out_) *out_ << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }

private:
    std::ostream* out_;
};
}  // namespace

int RunHeadless(int argc, char** argv) {
    Options o;
    // Help is looked for first, so it works even beside arguments that would be refused.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        }
    }
    if (std::string err = ParseArgs(argc, argv, o); !err.empty()) {
        std::fprintf(stderr, "kavelor: %s (see --help)\n", err.c_str());
        return kUsage;
    }
    // Rounded because the quotient can land just under a whole number; 1 second gives 50 steps.
    const long long steps = o.steps >= 0 ? o.steps : std::llround(o.seconds / 0.02);

    InputTimeline timeline;
    // Read before the engine boots, so a malformed timeline ends the run before a scene is loaded.
    if (o.input)
        if (std::string err; int code = LoadTimelineFile(*o.input, timeline, err)) {
            std::fprintf(stderr, "kavelor: %s\n", err.c_str());
            return code;
        }
    std::ofstream traceFile;
    std::ostream* traceOut = nullptr;
    if (o.trace) {
        if (*o.trace == "-") {
            traceOut = &std::cout;
        } else {
            // Binary mode keeps line ends the same on each platform, and an earlier trace is
            // overwritten.
            traceFile.open(*o.trace, std::ios::binary | std::ios::trunc);
            if (!traceFile) {
                std::fprintf(stderr, "kavelor: cannot write trace %s\n", o.trace->c_str());
                return kUsage;
            }
            traceOut = &traceFile;
        }
    }
    TraceWriter trace(traceOut);
    // Shared by the log sink, the load callback and the loop. Lines written before the loop starts
    // carry step 0.
    long long currentStep = 0;
    // The sink refers to locals of this function, so each return after this point has to remove it
    // first.
    SetLogSink([&](LogLevel, std::string_view msg) {
        nlohmann::ordered_json j;
        j["step"] = currentStep;
        j["log"] = std::string(msg);
        trace.Line(j);
    });

    Random::Seed(o.seed);
    // Wall time follows the world's unscaled clock: once unscaledUs reaches 1000000, the source
    // returns clockStart + 1. Before there is a world it returns clockStart.
    WallClock::SetSource([&o] {
        World* w = World::Current();
        return o.clockStart + (w ? w->clock().unscaledUs / 1e6 : 0.0);
    });

    int code = 0;
    std::unique_ptr<Runtime> rt;
    try {
        const std::filesystem::path dataDir = FindDataDir(o.dataDir, argv[0]);
        // Thrown so that a missing data folder takes the same path out as any other data error.
        if (dataDir.empty()) throw DataError(NoDataDirMessage(argv[0]));
        rt = Boot(dataDir, o.saveDir);
        for (auto& p : o.prefs) {
            std::string err;
            if (!ParsePrefAssignment(p, *rt->prefs, &err)) {
                std::fprintf(stderr, "kavelor: --pref %s: %s\n", p.c_str(), err.c_str());
                SetLogSink({});
                return kUsage;
            }
        }
        rt->prefs->Save();
        Settings::ApplyAudio();  // a --pref may have set a volume
        rt->world->onSceneLoaded = [&](const std::string& name) {
            nlohmann::ordered_json j;
            j["step"] = currentStep;
            j["load"] = name;
            trace.Line(j);
        };
        // A load during the run that fails keeps the current scene playing
        // (the error is in the trace's log) and ends the run with a data error.
        rt->world->onSceneLoadFailed = [&code](const std::string&, const std::string&) {
            code = kDataError;
        };
        // Timeline keys and pad inputs go through the same bindings as the
        // window's: the data folder's defaults, or the save folder's own file.
        World* world = rt->world.get();
        // The router is built on `actions` and the mapper on the router, so they are declared in
        // this order and destroyed in reverse, before `rt`, which lives outside the try block.
        GameActions actions(world);
        input::ActionRouter router(actions);
        const std::filesystem::path defaultsFile = dataDir / "config" / "bindings.json";
        // Without --save-dir this path is empty, and only the default bindings are used.
        const std::filesystem::path mine =
            o.saveDir ? std::filesystem::path(*o.saveDir) / "bindings.json" : "";
        input::InputMapper mapper(
            input::LoadBindings(std::filesystem::exists(mine) ? mine : "", defaultsFile).bindings,
            router);
        // The defaults are loaded a second time without the player's file, so the mapper has them
        // apart from the bindings in use.
        mapper.SetStore(mine, input::LoadBindings({}, defaultsFile).bindings);
        rt->world->LoadSceneNow(o.scene);
        std::vector<Watch> watches;
        for (auto& w : o.watches) watches.emplace_back(w);

        // The quit flag is read between steps, so the step that asks to quit still gets its trace
        // line.
        for (currentStep = 0; currentStep < steps && !rt->world->quitRequested; ++currentStep) {
            // An action that fails is logged, which puts it in the trace under this step. It
            // neither stops the run nor changes the exit code.
            if (auto* acts = timeline.At(static_cast<int>(currentStep)))
                for (auto& a : *acts)
                    if (std::string err = ApplyAction(a); !err.empty())
                        LogError("input line " + std::to_string(a.line) + ": " + err);
            rt->world->Tick(0.02);
            // Input frames close after the tick, so that a press made for this step still counts
            // as new while the tick runs.
            InputState::EndFrame();
            input::Pointers::EndFrame();
            nlohmann::ordered_json line;
            line["step"] = currentStep;
            // Four decimals hide the float's error: 0.1 as a float widens to about 0.1000000015
            // and is written as 0.1.
            line["time"] = std::round(Time::time() * 10000.0) / 10000.0;
            line["scene"] = rt->world->sceneName();
            for (auto& w : watches) line[w.path()] = w.Evaluate();
            trace.Line(line);
        }
        // The router reaches the world through `actions`, so it has to let go while the runtime is
        // still up.
        router.LetAll();
        Shutdown(*rt);
    } catch (const DataError& e) {
        std::fprintf(stderr, "kavelor: data error: %s\n", e.what());
        code = kDataError;
    }
    // Preferences are also printed after a failed run. `rt` is null if Boot itself threw, hence
    // the test.
    if (o.dumpPrefs && rt && rt->prefs) std::cout << PrefsToJson(*rt->prefs) << std::endl;
    SetLogSink({});
    // Input state is global, so keys still held by the timeline are released before returning.
    InputState::ReleaseAll();
    InputState::EndFrame();
    return code;
}

}  // namespace kv
