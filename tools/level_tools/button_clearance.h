#pragma once
// Where the on-screen buttons cover the world. The interface lays out on a
// 1280x720 screen and the camera keeps its height, so each button hides a
// fixed band of heights; across, the view centres on the ninja's camera
// target, which sits a few units ahead of him in the way he faces.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv::lint {

/// A button's rectangle in world units: x from the view's centre line, y absolute.
struct ButtonArea {
    std::string name;
    float x0, x1, y0, y1;
    bool Covers(float x, float y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

/// The buttons of the play canvas in the `gameplay_ui` description, mapped onto a
/// view `2 * cameraSize` tall centred on `cameraY`.
std::vector<ButtonArea> PlayButtons(const nlohmann::json& gameplayUi, float cameraY,
                                    float cameraSize);

/// How far ahead of the ninja the camera looks: the x of the `CamTarget` child in
/// the `ninja` description (0 when it has none).
float CameraLead(const nlohmann::json& ninja);

}  // namespace kv::lint
