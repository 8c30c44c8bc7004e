// The sniper and the archer on their lanes, through the runner: a ninja on
// the firing line is shot (or, shielded, shot at and unharmed), the
// marksman re-arms only after its cooldown, and hits kill it.
#include <gtest/gtest.h>

#include "game/enemies/ranged_runner.h"

namespace kv::test {
namespace {

const std::string kDying = kNinja + "isDieing";

struct Marksman {
    const char* name;
    const char* object;
    const char* cls;
    float x;
};

class MarksmanLane : public ::testing::TestWithParam<Marksman> {
protected:
    std::string W(const char* field) const {
        return std::string(GetParam().object) + "." + GetParam().cls + "." + field;
    }
    std::string Place(float dx) const {
        return "0 set Ninja.position " + std::to_string(GetParam().x + dx) + ",0.75\n";
    }
    TempDir tmp;
};

TEST_P(MarksmanLane, ANinjaOnTheLineIsShotDead) {
    LabTrace t = RunRanged(tmp, 100, Place(-5), {kDying, W("shots"), W("waiting")});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_FALSE(t.b(1, kDying));
    // Aimed at once, fired 0.6 s into the aim.
    EXPECT_FALSE(t.b(2, W("waiting")));
    EXPECT_EQ(t.f(25, W("shots")), 0);
    EXPECT_EQ(t.f(40, W("shots")), 1);
    EXPECT_TRUE(t.b(40, kDying));
}

TEST_P(MarksmanLane, AShieldedNinjaIsShotAtOncePerCooldownAndLives) {
    // The shield holds for the whole run; the ninja stays on the line.
    LabTrace t = RunRanged(tmp, 300, Place(-5) + "0 set Ninja.NinjaMovementScript.tgbv 1000\n",
                           {kDying, W("shots"), W("waiting")});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_EQ(t.f(40, W("shots")), 1);
    // Cooldown 2 s after the shot, then a new 0.6 s aim: the second shot
    // comes about 2.6 s after the first.
    EXPECT_EQ(t.f(150, W("shots")), 1);
    EXPECT_FALSE(t.b(150, W("waiting")));
    EXPECT_EQ(t.f(175, W("shots")), 2);
    EXPECT_EQ(t.f(299, W("shots")), 3);
    EXPECT_FALSE(t.b(299, kDying));
}

TEST_P(MarksmanLane, OffTheLineNothingHappensAndHitsKill) {
    // Beyond maxDistance (10) the ninja is not seen; a dash-like hit kills.
    LabTrace t = RunRanged(tmp, 120,
                           Place(-11) + std::string("60 call ") + GetParam().object + "." +
                               GetParam().cls + ".DashOver\n",
                           {kDying, W("shots"), W("alive"), W("waiting")});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_TRUE(t.b(59, W("waiting")));
    EXPECT_EQ(t.f(119, W("shots")), 0);
    EXPECT_TRUE(t.b(59, W("alive")));
    EXPECT_FALSE(t.b(61, W("alive")));
    EXPECT_FALSE(t.b(119, kDying));
}

TEST_P(MarksmanLane, AFallenMarksmanNoLongerBarsThePath) {
    // Shot from behind, then walked through: the corpse stays but lets him by.
    const float x = GetParam().x;
    LabTrace t = RunRanged(tmp, 120,
                           Place(3) + std::string("5 call ") + GetParam().object + "." +
                               GetParam().cls + ".Hit 0,0\n10 key down a\n",
                           {kDying, W("alive")});
    ASSERT_EQ(t.exitCode, 0) << t.err;
    EXPECT_FALSE(t.b(6, W("alive")));
    EXPECT_LT(t.x(119), x - 2);
    EXPECT_FALSE(t.b(119, kDying));
}

INSTANTIATE_TEST_SUITE_P(Lanes, MarksmanLane,
                         ::testing::Values(Marksman{"Sniper", "Sniper", "Sniper", 1000},
                                           Marksman{"Archer", "Archer", "BanTen", 1100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
