#pragma once
// Runs one scene in the headless runner with an input timeline and watches
// and hands back the trace's records as parsed JSON, for the suites' own
// views of a run (shifted lab steps, menu loads, story prefs).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {

struct SceneRun {
    std::string scene;
    int steps = 0;
    std::string timeline;
    std::vector<std::string> watches;
    std::vector<std::string> extra;  // further runner arguments
    bool dumpPrefs = false;          // the saved prefs on stdout
    bool keepSave = false;           // go on from the previous run's save
};

struct SceneRecords {
    int exitCode = -1;
    std::string err;
    std::string out;
    std::vector<nlohmann::json> records;  // one per trace line, in order
};

/// The save folder is `tmp`/save, emptied first unless the run keeps it.
inline SceneRecords RunScene(const TempDir& tmp, const SceneRun& run) {
    tmp.Write("in.txt", run.timeline);
    const std::string trace = (tmp.path() / "trace.jsonl").string();
    if (!run.keepSave) std::filesystem::remove_all(tmp.path() / "save");
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  run.scene,
                                  "--steps",
                                  std::to_string(run.steps),
                                  "--input",
                                  (tmp.path() / "in.txt").string(),
                                  "--trace",
                                  trace,
                                  "--save-dir",
                                  (tmp.path() / "save").string()};
    if (run.dumpPrefs) args.push_back("--dump-prefs");
    for (auto& w : run.watches) {
        args.push_back("--watch");
        args.push_back(w);
    }
    args.insert(args.end(), run.extra.begin(), run.extra.end());
    RunResult r = RunKavelor(args, (tmp.path() / "stderr.txt").string());
    SceneRecords out{r.exitCode, r.err, r.out, {}};
    for (auto& line : ReadLines(trace)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.records.push_back(std::move(j));
    }
    return out;
}

}  // namespace kv::test
