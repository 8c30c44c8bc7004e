// A collider field written by an input timeline's `set` reaches the physics
// at the next step, like one written by game code: the lab's floor taken
// away under the standing ninja drops it at once.
#include <gtest/gtest.h>

#include <string>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

struct GroundWrite {
    const char* name;
    const char* set;  // the written field and value
};

class GroundTakenAway : public ::testing::TestWithParam<GroundWrite> {};

TEST_P(GroundTakenAway, DropsTheNinjaAtTheNextStep) {
    TempDir tmp;
    const LabTrace t =
        RunLab(tmp, 40, std::string("10 set LabFloor.BoxCollider2D.") + GetParam().set + "\n", {});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    // The write comes before step 10's tick.
    EXPECT_NEAR(t.y(9), 0.75f, 0.01f) << "standing on the floor until then";
    EXPECT_LT(t.y(10), t.y(9) - 0.005f) << "falling from that step on";
    EXPECT_LT(t.y(35), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Writes, GroundTakenAway,
                         ::testing::Values(GroundWrite{"TurnedTrigger", "isTrigger true"},
                                           GroundWrite{"MovedDown", "offset 0,-30"},
                                           GroundWrite{"ShrunkToNothing", "size 0,0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
