// The ninja reads named actions: a pad alone plays it, and a bindings file
// that moves an action to another key moves it for the game too.
#include <gtest/gtest.h>

#include "game/player/lab_runner.h"

namespace kv::test {
namespace {

TEST(NamedActions, AGamepadAlonePlaysTheNinja) {
    TempDir tmp;
    const LabTrace t = RunLab(tmp, 120,
                              "0 pad down dpright\n"
                              "30 pad down a\n"
                              "31 pad up a\n"
                              "60 pad up dpright\n"
                              "70 pad down leftx-\n"
                              "100 pad up leftx-\n",
                              {});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_GT(t.x(29), t.x(0) + 1) << "the d-pad runs right";
    EXPECT_GT(t.Apex(31, 60), t.y(30) + 1) << "A jumps";
    EXPECT_LT(t.x(100), t.x(70) - 1) << "the stick runs left";
    EXPECT_NEAR(t.x(119), t.x(105), 0.05f) << "letting go stops";
}

TEST(NamedActions, ARebindingMovesTheActionForTheGame) {
    TempDir tmp;
    // The player moved "run right" to Q and left D bound to nothing.
    tmp.Write("mine/bindings.json",
              R"({"keyboard": {"q": ["move_right"], "d": [], "space": ["jump"]}})");
    const std::vector<std::string> mine{"--save-dir", (tmp.path() / "mine").string()};
    const LabTrace onQ = RunLab(tmp, 40, "0 key down q\n", {}, mine);
    ASSERT_EQ(onQ.exitCode, 0) << onQ.err;
    EXPECT_GT(onQ.x(39), onQ.x(0) + 1) << "Q runs right";
    const LabTrace onD = RunLab(tmp, 40, "0 key down d\n", {}, mine);
    ASSERT_EQ(onD.exitCode, 0) << onD.err;
    EXPECT_NEAR(onD.x(39), onD.x(0), 0.05f) << "D is unbound";
}

}  // namespace
}  // namespace kv::test
