/*
 * Describes Camera's orthographicSize field to the class builder and registers the component.
 */
#include "platform/camera.h"

namespace kv {

void Camera::Reflect(ClassBuilder& b) {
    b.field("orthographicSize", &Camera::orthographicSize);
}

KV_COMPONENT(Camera);

}  // namespace kv
