// The leap launcher on its test floor ("lab_boss"): the T key, read through
// the input layer, sends it off at the serpent's leap (55 degrees, 12 units a
// second) toward its target, and it comes down where it predicted.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/enemies/enemy_lab.h"
#include "support/scene_run.h"

namespace kv::test {
namespace {

struct LaunchRow {
    const char* name;
    const char* target;
    float side;  // +1: lands to the right
};

class LeapLauncher : public testing::TestWithParam<LaunchRow> {};

TEST_P(LeapLauncher, TheTKeyLaunchesItWhereItPredicts) {
    const LaunchRow& row = GetParam();
    TempDir tmp;
    SceneRecords r =
        RunScene(tmp, {.scene = "lab_boss",
                       .steps = 120,
                       .timeline = std::string("0 set Launcher.jumpboss.target ") + row.target +
                                   "\n10 key down t\n12 key up t\n",
                       .watches = {"Launcher.position", "Launcher.jumpboss.predictedLanding"},
                       .extra = {}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::optional<float> landed;
    float apex = 0, xBefore = 0;
    for (auto& j : r.records) {
        if (!j.contains("Launcher.position")) continue;
        const int step = j["step"];
        const float x = j["Launcher.position"][0], y = j["Launcher.position"][1];
        if (step < 10) {
            xBefore = x;
            EXPECT_LT(y, 0.05f) << "nothing moves it before T";
        }
        apex = std::max(apex, y);
        if (apex > 1 && y < 0.05f && !landed) landed = x;
    }
    ASSERT_TRUE(landed.has_value());
    // Up by v^2 sin^2(55) / (2 g), g = 2 x 9.81: about 2.45 units.
    EXPECT_NEAR(apex, 2.45f, 0.1f);
    const float predicted = r.records.back()["Launcher.jumpboss.predictedLanding"][0];
    EXPECT_NEAR(predicted, xBefore + row.side * 6.85f, 0.15f);
    EXPECT_NEAR(*landed, predicted, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeapLauncher,
                         testing::Values(LaunchRow{"target_right", "TargetRight", 1},
                                         LaunchRow{"target_left", "TargetLeft", -1}),
                         RowName());

}  // namespace
}  // namespace kv::test
