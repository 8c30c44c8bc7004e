#pragma once
// 2x3 affine transform for drawing: p' = (a*x + c*y + e, b*x + d*y + f).
#include <cmath>

#include "platform/math.h"

namespace kv::art {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Scale(float s) { return Scale(s, s); }
    /// Radians; positive turns +x toward +y (clockwise on a y-down image).
    static Affine Rotate(float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    /// this applied after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& in) const {
        return {a * in.a + c * in.b, b * in.a + d * in.b,     a * in.c + c * in.d,
                b * in.c + d * in.d, a * in.e + c * in.f + e, b * in.e + d * in.f + f};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// Geometric mean scale, used to pick curve flattening and stroke widths.
    float MeanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    Affine Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * f - d * e) * id, (b * e - a * f) * id};
    }
};

}  // namespace kv::art
