#include "engine/render/camera.h"

#include "engine/scene/world.h"

namespace kv::render {

Camera2D CameraOf(const World& world) {
    Camera2D cam;
    for (const auto& up : world.objects())
        if (!up->destroyed() && up->CompareTag("Cam") && up->activeInHierarchy()) {
            cam.centre = up->transform().position().xy();
            break;
        }
    return cam;
}

}  // namespace kv::render
