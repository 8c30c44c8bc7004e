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
#include "engine/headless/watch.h"
#include "engine/prefs/pref_text.h"
#include "engine/runtime/boot.h"
#include "engine/scene/data_error.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"

namespace kv {
namespace {
constexpr int kUsage = 2;
constexpr int kDataError = 3;
// The headless wall clock starts here (2026-01-01 00:00 UTC) so that runs repeat.
constexpr double kHeadlessEpoch = 1767225600.0;

struct Options {
    std::string scene;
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
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") continue;
        if (a == "--scene") {
            if (!value(o.scene)) return "--scene needs a name";
        } else if (a == "--steps") {
            if (!value(v)) return "--steps needs a number";
            char* end = nullptr;
            o.steps = std::strtoll(v.c_str(), &end, 10);
            if (*end || o.steps < 0) return "--steps needs a non-negative integer";
        } else if (a == "--seconds") {
            if (!value(v)) return "--seconds needs a number";
            char* end = nullptr;
            o.seconds = std::strtod(v.c_str(), &end);
            if (*end || !(o.seconds >= 0) || !std::isfinite(o.seconds))
                return "--seconds needs a non-negative number";
        } else if (a == "--input") {
            if (!value(v)) return "--input needs a file";
            o.input = v;
        } else if (a == "--trace") {
            if (!value(v)) return "--trace needs a file";
            o.trace = v;
        } else if (a == "--watch") {
            if (!value(v)) return "--watch needs a path";
            o.watches.push_back(v);
        } else if (a == "--seed") {
            if (!value(v)) return "--seed needs a number";
            char* end = nullptr;
            o.seed = std::strtoull(v.c_str(), &end, 10);
            if (*end) return "--seed needs an integer";
        } else if (a == "--save-dir") {
            if (!value(v)) return "--save-dir needs a directory";
            o.saveDir = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return "--data-dir needs a directory";
            o.dataDir = v;
        } else if (a == "--pref") {
            if (!value(v)) return "--pref needs KEY=TYPE:VALUE";
            o.prefs.push_back(v);
        } else if (a == "--clock") {
            if (!value(v)) return "--clock needs seconds since 1970";
            char* end = nullptr;
            o.clockStart = std::strtod(v.c_str(), &end);
            if (*end) return "--clock needs a number";
        } else if (a == "--dump-prefs") {
            o.dumpPrefs = true;
        } else {
            return "unknown argument '" + a + "'";
        }
    }
    if (o.scene.empty()) return "--scene is required";
    if ((o.steps < 0) == (o.seconds < 0)) return "give exactly one of --steps and --seconds";
    return {};
}

class TraceWriter {
public:
    explicit TraceWriter(std::ostream* out) : out_(out) {}
    void Line(const nlohmann::ordered_json& j) {
        if (out_) *out_ << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }

private:
    std::ostream* out_;
};
}  // namespace

int RunHeadless(int argc, char** argv) {
    Options o;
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
    const long long steps = o.steps >= 0 ? o.steps : std::llround(o.seconds / 0.02);

    InputTimeline timeline;
    if (o.input) {
        std::ifstream in(*o.input);
        if (!in) {
            std::fprintf(stderr, "kavelor: cannot open input file %s\n", o.input->c_str());
            return kUsage;
        }
        try {
            timeline = InputTimeline::Parse(in, *o.input);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kavelor: %s\n", e.what());
            return kDataError;
        }
    }
    std::ofstream traceFile;
    std::ostream* traceOut = nullptr;
    if (o.trace) {
        if (*o.trace == "-") {
            traceOut = &std::cout;
        } else {
            traceFile.open(*o.trace, std::ios::binary | std::ios::trunc);
            if (!traceFile) {
                std::fprintf(stderr, "kavelor: cannot write trace %s\n", o.trace->c_str());
                return kUsage;
            }
            traceOut = &traceFile;
        }
    }
    TraceWriter trace(traceOut);
    long long currentStep = 0;
    SetLogSink([&](LogLevel, std::string_view msg) {
        nlohmann::ordered_json j;
        j["step"] = currentStep;
        j["log"] = std::string(msg);
        trace.Line(j);
    });

    Random::Seed(o.seed);
    WallClock::SetSource([&o] {
        World* w = World::Current();
        return o.clockStart + (w ? w->clock().unscaledUs / 1e6 : 0.0);
    });

    int code = 0;
    std::unique_ptr<Runtime> rt;
    try {
        rt = Boot(FindDataDir(o.dataDir, argv[0]), o.saveDir);
        for (auto& p : o.prefs) {
            std::string err;
            if (!ParsePrefAssignment(p, *rt->prefs, &err)) {
                std::fprintf(stderr, "kavelor: --pref %s: %s\n", p.c_str(), err.c_str());
                SetLogSink({});
                return kUsage;
            }
        }
        rt->prefs->Save();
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
        rt->world->LoadSceneNow(o.scene);
        std::vector<Watch> watches;
        for (auto& w : o.watches) watches.emplace_back(w);

        for (currentStep = 0; currentStep < steps && !rt->world->quitRequested; ++currentStep) {
            if (auto* acts = timeline.At(static_cast<int>(currentStep)))
                for (auto& a : *acts)
                    if (std::string err = ApplyAction(a); !err.empty())
                        LogError("input line " + std::to_string(a.line) + ": " + err);
            rt->world->Tick(0.02);
            InputState::EndFrame();
            nlohmann::ordered_json line;
            line["step"] = currentStep;
            line["time"] = std::round(Time::time() * 10000.0) / 10000.0;
            line["scene"] = rt->world->sceneName();
            for (auto& w : watches) line[w.path()] = w.Evaluate();
            trace.Line(line);
        }
        Shutdown(*rt);
    } catch (const DataError& e) {
        std::fprintf(stderr, "kavelor: data error: %s\n", e.what());
        code = kDataError;
    }
    if (o.dumpPrefs && rt && rt->prefs) std::cout << PrefsToJson(*rt->prefs) << std::endl;
    SetLogSink({});
    InputState::ReleaseAll();
    InputState::EndFrame();
    return code;
}

}  // namespace kv
