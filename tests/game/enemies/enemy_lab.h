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

inline LabTrace RunEnemyLab(const TempDir& tmp, int steps, const std::string& timeline,
                            std::vector<std::string> watches, std::string prelude = {},
                            int seed = 0) {
    std::vector<std::string> extra;
    if (seed) extra = {"--seed", std::to_string(seed)};  // 0: the runner's default
    return RunLabScene(tmp, {"lab_enemies", steps, timeline, std::move(watches), std::move(extra),
                             std::move(prelude)});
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
