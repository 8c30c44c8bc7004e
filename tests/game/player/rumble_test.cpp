// The ninja's death shakes the gamepad once, unless the player turned rumble
// off; strength and length are bounded whatever the caller asks.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/haptics.h"
#include "game/player/lab_world.h"
#include "game/player/ninja_movement_script.h"
#include "platform/haptics.h"

namespace kv::test {
namespace {

class Rumble : public LabWorld {
protected:
    void SetUp() override {
        LabWorld::SetUp();
        // The recorder stands in for the pad and notes strength and length of each request that
        // gets through.
        input::SetRumbler([this](float s, float t) { calls.emplace_back(s, t); });
    }
    void TearDown() override {
        // The recorder points at this fixture, so it is taken out before the fixture goes away.
        input::SetRumbler({});
        LabWorld::TearDown();
    }
    NinjaMovementScript* Ninja() { return Obj("Ninja")->GetComponent<NinjaMovementScript>(); }
    std::vector<std::pair<float, float>> calls;
};

TEST_F(Rumble, ADeathShakesThePadOnce) {
    Ticks(60);
    Ninja()->NinjaBiXien();
    Ticks(30);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GT(calls[0].first, 0.0f);
    EXPECT_LE(calls[0].second, 1.0f);
}

TEST_F(Rumble, TurnedOffOrOutOfRangeRequests) {
    Haptics::Rumble(5.0f, 30.0f);
    Haptics::Rumble(-1.0f, 0.2f);
    Haptics::Rumble(0.5f, 0.0f);
    // Only the first of the three requests arrives, cut from 5 and 30 to 1 and 1. A negative
    // strength and a zero length send nothing.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(1.0f, 1.0f));
    Prefs::SetInt(Haptics::kRumbleSetting, 0);
    Ticks(60);
    Ninja()->NinjaBiXien();
    Ticks(5);
    // Still the one call from above, so the death with the setting at 0 added none.
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace kv::test
