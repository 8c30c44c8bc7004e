// The picture moves as smoothly as the display refreshes, although the world
// moves in 0.02 s steps: drawn poses sit between the last two steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "game/player/lab_world.h"
#include "game/player/ninja_movement_script.h"
#include "platform/physics.h"

namespace kv::test {
namespace {

class FramePacing : public LabWorld, public ::testing::WithParamInterface<int> {};

// Every frame's advance is the same within `tolerance` of the mean, and never zero.
void ExpectEvenAdvance(const std::vector<float>& xs, const char* what, int hz) {
    std::vector<float> steps;
    for (size_t i = 1; i < xs.size(); ++i) steps.push_back(xs[i] - xs[i - 1]);
    const float mean = std::accumulate(steps.begin(), steps.end(), 0.0f) / steps.size();
    ASSERT_GT(mean, 0.0f) << what << " does not move right at " << hz << " Hz";
    int uneven = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_GT(steps[i], 0.0f) << what << " stands still in frame " << i << " at " << hz
                                  << " Hz";
        if (std::fabs(steps[i] - mean) > 0.1f * mean && ++uneven <= 5)
            ADD_FAILURE() << what << " advances " << steps[i] << " in frame " << i
                          << " against a mean of " << mean << " at " << hz << " Hz";
    }
    EXPECT_EQ(uneven, 0) << what << " at " << hz << " Hz";
}

TEST_P(FramePacing, RunningNinjaAndCameraAdvanceEvenlyEveryFrame) {
    const int hz = GetParam();
    // A long floor and nothing in the way.
    Obj("LabFloor")->GetComponent<BoxCollider2D>()->SetSize({4000, 1});
    for (const char* blocker : {"LabWall", "LabGate", "LabFloorG"}) Obj(blocker)->SetActive(false);
    Ticks(60);  // past the level-start fade
    auto* ninja = Obj("Ninja")->GetComponent<NinjaMovementScript>();
    ninja->Button_Right_press();
    Ticks(50);  // up to running speed
    GameObject* cam = Scene::FindWithTag("Cam");
    ASSERT_NE(cam, nullptr);
    std::vector<float> ninjaX, camX;
    for (int frame = 0; frame < 600; ++frame) {
        world->Tick(1.0 / hz);
        ninjaX.push_back(Obj("Ninja")->transform().drawnPosition().x);
        camX.push_back(cam->transform().drawnPosition().x);
    }
    ExpectEvenAdvance(ninjaX, "the ninja", hz);
    ExpectEvenAdvance(camX, "the camera", hz);
}

INSTANTIATE_TEST_SUITE_P(Displays, FramePacing, ::testing::Values(60, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param) + "Hz";
                         });

}  // namespace
}  // namespace kv::test
