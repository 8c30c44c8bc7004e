/*
 * Registers CameraTarget, the empty marker that CameraFollowTarget::Start looks for.
 */
#include "game/player/camera_target.h"

#include "platform/reflect.h"

namespace kv {

KV_COMPONENT(CameraTarget);

}  // namespace kv
