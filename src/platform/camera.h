#pragma once
// The view of the world. The object tagged "Cam" is the camera; its position
// is the centre of the view. A Camera component on it sets how much of the
// world the 1280x720 screen shows; without one the view is 11.25 units tall
// (64 screen pixels per unit, the density the art is drawn at).
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Camera : public Component {
public:
    /// Half the view's height in world units.
    float orthographicSize = 5.625f;
    static void Reflect(ClassBuilder& b);
};

/// Shakes the drawn view for `seconds` (up to 2) by up to `strength` world
/// units (up to 1), fading out; an explosion, a death, a boss's blow. The
/// player's "screen shake" setting off keeps the view still, and the game's
/// logic (positions, input) never sees the offset.
void ShakeCamera(float strength, float seconds);

}  // namespace kv
