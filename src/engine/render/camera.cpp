#include "engine/render/camera.h"

#include "engine/scene/world.h"
#include "platform/camera.h"

namespace kv::render {

Camera2D CameraOf(const World& world) {
    Camera2D cam;
    for (const GameObject* up : *world.Tagged("Cam"))
        if (!up->destroyed() && up->activeInHierarchy()) {
            cam.centre = up->transform().drawnPosition().xy();
            // A tiny or broken size would divide the screen by nothing.
            if (const auto* c = up->GetComponent<Camera>();
                c && c->orthographicSize > 0.5f && c->orthographicSize < 1000.0f)
                cam.viewHeight = c->orthographicSize * 2.0f;
            break;
        }
    return cam;
}

}  // namespace kv::render
