#pragma once
// Runs the "lab" scene in the headless runner with an input timeline and
// watches, and hands back the traced ticks by step.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/scene_run.h"
#include "support/test_world.h"

namespace kv::test {

/// The ninja starts with its right button held (the level-start fade clears
/// it in real levels); every lab timeline releases it first.
inline const char* kLabStart = "1 call Ninja.NinjaMovementScript.Button_Right_release\n";

inline const std::string kNinja = "Ninja.NinjaMovementScript.";

/// The level-start fade ends (and clears the direction buttons) at step 49.
/// Timelines and traces count their steps from this many steps in, so every
/// case starts from a ninja at rest with its controls shown; kLabT0 is the
/// game time at that moment.
constexpr int kLabSettle = 60;
constexpr float kLabT0 = kLabSettle * 0.02f;

/// Moves every "STEP action" line of a timeline kLabSettle steps later.
inline std::string ShiftTimeline(const std::string& timeline) {
    std::istringstream in(timeline);
    std::string out, line;
    while (std::getline(in, line)) {
        size_t i = 0;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        if (i > 0)
            out +=
                std::to_string(std::stoi(line.substr(0, i)) + kLabSettle) + line.substr(i) + "\n";
        else
            out += line + "\n";
    }
    return out;
}

struct LabTrace {
    std::map<int, nlohmann::json> ticks;
    std::vector<std::pair<int, std::string>> logs;
    nlohmann::json prefs;
    std::string err;
    int exitCode = -1;

    const nlohmann::json& at(int step) const {
        static const nlohmann::json none;
        auto it = ticks.find(step);
        return it == ticks.end() ? none : it->second;
    }
    float f(int step, const std::string& watch) const {
        return at(step).value(watch, nlohmann::json()).get<float>();
    }
    bool b(int step, const std::string& watch) const {
        return at(step).value(watch, nlohmann::json()).get<bool>();
    }
    float x(int step, const std::string& obj = "#Player") const {
        return at(step)[obj + ".position"][0].get<float>();
    }
    float y(int step, const std::string& obj = "#Player") const {
        return at(step)[obj + ".position"][1].get<float>();
    }
    /// Number of log lines containing `text` at steps from..to inclusive.
    int LogCount(const std::string& text, int from = 0, int to = 1 << 30) const {
        int n = 0;
        for (auto& [s, l] : logs) n += s >= from && s <= to && l.find(text) != std::string::npos;
        return n;
    }
    /// Highest y of the ninja over steps from..to inclusive.
    float Apex(int from, int to) const {
        float best = -1e9f;
        for (int s = from; s <= to; ++s)
            if (ticks.count(s)) best = std::max(best, y(s));
        return best;
    }
};

/// One lab run: `prelude` lines run unshifted (step 0 is before anything in
/// the scene has started); the timeline counts from kLabSettle.
struct LabRun {
    std::string scene = "lab";
    int steps = 200;
    std::string timeline;
    std::vector<std::string> watches;
    std::vector<std::string> extra = {};
    std::string prelude = {};
};

inline LabTrace RunLabScene(const TempDir& tmp, const LabRun& run) {
    SceneRun scene{run.scene,
                   run.steps + kLabSettle,
                   run.prelude + kLabStart + ShiftTimeline(run.timeline),
                   {"#Player.position"},
                   run.extra};
    scene.watches.insert(scene.watches.end(), run.watches.begin(), run.watches.end());
    SceneRecords r = RunScene(tmp, scene);
    LabTrace out;
    out.exitCode = r.exitCode;
    out.err = r.err;
    for (auto& j : r.records) {
        const int step = j.value("step", 0) - kLabSettle;
        if (j.contains("time") && step >= 0)
            out.ticks[step] = j;
        else if (j.contains("log"))
            out.logs.push_back({step, j["log"].get<std::string>()});
    }
    if (!r.out.empty()) out.prefs = nlohmann::json::parse(r.out, nullptr, false);
    return out;
}

inline LabTrace RunLab(const TempDir& tmp, int steps, const std::string& timeline,
                       std::vector<std::string> watches, std::vector<std::string> extra = {},
                       const std::string& scene = "lab") {
    return RunLabScene(tmp, {scene, steps, timeline, std::move(watches), std::move(extra)});
}

}  // namespace kv::test
