/*
 * Checks which level follows which, and that the rating group is drawn once and then kept. The
 * level tests run in this process: they set the static world and level in GameParam, ask for the
 * next name, and rely on a guard object to put the old values back. The draw tests start the game
 * binary headless and read the prefs it prints as JSON. There the save directory decides the
 * outcome: a shared one carries the group from run to run, a new one forces a new draw.
 */
#include "game/state/game_param.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/case_name.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

struct NextCase {
    NameMode mode;
    int level;
    const char* next;
};

// The current world and level are process-wide: every test that changes
// them puts them back, so no later test sees this one's level.
class GameParamRestored {
public:
    // Takes the values at construction, so it must be created before the test sets its own.
    GameParamRestored() : mode_(GameParam::nameCurentMode), level_(GameParam::curentLevel) {}
    // A destructor also runs when a fatal assertion returns early from the test body.
    ~GameParamRestored() {
        GameParam::SetCurentMode(mode_);
        GameParam::SetCurentLevel(level_);
    }

private:
    NameMode mode_;
    int level_;
};

class NextLevel : public ::testing::TestWithParam<NextCase> {
    // As a fixture member it is built before each case's body and destroyed after it, so no case
    // has to restore anything itself.
    GameParamRestored restore_;
};

TEST_P(NextLevel, FollowsTheWorldOrder) {
    const auto& c = GetParam();
    GameParam::SetCurentMode(c.mode);
    GameParam::SetCurentLevel(c.level);
    EXPECT_EQ(GameParam::GetNameNextLevel(), c.next);
}

// Level 15 ends truc, rung and nui, and the next world starts at 1. Boss has no world after it, so
// Boss 15 simply counts on to Boss16.
INSTANTIATE_TEST_SUITE_P(
    Table, NextLevel,
    ::testing::Values(NextCase{NameMode::truc, 1, "truc2"}, NextCase{NameMode::truc, 14, "truc15"},
                      NextCase{NameMode::truc, 15, "rung1"}, NextCase{NameMode::rung, 15, "nui1"},
                      NextCase{NameMode::nui, 15, "Boss1"}, NextCase{NameMode::rung, 7, "rung8"},
                      NextCase{NameMode::Boss, 1, "Boss2"}, NextCase{NameMode::Boss, 15, "Boss16"}),
    [](const auto& info) {
        return CaseName(std::string(NameModeName(info.param.mode)) +
                        std::to_string(info.param.level));
    });

TEST(NextLevelAction, MovesTheCurrentLevelAlong) {
    GameParamRestored restore;
    GameParam::SetCurentMode(NameMode::truc);
    GameParam::SetCurentLevel(4);
    GameParam::AdvanceToNextLevel();
    EXPECT_EQ(GameParam::CurrentLevelName(), "truc5");
    // Asked after the step from 4 to 5, so the answer must follow from the new level: truc6, not
    // truc5 again.
    EXPECT_EQ(GameParam::GetNameNextLevel(), "truc6");
    GameParam::SetCurentMode(NameMode::nui);
    GameParam::SetCurentLevel(15);
    GameParam::AdvanceToNextLevel();
    EXPECT_EQ(GameParam::CurrentLevelName(), "Boss1");
}

TEST(RatingDraw, HappensOnceAndIsKept) {
    TempDir tmp;
    // Each call is a new process on the same save directory, so the prefs on disk are all that one
    // run hands to the next.
    auto run = [&](uint64_t seed) {
        auto r = RunKavelor(
            {"--headless", "--scene", "lab", "--steps", "2", "--seed", std::to_string(seed),
             "--save-dir", (tmp.path() / "save").string(), "--dump-prefs"},
            (tmp.path() / "err").string());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(r.out);
    };
    auto first = run(1);
    const int group = first["RandomRate"]["value"].get<int>();
    EXPECT_TRUE(group == 1 || group == 2);
    // Whatever later seeds would draw, the stored group stays.
    for (uint64_t seed = 2; seed < 8; ++seed) EXPECT_EQ(run(seed)["RandomRate"]["value"], group);
}

TEST(RatingDraw, BothGroupsAreDrawn) {
    TempDir tmp;
    std::set<int> seen;
    // Each seed gets its own save directory, otherwise the first group would be kept. The loop
    // ends once both groups have been seen, after eleven seeds at the latest.
    for (uint64_t seed = 1; seed < 12 && seen.size() < 2; ++seed) {
        auto r = RunKavelor(
            {"--headless", "--scene", "lab", "--steps", "1", "--seed", std::to_string(seed),
             "--save-dir", (tmp.path() / std::to_string(seed)).string(), "--dump-prefs"},
            (tmp.path() / "err").string());
        seen.insert(nlohmann::json::parse(r.out)["RandomRate"]["value"].get<int>());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace kv::test
