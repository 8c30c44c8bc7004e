// A run key held through a death runs the ninja again once the controls are
// back; letting go of one key while another is held still stops the ninja,
// as the on-screen buttons do.
#include <gtest/gtest.h>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

// The first step after `from` at which the controls are shown again.
int ControlsBack(const LabTrace& t, int from, int last) {
    for (int s = from; s <= last; ++s)
        if (t.b(s, "PlayCanvas.active")) return s;
    return -1;
}

TEST(HeldRunKey, AKeyHeldThroughADeathRunsAgainWhenTheControlsReturn) {
    TempDir tmp;
    const LabTrace t = RunLab(tmp, 400,
                              "0 key down d\n"
                              "30 call Ninja.NinjaMovementScript.NinjaBiXien\n",
                              {"PlayCanvas.active", kNinja + "isDieing"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    ASSERT_GT(t.x(29), t.x(0) + 1);  // it was running
    const int back = ControlsBack(t, 31, 370);
    ASSERT_GT(back, 31) << "the controls never came back";
    EXPECT_GT(t.x(back + 25), t.x(back) + 1.5f) << "the held key did not run the ninja";
}

TEST(HeldRunKey, ReleasingOneOfTwoHeldKeysStillStops) {
    TempDir tmp;
    const LabTrace t = RunLab(tmp, 80,
                              "0 key down d\n"
                              "10 key down a\n"
                              "20 key up a\n",
                              {"PlayCanvas.active"});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_LT(t.x(19), t.x(10));           // the later key wins
    EXPECT_NEAR(t.x(79), t.x(45), 0.05f);  // and letting it go stops the run
}

}  // namespace
}  // namespace kv::test
