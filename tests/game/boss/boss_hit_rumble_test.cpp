// A blow on the serpent is felt: a short pad rumble for each hit, a longer,
// stronger one for the last; none with rumble turned off.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/haptics.h"
#include "game/boss/orochi_boss.h"
#include "platform/haptics.h"
#include "platform/prefs.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class BossHitRumble : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        input::SetRumbler([this](float s, float t) { calls.emplace_back(s, t); });
        Load("arena", R"({"objects": [{"name": "Serpent", "components": [
            {"type": "OrochiBoss", "hp": 2}]}]})");
        boss = Scene::Find("Serpent")->GetComponent<OrochiBoss>();
        ASSERT_NE(boss, nullptr);
        boss->ChienLuon();  // the fight begins
        calls.clear();
    }
    void TearDown() override {
        input::SetRumbler({});
        WorldFixture::TearDown();
    }
    std::vector<std::pair<float, float>> calls;
    OrochiBoss* boss = nullptr;
};

TEST_F(BossHitRumble, EachHitRumblesAndTheLastHarder) {
    boss->Hit({0, 0});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GT(calls[0].first, 0.0f);
    EXPECT_LE(calls[0].second, 0.2f) << "a hit is a short tap";
    boss->Hit({0, 0});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_GT(calls[1].first, calls[0].first);
    EXPECT_GT(calls[1].second, calls[0].second);
    boss->Hit({0, 0});
    EXPECT_EQ(calls.size(), 2u) << "a dead serpent takes no more hits";
}

TEST_F(BossHitRumble, TurnedOffStaysStill) {
    Prefs::SetInt(Haptics::kRumbleSetting, 0);
    boss->Hit({0, 0});
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kv::test
