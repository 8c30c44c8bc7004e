#pragma once
// Anti-aliased scanline rasterizer. Each polygon edge adds its signed area
// to an accumulation buffer (the technique of font rasterizers); a running
// sum along each row then gives exact coverage for non-overlapping edges.
#include <vector>

#include "engine/art/path.h"

namespace kv::art {

enum class FillRule { NonZero, EvenOdd };

/// Coverage (0..1) over a device-space rectangle.
struct CoverageMask {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<float> coverage;

    bool empty() const { return width <= 0 || height <= 0; }
    float at(int x, int y) const {
        return coverage[static_cast<size_t>(y - y0) * width + (x - x0)];
    }
    /// Sum of coverage: the filled area in pixels.
    double Area() const;
};

/// Rasterizes device-space polygons (implicitly closed) clipped to
/// [0, clipWidth) x [0, clipHeight).
CoverageMask Rasterize(const std::vector<Polygon>& polygons, FillRule rule, int clipWidth,
                       int clipHeight);

/// Union of masks by per-pixel maximum: exact for shapes that only touch,
/// and free of the bold seams summed coverage gives where edges coincide.
CoverageMask UnionMax(const std::vector<CoverageMask>& masks);

}  // namespace kv::art
