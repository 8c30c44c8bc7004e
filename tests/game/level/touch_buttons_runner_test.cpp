// The on-screen movement buttons on a desktop: gone while the keyboard or a
// pad plays, back at the first touch, which already presses them.
#include <gtest/gtest.h>

#include "support/scene_run.h"

namespace kv::test {
namespace {

float Alpha(const nlohmann::json& tick) {
    return tick["btnLeft.Image.color"][3].get<float>();
}
float X(const nlohmann::json& tick) {
    return tick["#Player.position"][0].get<float>();
}

TEST(TouchButtons, HideForKeysAndPadAndComeBackAtTheFirstTouch) {
    TempDir tmp;
    // truc1 hands the controls over at about step 69.
    const std::string timeline =
        "80 pointer down 115 605 finger 0\n"
        "100 pointer up 115 605 finger 0\n"
        "110 key down j\n111 key up j\n"
        "140 pointer down 115 605 finger 0\n141 pointer up 115 605 finger 0\n"
        "160 pad down x\n161 pad up x\n";
    SceneRecords r = RunScene(
        tmp,
        {"truc1", 190, timeline, {"btnLeft.Image.color", "#Player.position"}, {}, false, false});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> ticks;
    for (auto& j : r.records)
        if (j.contains("time")) ticks.push_back(j);
    ASSERT_GE(ticks.size(), 190u);
    EXPECT_EQ(Alpha(ticks[79]), 0.0f) << "a desktop game starts on the keyboard";
    EXPECT_EQ(Alpha(ticks[99]), 1.0f);
    EXPECT_LT(X(ticks[99]), X(ticks[80]) - 1.0f) << "the touch that brought them back ran left";
    EXPECT_EQ(Alpha(ticks[130]), 0.0f) << "a key hides them";
    EXPECT_EQ(Alpha(ticks[155]), 1.0f);
    EXPECT_EQ(Alpha(ticks[185]), 0.0f) << "so does a pad";
}

}  // namespace
}  // namespace kv::test
