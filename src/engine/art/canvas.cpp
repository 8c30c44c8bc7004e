/*
 * Turns paths into per-pixel coverage and blends a paint through it onto the image. Fill and
 * Stroke both flatten the path through the current transform, so rasterizing happens in pixels,
 * and both end in FillMask. That one binds the paint to the same transform, which keeps gradients
 * aligned with the shape.
 */
#include "engine/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace kv::art {

// Transform multiplies on the right, so the last call acts on points first: the pivot moves to the
// origin, the rotation happens, then it moves back.
void Canvas::RotateAbout(float radians, Vec2 pivot) {
    Translate(pivot.x, pivot.y);
    Rotate(radians);
    Translate(-pivot.x, -pivot.y);
}

void Canvas::Restore() {
    // A Restore without a matching Save leaves the transform as it is.
    if (stack_.empty()) return;
    transform_ = stack_.back();
    stack_.pop_back();
}

void Canvas::FillMask(const CoverageMask& mask, const Paint& paint, Blend blend, float opacity) {
    if (mask.empty()) return;
    // Must come before any At call, which maps pixels back through this transform.
    paint.Bind(transform_);
    const bool solid = paint.kind() == Paint::Kind::Solid;
    const Premul solidColour = solid ? paint.At({}) : Premul{};
    for (int y = 0; y < mask.height; ++y) {
        const float* row = mask.coverage.data() + static_cast<size_t>(y) * mask.width;
        for (int x = 0; x < mask.width; ++x) {
            float c = row[x] * opacity;
            if (c <= 0.0f) continue;
            int px = x + mask.x0, py = y + mask.y0;
            // Gradients are sampled at the pixel's centre, hence the half.
            Premul s = solid ? solidColour : paint.At({px + 0.5f, py + 0.5f});
            image_.BlendPixel(px, py, s, c, blend);
        }
    }
}

void Canvas::Fill(const Path& path, const Paint& paint, FillRule rule, Blend blend, float opacity) {
    std::vector<Polygon> polys;
    for (Contour& c : path.Flatten(transform_)) polys.push_back(std::move(c.points));
    FillMask(Rasterize(polys, rule, image_.width(), image_.height()), paint, blend, opacity);
}

namespace {

Polygon Disc(Vec2 c, float r) {
    // Sides of about 1.5 pixels: r = 10 gives 62.8 / 1.5, so 42 sides.
    int n = std::clamp(static_cast<int>(std::ceil(2 * Mathf::PI * r / 1.5f)), 8, 96);
    Polygon p;
    p.reserve(n);
    for (int i = 0; i < n; ++i) {
        float a = 2 * Mathf::PI * i / n;
        p.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return p;
}

}  // namespace

CoverageMask Canvas::StrokeMask(const Path& path, const StrokeStyle& style) const {
    // Half the width in pixels: width 4 at a mean scale of 2 gives 4. A non-uniform scale still
    // yields one thickness in all directions.
    const float hw = 0.5f * style.width * transform_.MeanScale();
    if (hw <= 0.0f) return {};
    const int w = image_.width(), h = image_.height();
    // Every segment body and joint disc is rasterized alone and merged by
    // maximum: summing them would double the anti-aliased rim where
    // neighbouring pieces share an edge.
    std::vector<CoverageMask> parts;
    auto add = [&](const Polygon& poly) {
        CoverageMask m = Rasterize({poly}, FillRule::NonZero, w, h);
        if (!m.empty()) parts.push_back(std::move(m));
    };
    for (const Contour& contour : path.Flatten(transform_)) {
        const Polygon& pts = contour.points;
        const size_t n = pts.size();
        const size_t segs = contour.closed ? n : n - 1;
        for (size_t i = 0; i < segs; ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % n];
            Vec2 d = (b - a).Normalized();
            // Coincident points have no direction to offset along.
            if (d.SqrLength() == 0) continue;
            Vec2 nrm{-d.y * hw, d.x * hw};
            add({a + nrm, b + nrm, b - nrm, a - nrm});
        }
        for (size_t i = 0; i < n; ++i) {
            bool end = !contour.closed && (i == 0 || i == n - 1);
            // Butt drops only the discs at an open contour's two ends; inner joints stay round.
            if (end && style.cap == LineCap::Butt) continue;
            add(Disc(pts[i], hw));
        }
    }
    return UnionMax(parts);
}

void Canvas::Stroke(const Path& path, const StrokeStyle& style, const Paint& paint, Blend blend,
                    float opacity) {
    FillMask(StrokeMask(path, style), paint, blend, opacity);
}

}  // namespace kv::art
