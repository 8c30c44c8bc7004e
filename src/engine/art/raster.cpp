/*
 * Turns polygons into a mask of per-pixel coverage and merges such masks. Rasterize finds the
 * clipped bounding box, passes the edges through ClipAndAccumulate and AccumulateLine into a
 * buffer of differences, then sums each row from left to right and applies the fill rule. Buffer
 * rows are two cells wider than the mask, which leaves room for edges on the right border.
 */
#include "engine/art/raster.h"

#include <algorithm>
#include <cmath>

namespace kv::art {

double CoverageMask::Area() const {
    double sum = 0;
    for (float c : coverage) sum += c;
    return sum;
}

namespace {

// Adds one edge, already clipped to 0 <= x <= width, into `acc` (row stride
// width + 2). Rows outside [0, height) are skipped.
void AccumulateLine(std::vector<float>& acc, int stride, int height, Vec2 p0, Vec2 p1) {
    // Horizontal edges change no coverage, and the slope below would divide by zero.
    if (std::fabs(p0.y - p1.y) <= 1e-9f) return;
    float dir = 1.0f;
    // Edges are walked downwards; dir keeps the original direction, so opposite sides of a shape
    // cancel in the running sum.
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1.0f;
    }
    float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    const float h = static_cast<float>(height);
    int ystart = static_cast<int>(std::floor(std::clamp(p0.y, 0.0f, h)));
    int yend = static_cast<int>(std::ceil(std::clamp(p1.y, 0.0f, h)));
    for (int y = ystart; y < yend; ++y) {
        float ya = std::max(static_cast<float>(y), p0.y);
        float yb = std::min(static_cast<float>(y + 1), p1.y);
        if (yb <= ya) continue;
        float xa = p0.x + (ya - p0.y) * dxdy;
        float xb = p0.x + (yb - p0.y) * dxdy;
        float d = (yb - ya) * dir;
        // Rounding in the interpolation could put x just below 0, which would index before the
        // row.
        float x0 = std::max(0.0f, std::min(xa, xb));
        float x1 = std::max(0.0f, std::max(xa, xb));
        float* row = acc.data() + static_cast<size_t>(y) * stride;
        float x0floor = std::floor(x0);
        int x0i = static_cast<int>(x0floor);
        float x1ceil = std::ceil(x1);
        int x1i = static_cast<int>(x1ceil);
        if (x1i <= x0i + 1) {
            // Edge within one pixel column: split by the mean x.
            float xmf = 0.5f * (x0 + x1) - x0floor;
            // A full-height edge at x = 2.25 adds 0.75 to cell 2 and 0.25 to cell 3, so the
            // running sum reads 0.75, then 1. At x = width this touches cells width and width + 1,
            // hence the stride.
            row[x0i] += d - d * xmf;
            row[x0i + 1] += d * xmf;
        } else {
            // The cells receive differences that add up to d. For a full-height downward edge from
            // x = 0.5 to 2.5, s is 0.5 and the cells get 0.0625, 0.4375, 0.4375 and 0.0625, so the
            // sums run 0.0625, 0.5, 0.9375, 1.
            float s = 1.0f / (x1 - x0);
            float x0f = x0 - x0floor;
            float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
            float x1f = x1 - x1ceil + 1.0f;
            float am = 0.5f * s * x1f * x1f;
            row[x0i] += d * a0;
            if (x1i == x0i + 2) {
                row[x0i + 1] += d * (1.0f - a0 - am);
            } else {
                float a1 = s * (1.5f - x0f);
                row[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
                // Running sum, per unit of d, before the last full cell; the next line brings it
                // to 1 - am.
                float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                row[x1i - 1] += d * (1.0f - a2 - am);
            }
            row[x1i] += d * am;
        }
    }
}

// Splits an edge at the clip columns: the part left of 0 is projected onto
// x = 0 (it still changes winding for everything to its right); the part
// right of `width` is dropped (it affects no visible pixel).
void ClipAndAccumulate(std::vector<float>& acc, int width, int height, Vec2 p0, Vec2 p1) {
    const float w = static_cast<float>(width);
    // Called only for a border the edge crosses, so the two x values differ and the division is
    // defined.
    auto at = [&](float x) {
        float t = (x - p0.x) / (p1.x - p0.x);
        return Vec2{x, p0.y + (p1.y - p0.y) * t};
    };
    Vec2 pts[4] = {p0, {}, {}, p1};
    int n = 1;
    bool crossesLeft = (p0.x < 0) != (p1.x < 0);
    bool crossesRight = (p0.x > w) != (p1.x > w);
    // Order the split points along the edge.
    if (p0.x <= p1.x) {
        if (crossesLeft) pts[n++] = at(0);
        if (crossesRight) pts[n++] = at(w);
    } else {
        if (crossesRight) pts[n++] = at(w);
        if (crossesLeft) pts[n++] = at(0);
    }
    pts[n++] = p1;
    for (int i = 0; i + 1 < n; ++i) {
        Vec2 a = pts[i], b = pts[i + 1];
        // After the split a piece lies on one side of a border, so its midpoint decides. With
        // width 10, (-5, 0) to (15, 20) splits at y = 5 and y = 15: the first piece moves to x =
        // 0, the second is kept, the third is dropped.
        float mid = 0.5f * (a.x + b.x);
        if (mid > w) continue;
        if (mid < 0) {
            a.x = 0;
            b.x = 0;
        }
        a.x = std::clamp(a.x, 0.0f, w);
        b.x = std::clamp(b.x, 0.0f, w);
        AccumulateLine(acc, width + 2, height, a, b);
    }
}

}  // namespace

CoverageMask Rasterize(const std::vector<Polygon>& polygons, FillRule rule, int clipWidth,
                       int clipHeight) {
    CoverageMask mask;
    float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
    for (const Polygon& poly : polygons) {
        for (Vec2 p : poly) {
            // One non-finite coordinate rejects the whole set of polygons with an empty mask.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return mask;
            minx = std::min(minx, p.x);
            miny = std::min(miny, p.y);
            maxx = std::max(maxx, p.x);
            maxy = std::max(maxy, p.y);
        }
    }
    if (maxx < minx) return mask;
    // Clamp before converting: far-off geometry must not overflow an int.
    auto clampf = [](float v, int hi) { return std::clamp(v, -1.0f, static_cast<float>(hi) + 1); };
    // The limits of -1 and hi + 1 still let outside shapes fail the emptiness test below: one
    // ending at x = -5 gives bx1 = 0, and one starting at 5000 with clipWidth 1280 gives bx0 =
    // 1281.
    int bx0 = std::max(0, static_cast<int>(std::floor(clampf(minx, clipWidth))));
    int by0 = std::max(0, static_cast<int>(std::floor(clampf(miny, clipHeight))));
    int bx1 = std::min(clipWidth, static_cast<int>(std::ceil(clampf(maxx, clipWidth))) + 1);
    int by1 = std::min(clipHeight, static_cast<int>(std::ceil(clampf(maxy, clipHeight))) + 1);
    if (bx1 <= bx0 || by1 <= by0) return mask;
    mask.x0 = bx0;
    mask.y0 = by0;
    mask.width = bx1 - bx0;
    mask.height = by1 - by0;
    const int stride = mask.width + 2;
    std::vector<float> acc(static_cast<size_t>(stride) * mask.height, 0.0f);
    const Vec2 origin{static_cast<float>(bx0), static_cast<float>(by0)};
    for (const Polygon& poly : polygons) {
        for (size_t i = 0; i < poly.size(); ++i) {
            Vec2 a = poly[i] - origin, b = poly[(i + 1) % poly.size()] - origin;
            ClipAndAccumulate(acc, mask.width, mask.height, a, b);
        }
    }
    mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
    for (int y = 0; y < mask.height; ++y) {
        float sum = 0;
        const float* row = acc.data() + static_cast<size_t>(y) * stride;
        float* out = mask.coverage.data() + static_cast<size_t>(y) * mask.width;
        for (int x = 0; x < mask.width; ++x) {
            sum += row[x];
            float a = std::fabs(sum);
            if (rule == FillRule::NonZero) {
                out[x] = std::min(1.0f, a);
            } else {
                // Folds the sum so that 1 is full and 2 is empty again: 1.25 gives 0.75.
                a = std::fmod(a, 2.0f);
                out[x] = a > 1.0f ? 2.0f - a : a;
            }
            // Clears the residue that rounding leaves where the sum should return to zero.
            if (out[x] < 1e-4f) out[x] = 0.0f;
        }
    }
    return mask;
}

CoverageMask UnionMax(const std::vector<CoverageMask>& masks) {
    CoverageMask out;
    // Inverted extremes: if no mask has pixels, x1 stays below x0 and the empty result is
    // returned.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (const CoverageMask& m : masks) {
        if (m.empty()) continue;
        x0 = std::min(x0, m.x0);
        y0 = std::min(y0, m.y0);
        x1 = std::max(x1, m.x0 + m.width);
        y1 = std::max(y1, m.y0 + m.height);
    }
    if (x1 <= x0) return out;
    out.x0 = x0;
    out.y0 = y0;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0.0f);
    for (const CoverageMask& m : masks) {
        if (m.empty()) continue;
        for (int y = 0; y < m.height; ++y) {
            const float* src = m.coverage.data() + static_cast<size_t>(y) * m.width;
            // Shifts from mask to union coordinates: with masks starting at x = 3 and x = 10, the
            // second is written 7 columns in.
            float* dst =
                out.coverage.data() + static_cast<size_t>(y + m.y0 - y0) * out.width + (m.x0 - x0);
            for (int x = 0; x < m.width; ++x) dst[x] = std::max(dst[x], src[x]);
        }
    }
    return out;
}

}  // namespace kv::art
