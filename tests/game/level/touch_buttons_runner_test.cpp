// The on-screen buttons on a desktop: the movement buttons gone while the
// keyboard or a pad plays, back at the first touch, which already presses
// them; the skill buttons drawn in toward the corner meanwhile.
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
Vec2 Shuriken(const nlohmann::json& tick) {
    return {tick["btnFi.position"][0].get<float>(), tick["btnFi.position"][1].get<float>()};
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
    SceneRecords r = RunScene(tmp, {"truc1",
                                    190,
                                    timeline,
                                    {"btnLeft.Image.color", "#Player.position", "btnFi.position"},
                                    {},
                                    false,
                                    false});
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

    // The shuriken button is pinned to the lower right corner.
    const Vec2 keys = Shuriken(ticks[79]), touch = Shuriken(ticks[99]);
    EXPECT_GT(keys.x, touch.x + 1.0f) << "nearer the right edge while keys play";
    EXPECT_LT(keys.y, touch.y - 1.0f) << "and nearer the bottom";
    EXPECT_EQ(Shuriken(ticks[185]).x, keys.x);
    EXPECT_EQ(Shuriken(ticks[185]).y, keys.y);
}

}  // namespace
}  // namespace kv::test
