// Each level plays its own world's theme, whichever slot of the hub's
// rotation the saved "Theme" points at.
#include <gtest/gtest.h>

#include <string>

#include "support/scene_run.h"

namespace kv::test {
namespace {

// Pairs a level's scene name with the clip its world must play.
struct WorldTheme {
    const char* level;
    const char* theme;
};

// Lets googletest print the level's name for a parameter instead of its raw bytes.
void PrintTo(const WorldTheme& w, std::ostream* os) {
    *os << w.level;
}

class WorldThemes : public ::testing::TestWithParam<WorldTheme> {};

TEST_P(WorldThemes, EveryRotationSlotPlaysTheWorldsTheme) {
    // Each slot gets its own save folder and its own run, so the only thing that differs between
    // the four runs is the saved Theme.
    for (int slot = 0; slot < 4; ++slot) {
        TempDir tmp;
        SceneRun run;
        run.scene = GetParam().level;
        run.steps = 2;
        run.extra = {"--pref", "Theme=int:" + std::to_string(slot)};
        SceneRecords r = RunScene(tmp, run);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Both output streams are searched, so the check does not depend on which one carries the
        // audio line.
        const std::string log = r.out + r.err;
        EXPECT_NE(log.find(std::string("audio: play ") + GetParam().theme + " "), std::string::npos)
            << "slot " << slot << ": " << log.substr(0, 400);
    }
}

// One level stands for each world, and its name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Levels, WorldThemes,
                         ::testing::Values(WorldTheme{"truc4", "theme_truc"},
                                           WorldTheme{"rung3", "theme_rung"},
                                           WorldTheme{"nui1", "theme_nui"},
                                           WorldTheme{"Boss1", "theme_boss"}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace kv::test
