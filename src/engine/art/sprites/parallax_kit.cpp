/*
 * Draws the shared pieces of a parallax layer: the blank sprite, skylines, haze, clouds and sky. A
 * caller starts from NewLayer, hands Ridge or another height function to FillBelow, and then calls
 * HazeBand, which tints only pixels already painted and so has to follow the shapes it fades.
 * Random shapes depend on the seed passed in alone, so repeated calls draw the same thing.
 */
#include "engine/art/sprites/parallax_kit.h"

namespace kv::art {

Sprite NewLayer(int height) {
    Sprite s;
    s.image = Image(kLayerWidth, height);
    s.pivotX = 0;
    s.pivotY = 1;
    s.pixelsPerUnit = kLayerPpu;
    return s;
}

float Ridge(float x, float width, float baseY, float amplitude, unsigned seed, int harmonics,
            float roughness) {
    Rng rng(seed);
    float y = 0, norm = 0;
    // Whole-number harmonics fit the width exactly, so x = 0 and x = width get the same height.
    for (int k = 1; k <= harmonics; ++k) {
        float a = rng.Range(0.4f, 1.0f) / k;
        float ph = rng.Range(0, 2 * Mathf::PI);
        y += a * std::sin(2 * Mathf::PI * k * x / width + ph);
        norm += a;
    }
    // Brings the weighted sum into -1 to 1; harmonics below 1 would divide zero by zero.
    y /= norm;
    float n = PeriodicFbm(x / width * 16, 0.5f, 16, 0, 4, seed + 99) - 0.5f;
    return baseY - amplitude * (y * (1 - roughness) + n * 2 * roughness);
}

// step is in the canvas's current units and must be positive, or the sampling loop never ends.
void FillBelow(Canvas& c, float width, float bottom, const std::function<float(float)>& topY,
               const Paint& paint, float step) {
    Path p;
    p.MoveTo({0, bottom});
    // Sample exactly at 0 and width so both edges share one height.
    for (float x = 0; x < width; x += step) p.LineTo({x, topY(x)});
    p.LineTo({width, topY(width)});
    p.LineTo({width, bottom});
    p.Close();
    c.Fill(p, paint);
}

void HazeBand(Image& img, Color color, float fromY, float toY, float maxOpacity) {
    Canvas c(img);
    Path band;
    band.Rect(0, fromY, static_cast<float>(img.width()), toY - fromY);
    c.Fill(band,
           Paint::Linear({0, fromY}, {0, toY}, Color{color.r, color.g, color.b, 0},
                         Color{color.r, color.g, color.b, maxOpacity}),
           FillRule::NonZero, Blend::SourceAtop);
}

void DrawCloud(Canvas& c, float x, float y, float w, Color top, Color bottom, unsigned seed) {
    // Reseeding on each call gives wrapped copies identical blobs.
    Rng rng(seed);
    Path cloud;
    const int blobs = 6;
    for (int i = 0; i < blobs; ++i) {
        float t = (i + 0.5f) / blobs;
        float bx = x - w * 0.5f + w * t;
        float r = w * (0.12f + 0.1f * std::sin(t * Mathf::PI)) * rng.Range(0.85f, 1.2f);
        cloud.Circle({bx, y - r * 0.4f}, r);
    }
    cloud.RoundRect(x - w * 0.5f, y - w * 0.08f, w, w * 0.12f, w * 0.06f);
    c.Fill(cloud, Paint::Linear({0, y - w * 0.3f}, {0, y + w * 0.05f}, top, bottom));
}

void FillSky(Image& img, std::vector<GradientStop> stops) {
    Canvas c(img);
    Path all;
    all.Rect(0, 0, static_cast<float>(img.width()), static_cast<float>(img.height()));
    c.Fill(all, Paint::Linear({0, 0}, {0, static_cast<float>(img.height())}, std::move(stops)));
}

}  // namespace kv::art
