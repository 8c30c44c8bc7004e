#pragma once
// Runs the boss level "Boss1" in the headless runner. Timelines and traces
// count their steps from the end of the level-start fade (as the ninja's lab
// does); the ninja is placed where a case needs it with `set
// #Player.position`. Without `story`, the save already holds "S1" (the story
// was seen) so the encounter starts without it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/player/lab_runner.h"

namespace kv::test {

struct BossRun {
    int steps = 200;
    std::string timeline;
    std::vector<std::string> watches;
    bool story = false;  // a first visit ever: no "S1" saved yet
    int seed = 0;        // 0: the runner's default
    std::string prelude = {};
};

inline LabTrace RunBoss(const TempDir& tmp, const BossRun& run) {
    std::vector<std::string> extra{"--dump-prefs"};
    if (!run.story) extra.insert(extra.end(), {"--pref", "S1=int:1"});
    if (run.seed) extra.insert(extra.end(), {"--seed", std::to_string(run.seed)});
    return RunLabScene(tmp, {"Boss1", run.steps, run.timeline, run.watches, extra, run.prelude});
}

/// The fight under way at step 0 (no trigger, no story): the serpent rears
/// and summons its orb first, which it has done by step 40.
inline const char* kFightNow = "0 call Orochi.OrochiBoss.ChienLuon\n";
/// The orb held still where it is summoned, out of a case's way.
inline const char* kOrbStill = "0 set OrochiSoul.OrochiSoul.speed 0\n";

inline const std::string kBoss = "Orochi.OrochiBoss.";

/// First step in from..to at which `watch` equals `value`.
inline std::optional<int> FirstStep(const LabTrace& t, const std::string& watch,
                                    const nlohmann::json& value, int from = 0, int to = 1 << 30) {
    for (auto& [s, j] : t.ticks)
        if (s >= from && s <= to && j.value(watch, nlohmann::json()) == value) return s;
    return std::nullopt;
}

/// First step at which the runner was in `scene` (every tick names it).
inline std::optional<int> SceneStep(const LabTrace& t, const std::string& scene) {
    return FirstStep(t, "scene", scene);
}

}  // namespace kv::test
