#pragma once
// Helpers for horizontally tileable parallax layers. Layers are drawn in
// pixels; anything placed near an edge is drawn again one period away so
// the right edge continues into the left.
#include <cmath>
#include <functional>

#include "engine/art/canvas.h"
#include "engine/art/effects.h"
#include "engine/art/noise.h"
#include "engine/art/sprite.h"

namespace kv::art {

/// Parallax layers: 1024 px wide (32 units at 32 px per unit), pivot at
/// the bottom-left corner; each world's layers share a horizon at the bottom.
inline constexpr int kLayerWidth = 1024;
inline constexpr float kLayerPpu = 32.0f;

Sprite NewLayer(int height);

/// Calls fn(x) and fn(x +/- width) so shapes crossing an edge wrap.
inline void Wrapped(float width, float x, const std::function<void(float)>& fn) {
    fn(x - width);
    fn(x);
    fn(x + width);
}

/// A periodic skyline: y of the top edge at x, from harmonics 1..n of the
/// layer width plus periodic fractal noise.
float Ridge(float x, float width, float baseY, float amplitude, unsigned seed, int harmonics = 5,
            float roughness = 0.3f);

/// Fills everything below a skyline function across the layer width.
void FillBelow(Canvas& c, float width, float bottom, const std::function<float(float)>& topY,
               const Paint& paint, float step = 4.0f);

/// A vertical fade of the layer toward `color` at the bottom (mist, haze).
void HazeBand(Image& img, Color color, float fromY, float toY, float maxOpacity);

/// A soft puffy cloud centred at (x, y), w wide.
void DrawCloud(Canvas& c, float x, float y, float w, Color top, Color bottom, unsigned seed);

/// Vertical sky gradient over the whole image.
void FillSky(Image& img, std::vector<GradientStop> stops);

}  // namespace kv::art
