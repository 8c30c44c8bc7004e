#pragma once
// Runs the shipped "Select" scene through the headless runner with prefs,
// an input timeline and watches; collects the trace, the scene loads, the
// log and the saved prefs.
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/scene_run.h"

namespace kv::test {

struct MenuRun {
    std::vector<nlohmann::json> ticks;  // by step
    std::vector<std::pair<int, std::string>> loads;
    std::vector<std::string> log;
    nlohmann::json prefs;
    int exitCode = -1;
    std::string err;

    const nlohmann::json& At(int step) const { return ticks.at(static_cast<size_t>(step)); }
    const nlohmann::json& Last() const { return ticks.back(); }
    bool Logged(const std::string& s) const {
        for (auto& l : log)
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
    int Pref(const std::string& key) const {
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : -999;
    }
    bool HasPref(const std::string& key) const { return prefs.contains(key); }
};

/// `prefs` as "KEY=TYPE:VALUE"; the first-run guide is dismissed unless
/// the caller asks for a first launch. A second run on the same `tmp` goes
/// on from the first one's save, as a restarted game does.
inline MenuRun RunMenu(const TempDir& tmp, int steps, const std::string& timeline,
                       std::vector<std::string> prefs, std::vector<std::string> watches,
                       const std::string& scene = "Select", bool firstLaunch = false) {
    if (!firstLaunch) prefs.push_back("G11=int:1");
    SceneRun run{scene, steps, timeline, std::move(watches), {}, true, true};
    for (auto& p : prefs) run.extra.insert(run.extra.end(), {"--pref", p});
    SceneRecords r = RunScene(tmp, run);
    MenuRun out;
    out.exitCode = r.exitCode;
    out.err = r.err;
    for (auto& j : r.records) {
        if (j.contains("load"))
            out.loads.push_back({j["step"].get<int>(), j["load"].get<std::string>()});
        if (j.contains("log")) out.log.push_back(j["log"].get<std::string>());
        if (j.contains("time")) out.ticks.push_back(j);
    }
    out.prefs = nlohmann::json::parse(r.out, nullptr, false);
    return out;
}

/// A colour watched in the trace, compared with a tolerance (traces keep
/// the float's own digits).
inline bool SameColor(const nlohmann::json& c, std::initializer_list<float> want) {
    if (!c.is_array() || c.size() != want.size()) return false;
    size_t i = 0;
    for (float w : want)
        if (std::abs(c[i++].get<float>() - w) > 1e-3f) return false;
    return true;
}

/// The scenes loaded after the first.
inline std::vector<std::string> LoadsAfterStart(const MenuRun& r) {
    std::vector<std::string> out;
    for (size_t i = 1; i < r.loads.size(); ++i) out.push_back(r.loads[i].second);
    return out;
}

}  // namespace kv::test
