#pragma once
// What fills a shape: a solid colour or a linear/radial gradient. Gradient
// geometry is given in drawing units and follows the canvas transform in use
// when the shape is filled, so a gradient drawn with a shape scales with it.
#include <array>
#include <vector>

#include "engine/art/image.h"
#include "engine/art/transform.h"

namespace kv::art {

struct GradientStop {
    float offset;  // 0..1
    Color color;
};

class Paint {
public:
    enum class Kind { Solid, Linear, Radial };

    Paint() = default;
    Paint(Color c);  // NOLINT: a colour is a paint
    static Paint Solid(Color c) { return Paint(c); }
    /// Colour runs from `from` (offset 0) to `to` (offset 1); padded outside.
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vec2 from, Vec2 to, Color a, Color b) {
        return Linear(from, to, {{0, a}, {1, b}});
    }
    /// Offset 0 at `centre`, 1 at `radius`; `squash` scales the vertical
    /// axis of the gradient for elliptical falloffs.
    static Paint Radial(Vec2 centre, float radius, std::vector<GradientStop> stops,
                        float squash = 1.0f);
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        return Radial(centre, radius, {{0, inner}, {1, outer}});
    }

    Kind kind() const { return kind_; }
    /// Binds the paint to a device transform before evaluating pixels.
    void Bind(const Affine& drawToDevice) const;
    /// Premultiplied colour at a device-space point (after Bind).
    Premul At(Vec2 device) const;
    /// Colour at gradient offset t (0..1), for tests and previews.
    Premul AtOffset(float t) const;

private:
    Kind kind_ = Kind::Solid;
    Premul solid_{};
    Vec2 p0_{}, p1_{};
    float radius_ = 1, squash_ = 1;
    std::array<Premul, 256> lut_{};
    mutable Affine deviceToPaint_{};
    void BuildLut(std::vector<GradientStop> stops);
};

}  // namespace kv::art
