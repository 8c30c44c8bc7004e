/*
 * Loads small scenes and checks the 2D view that render::CameraOf derives from them. Size and
 * position of the scene's camera become view height and centre, while a size of zero gives
 * render::kViewHeight.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "platform/camera.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class CameraSize : public WorldFixture {};

TEST_F(CameraSize, CameraComponentSetsTheViewHeight) {
    Load("a", R"({"objects": [{"name": "C", "tag": "Cam", "position": [3, 4, -10],
        "components": [{"type": "Camera", "orthographicSize": 8}]}]})");
    const render::Camera2D cam = render::CameraOf(*world);
    // orthographicSize is half the height, so 8 gives 2 * 8 = 16 units, and 16 units at 45 pixels
    // each fill 720.
    EXPECT_FLOAT_EQ(cam.viewHeight, 16);
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 45);
    EXPECT_EQ(cam.centre, (Vec2{3, 4}));
}

TEST_F(CameraSize, WithoutOrWithABrokenSizeTheArtDensityHolds) {
    Load(
        "a",
        R"({"objects": [{"name": "C", "tag": "Cam", "components": [{"type": "Camera", "orthographicSize": 0}]},
        {"name": "D"}]})");
    EXPECT_FLOAT_EQ(render::CameraOf(*world).viewHeight, render::kViewHeight);
    Scene::Find("C")->GetComponent<Camera>()->SetEnabled(true);
    Scene::Find("C")->SetTag("Untagged");
    EXPECT_FLOAT_EQ(render::CameraOf(*world).viewHeight, render::kViewHeight);
}

}  // namespace
}  // namespace kv::test
