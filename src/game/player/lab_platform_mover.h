#pragma once
// Carries a platform back and forth between two points at a fixed speed by
// writing its position every physics step (the body, if any, is kinematic and
// follows the transform). The player lab uses it; it never pauses at an end.
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class LabPlatformMover : public Component {
public:
    Vec2 pointA, pointB;
    float speed = 2;
    bool towardA = false;

    void FixedUpdate() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
