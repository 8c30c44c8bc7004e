#pragma once
// The enemies lab through the headless runner: the lab runner's timeline and
// trace handling on the lanes' scene.
#include "game/enemies/ranged_world.h"
#include "game/player/lab_runner.h"

namespace kv::test {

inline LabTrace RunRanged(const TempDir& tmp, int steps, const std::string& timeline,
                          std::vector<std::string> watches) {
    tmp.Write("in.txt", std::string(kLabStart) + ShiftTimeline(timeline));
    const std::string trace = (tmp.path() / "trace.jsonl").string();
    std::filesystem::remove_all(tmp.path() / "save");
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  kRangedLab,
                                  "--steps",
                                  std::to_string(steps + kLabSettle),
                                  "--input",
                                  (tmp.path() / "in.txt").string(),
                                  "--trace",
                                  trace,
                                  "--save-dir",
                                  (tmp.path() / "save").string(),
                                  "--watch",
                                  "#Player.position"};
    for (auto& w : watches) {
        args.push_back("--watch");
        args.push_back(w);
    }
    RunResult r = RunKavelor(args, (tmp.path() / "stderr.txt").string());
    LabTrace out;
    out.exitCode = r.exitCode;
    out.err = r.err;
    for (auto& line : ReadLines(trace)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) continue;
        const int step = j.value("step", 0) - kLabSettle;
        if (step < 0) continue;
        if (j.contains("time"))
            out.ticks[step] = j;
        else if (j.contains("log"))
            out.logs.push_back({step, j["log"].get<std::string>()});
    }
    return out;
}

}  // namespace kv::test
