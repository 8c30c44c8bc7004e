// Every level is beatable: its recorded run, started straight into the level
// as a designer would, reaches the exit gate with all three scrolls and
// unlocks the level after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/state/game_param.h"
#include "game/state/name_mode.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Runs the game headless once per level map and judges the run by the preferences it prints.
// Levels() turns the map files of the data folder into test parameters, so a new map gets its own
// test, which fails until an input file of the same name is recorded. NextLevel() asks GameParam,
// inside the test process, which key the run should have unlocked.
std::vector<std::string> Levels() {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(std::string(KV_SOURCE_DATA_DIR) + "/levels"))
        if (e.path().extension() == ".tmj") out.push_back(e.path().stem().string());
    // Directory iteration has no fixed order; sorting keeps the test order stable.
    std::sort(out.begin(), out.end());
    return out;
}

// GameParam is shared static state, so it is pointed at the level, asked, and then put back for
// later tests. A name that does not parse returns empty before anything is changed.
std::string NextLevel(const std::string& level) {
    NameMode mode;
    int n = 0;
    if (!ParseLevelName(level, mode, n)) return "";
    const NameMode savedMode = GameParam::nameCurentMode;
    const int savedLevel = GameParam::curentLevel;
    GameParam::FollowScene(level);
    std::string next = GameParam::GetNameNextLevel();
    GameParam::SetCurentMode(savedMode);
    GameParam::SetCurentLevel(savedLevel);
    return next;
}

class LevelReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelReplay, TheRecordedRunFinishesWithAllThreeScrolls) {
    const std::string level = GetParam();
    const std::string input = std::string(KV_TEST_DIR) + "/replays/" + level + ".input";
    ASSERT_TRUE(std::filesystem::exists(input)) << "every level needs a recorded run: " << input;
    // Run a few seconds past the last recorded input: the gate's fade and save.
    int last = 0;
    // std::stoi stops at the first character that is not part of the number, so "300 call X" gives
    // 300. Taking the maximum means the lines need not be in order.
    for (auto& line : ReadLines(input))
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            last = std::max(last, std::stoi(line));
    TempDir tmp;
    auto r =
        RunKavelor({"--headless", "--scene", level, "--steps", std::to_string(last + 400),
                    "--input", input, "--save-dir", (tmp.path() / "save").string(), "--dump-prefs"},
                   (tmp.path() / "err.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // With exceptions off, bad JSON gives a discarded value, which the is_object check turns into
    // a readable failure.
    auto prefs = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << r.out;
    auto pref = [&](const std::string& k) {
        // A key that was never written reads as -1, which matches neither expected value.
        return prefs.contains(k) ? prefs[k]["value"].get<int>() : -1;
    };
    EXPECT_EQ(pref(NextLevel(level)), 1) << "the next level is not unlocked";
    EXPECT_EQ(pref(level + "Scroll"), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, ::testing::ValuesIn(Levels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kv::test
