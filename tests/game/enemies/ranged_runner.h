#pragma once
// The enemies lab through the headless runner: the lab runner's timeline and
// trace handling on the lanes' scene.
#include "game/enemies/ranged_world.h"
#include "game/player/lab_runner.h"

namespace kv::test {

inline LabTrace RunRanged(const TempDir& tmp, int steps, const std::string& timeline,
                          std::vector<std::string> watches) {
    return RunLab(tmp, steps, timeline, std::move(watches), {}, kRangedLab);
}

}  // namespace kv::test
