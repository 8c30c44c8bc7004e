#pragma once
// Runs the "lab_enemies" scene in the headless runner. Timelines and traces
// count their steps from the end of the level-start fade, as in the ninja's
// lab (kLabSettle); `prelude` lines run unshifted (step 0 is before any
// soldier has started).
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/player/lab_runner.h"

namespace kv::test {

struct EnemyRun {
    int steps = 200;
    std::string timeline;
    std::vector<std::string> watches;
    std::string prelude = {};
    int seed = 0;  // 0: the runner's default
};

inline LabTrace RunEnemyLab(const TempDir& tmp, int steps, const std::string& timeline,
                            std::vector<std::string> watches, std::string prelude = {},
                            int seed = 0) {
    const EnemyRun run{steps, timeline, std::move(watches), std::move(prelude), seed};
    tmp.Write("in.txt", run.prelude + kLabStart + ShiftTimeline(run.timeline));
    const std::string trace = (tmp.path() / "trace.jsonl").string();
    std::filesystem::remove_all(tmp.path() / "save");
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  "lab_enemies",
                                  "--steps",
                                  std::to_string(run.steps + kLabSettle),
                                  "--input",
                                  (tmp.path() / "in.txt").string(),
                                  "--trace",
                                  trace,
                                  "--save-dir",
                                  (tmp.path() / "save").string(),
                                  "--watch",
                                  "#Player.position"};
    if (run.seed) {
        args.push_back("--seed");
        args.push_back(std::to_string(run.seed));
    }
    for (auto& w : run.watches) {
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
        if (j.contains("time") && step >= 0)
            out.ticks[step] = j;
        else if (j.contains("log"))
            out.logs.push_back({step, j["log"].get<std::string>()});
    }
    return out;
}

/// Log lines matching `pattern` at steps from..to inclusive.
inline int LogMatches(const LabTrace& t, const std::string& pattern, int from = -1000,
                      int to = 1 << 30) {
    const std::regex re(pattern);
    int n = 0;
    for (auto& [s, l] : t.logs) n += s >= from && s <= to && std::regex_search(l, re);
    return n;
}

/// First step in from..to at which the watched bool is true.
inline std::optional<int> FirstTrue(const LabTrace& t, const std::string& watch, int from = 0,
                                    int to = 1 << 30) {
    for (auto& [s, j] : t.ticks)
        if (s >= from && s <= to && j.value(watch, nlohmann::json()) == true) return s;
    return std::nullopt;
}

inline std::string Str(const LabTrace& t, int step, const std::string& watch) {
    const auto& v = t.at(step).value(watch, nlohmann::json());
    return v.is_string() ? v.get<std::string>() : v.dump();
}

/// Name generator for tables whose rows carry a `name`.
struct RowName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& info) const {
        std::string n;
        for (char c : std::string(info.param.name))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    }
};

}  // namespace kv::test
