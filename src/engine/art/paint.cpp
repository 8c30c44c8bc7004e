/*
 * Evaluates solid and gradient colours per pixel. Gradient stops are baked once into a 256-entry
 * table; At maps a device point back to drawing units, reduces it to an offset and looks that up.
 * Gradients need Bind first, and again whenever the transform changes.
 */
#include "engine/art/paint.h"

#include <algorithm>
#include <cmath>

namespace kv::art {

Paint::Paint(Color c) : solid_(ToPremul(c)) {}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.p0_ = from;
    p.p1_ = to;
    p.BuildLut(std::move(stops));
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<GradientStop> stops, float squash) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.p0_ = centre;
    // The floors keep At from dividing by zero.
    p.radius_ = std::max(radius, 1e-4f);
    p.squash_ = std::max(squash, 1e-4f);
    p.BuildLut(std::move(stops));
    return p;
}

void Paint::BuildLut(std::vector<GradientStop> stops) {
    if (stops.empty()) stops = {{0, {0, 0, 0, 0}}};
    // Stable, so stops sharing an offset keep their given order and form a hard edge.
    std::stable_sort(stops.begin(), stops.end(), [](const GradientStop& a, const GradientStop& b) {
        return a.offset < b.offset;
    });
    for (int i = 0; i < 256; ++i) {
        float t = i / 255.0f;
        // Offsets before the first stop keep its colour.
        Color c = stops.front().color;
        if (t >= stops.back().offset) {
            c = stops.back().color;
        } else {
            for (size_t s = 1; s < stops.size(); ++s) {
                if (t <= stops[s].offset) {
                    float span = stops[s].offset - stops[s - 1].offset;
                    float u = span > 1e-6f ? (t - stops[s - 1].offset) / span : 1.0f;
                    if (t >= stops[s - 1].offset) c = Mix(stops[s - 1].color, stops[s].color, u);
                    break;
                }
            }
        }
        // Interpolating straight colour then premultiplying avoids grey halos
        // when a stop fades to transparent.
        lut_[i] = ToPremul(c);
    }
}

void Paint::Bind(const Affine& drawToDevice) const {
    deviceToPaint_ = drawToDevice.Inverse();
}

Premul Paint::AtOffset(float t) const {
    if (kind_ == Kind::Solid) return solid_;
    // Rounds to the nearest entry: 0.5 gives 128.
    int i = static_cast<int>(std::clamp(t, 0.0f, 1.0f) * 255.0f + 0.5f);
    return lut_[i];
}

Premul Paint::At(Vec2 device) const {
    if (kind_ == Kind::Solid) return solid_;
    Vec2 p = deviceToPaint_.Apply(device);
    float t;
    if (kind_ == Kind::Linear) {
        Vec2 d = p1_ - p0_;
        float len2 = d.SqrLength();
        // Projects onto the axis: from (0,0) to (10,0), point (5,3) gives 50 / 100 = 0.5.
        // Coinciding ends use offset 0.
        t = len2 > 1e-12f ? Vec2::Dot(p - p0_, d) / len2 : 0.0f;
    } else {
        Vec2 q = p - p0_;
        // With squash 0.5, 5 units down count as 10, so the gradient is half as tall.
        q.y /= squash_;
        t = q.Length() / radius_;
    }
    return AtOffset(t);
}

}  // namespace kv::art
