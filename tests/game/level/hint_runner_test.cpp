// A level's hint as a player meets it: the panel comes up when the ninja
// reaches the hint, stays while he plays on (a jump does not dismiss it),
// closes itself, and names the controls of the device in use.
#include <gtest/gtest.h>

#include "support/scene_run.h"

namespace kv::test {
namespace {

// truc3's dash hint stands at x 8.5..9.5; the level hands over the controls
// at about step 60.
SceneRecords MeetTheDashHint(const TempDir& tmp, const std::string& device,
                             const std::string& right) {
    const std::string timeline = "80 " + device + " down " + right + "\n115 " + device + " up " +
                                 right + "\n130 key down space\n131 key up space\n";
    return RunScene(tmp,
                    {"truc3", 650, timeline, {"Box.active", "Text.Text.text"}, {}, false, false});
}

struct Seen {
    int step;
    bool shown;
    std::string text;
};

Seen At(const SceneRecords& r, int step) {
    for (const auto& j : r.records)
        if (j.value("step", -1) == step && j.contains("time")) {
            const bool shown = j["Box.active"].is_boolean() && j["Box.active"].get<bool>();
            return {step, shown, shown ? j["Text.Text.text"].get<std::string>() : ""};
        }
    return {step, false, ""};
}

TEST(LevelHint, ComesUpStaysThroughAJumpAndClosesItself) {
    TempDir tmp;
    SceneRecords r = MeetTheDashHint(tmp, "key", "d");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(At(r, 75).shown);
    EXPECT_TRUE(At(r, 125).shown) << "reaching the hint shows its panel";
    EXPECT_TRUE(At(r, 140).shown) << "Space jumps; it does not close the hint";
    EXPECT_EQ(At(r, 140).text, "Dash with K: it cuts through a soldier. Throw shurikens with J.");
    EXPECT_FALSE(At(r, 640).shown) << "the panel closes itself after 8 s";
}

TEST(LevelHint, NamesThePadsButtonsToAPadPlayer) {
    TempDir tmp;
    SceneRecords r = MeetTheDashHint(tmp, "pad", "dpright");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(At(r, 125).text, "Dash with B: it cuts through a soldier. Throw shurikens with X.");
}

}  // namespace
}  // namespace kv::test
