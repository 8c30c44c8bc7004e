#pragma once
// Collider geometry to Box2D shapes. A collider's points are given in its own
// object's space; an affine map takes them into the space of the body the
// collider is attached to, which carries the object's scale, the offsets of
// children and their rotation.
#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics.h"

namespace kv::physics {

struct Affine2 {
    b2Vec2 ex{1, 0}, ey{0, 1}, t{0, 0};
    b2Vec2 Apply(Vec2 p) const {
        return {ex.x * p.x + ey.x * p.y + t.x, ex.y * p.x + ey.y * p.y + t.y};
    }
    bool Near(const Affine2& o, float eps) const;
    /// Length scale along the x and y axes of the collider's space.
    float ScaleX() const { return ex.Length(); }
    float ScaleY() const { return ey.Length(); }
};

/// The fields that decide a collider's geometry, as raw words: two colliders
/// have the same shape exactly when their words are equal. Fills `out`.
void GeometryWords(const Collider2D& c, std::vector<uint32_t>& out);
/// Whether the collider's geometry words are `words` (GeometryWords, compared
/// in place).
bool GeometryMatches(const Collider2D& c, const std::vector<uint32_t>& words);

/// Adds the collider's fixtures to `body`. Degenerate geometry is reported
/// (naming the object) and yields no fixture.
std::vector<b2Fixture*> CreateFixtures(b2Body* body, const Collider2D& c, const Affine2& m,
                                       const b2FixtureDef& base);

/// Splits a simple polygon (any winding) into convex pieces of at most
/// b2_maxPolygonVertices; empty when it is degenerate or self-overlapping.
std::vector<std::vector<b2Vec2>> ConvexPieces(std::vector<b2Vec2> outline);

}  // namespace kv::physics
