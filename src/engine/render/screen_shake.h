#pragma once
// The view's shake (platform/camera.h `ShakeCamera`): a fading wobble of the
// drawn camera, on real time so a pause board stops nothing. The player's
// "screen shake" setting off keeps the view still.
#include "platform/math.h"

namespace kv {
class World;
}

namespace kv::render {

/// The offset in world units to draw `world`'s view with now; a shake
/// started in another world is over.
Vec2 ShakeOffset(const World& world);
/// Ends any shake at once.
void StopShake();

}  // namespace kv::render
