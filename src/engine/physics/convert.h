/*
 * Supplies the degree and radian factors and the vector and body type conversions between engine
 * and Box2D.
 */
#pragma once
// Small conversions shared by the physics files.
#include <box2d/box2d.h>

#include "platform/physics.h"

namespace kv::physics {

inline constexpr float kDeg = 180.0f / b2_pi;
inline constexpr float kRad = b2_pi / 180.0f;

inline Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        // Any value besides Kinematic and Static ends up as a dynamic body.
        default:
            return b2_dynamicBody;
    }
}

}  // namespace kv::physics
