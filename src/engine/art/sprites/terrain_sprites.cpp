// Terrain tiles, 64 px per unit, one unit per cell. Every tile's pivot is
// the top-centre of its cell; ground_top, the edges and platforms overhang
// 0.25 unit above the cell (their grass, moss, snow or stone lip).
// ground_top/ground_fill/wall tile horizontally; ground_fill and wall also
// vertically; ground_top's soil continues into ground_fill below it.
// ground_side_l/_r are the fill tiles under ground_edge_l/_r.
#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/terrain.h"
#include "engine/art/sprites/world_style.h"

namespace kv::art {

namespace {

constexpr int kTile = 64, kLip = 16;

// Soil colour at a pixel of the fill pattern (periodic over one tile).
Rgba8 SoilAt(const WorldStyle& s, int x, int y) {
    float n = PeriodicFbm(x / 16.0f, y / 16.0f, 4, 4, 3, s.seed);
    float fine = PeriodicNoise(x / 4.0f, y / 4.0f, 16, 16, s.seed + 7);
    Color c =
        Mix(s.soilDark, s.soil, std::clamp(n * 1.3f - 0.1f + (fine - 0.5f) * 0.15f, 0.0f, 1.0f));
    return {static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
            static_cast<std::uint8_t>(c.b * 255), 255};
}

void PaintSoil(Image& img, const WorldStyle& s, int top) {
    for (int y = top; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.at(x, y) = SoilAt(s, x % kTile, (y - top) % kTile);
}

// Pebbles and specks, placed once per tile and wrapped so tiles join.
void PaintSpecks(Image& img, const WorldStyle& s, int top, unsigned seed) {
    Canvas c(img);
    Rng rng(seed);
    for (int k = 0; k < 5; ++k) {
        Vec2 p{rng.Range(0, kTile), rng.Range(6, kTile - 2.0f)};
        float rx = rng.Range(2.0f, 4.5f), ry = rx * rng.Range(0.55f, 0.8f);
        for (int dx = -kTile; dx <= kTile; dx += kTile) {
            for (int dy = -kTile; dy <= kTile; dy += kTile) {
                Vec2 at = p + Vec2{static_cast<float>(dx), static_cast<float>(dy + top)};
                if (at.y - ry < top) continue;
                c.Fill(Path().Ellipse(at, rx, ry), Shade(s.soilDark, 0.85f));
                c.Fill(Path().Ellipse(at + Vec2{-0.6f, -0.8f}, rx * 0.7f, ry * 0.6f), s.speck,
                       FillRule::NonZero, Blend::SourceOver, 0.8f);
            }
        }
    }
}

// Height of the cap's lower boundary below the cell top, periodic per tile.
float CapDepth(const WorldStyle& s, float x) {
    if (s.cap == SurfaceCap::Stone) return 12;  // a cut slab: straight
    float t = x / kTile * 2 * Mathf::PI;
    float base = s.cap == SurfaceCap::Snow ? 15 : s.cap == SurfaceCap::Stone ? 12 : 13;
    return base + 2.5f * std::sin(t * 2 + 1) + 1.5f * std::sin(t * 3 + s.seed);
}

// The surface cap drawn over soil: band, drips, tufts and a highlight.
void PaintCap(Canvas& c, const WorldStyle& s, float width, bool wrap) {
    const float top = kLip;
    Path band;
    band.MoveTo({-kTile, top});
    band.LineTo({width + kTile, top});
    for (float x = width + kTile; x >= -kTile; x -= 2) band.LineTo({x, top + CapDepth(s, x)});
    band.Close();
    // Shadow the cap casts on the soil.
    {
        CanvasState keep(c);
        c.Translate(0, 4);
        c.Fill(band, Color{0, 0, 0, 0.28f});
    }
    c.Fill(band, Paint::Linear({0, top - 2}, {0, top + 18}, s.capLight, s.capDark));
    const int period = kTile;
    auto each = [&](float x, auto fn) {
        fn(x);
        if (wrap) {
            fn(x - period);
            fn(x + period);
        }
    };
    if (s.cap == SurfaceCap::Grass || s.cap == SurfaceCap::Moss) {
        const int blades = s.cap == SurfaceCap::Grass ? 11 : 7;
        for (int rep = 0; rep < static_cast<int>(width / period); ++rep) {
            Rng br(s.seed * 17 + 3);
            for (int k = 0; k < blades; ++k) {
                float x = rep * period + br.Range(0, period);
                float h = br.Range(5, s.cap == SurfaceCap::Grass ? 14 : 8);
                float lean = br.Range(-3, 3);
                float w = br.Range(2.5f, 4.5f);
                Color col = Mix(s.capLight, s.capDark, br.Range(0.0f, 0.45f));
                each(x, [&](float bx) {
                    Path blade;
                    blade.MoveTo({bx - w, top + 3})
                        .QuadTo({bx - w * 0.3f, top - h * 0.5f}, {bx + lean, top - h})
                        .QuadTo({bx + w * 0.3f, top - h * 0.4f}, {bx + w, top + 3})
                        .Close();
                    c.Fill(blade, col);
                });
            }
        }
    } else if (s.cap == SurfaceCap::Snow) {
        // Soft snow mounds and icicle-like drips over the edge.
        for (int rep = 0; rep < static_cast<int>(width / period); ++rep) {
            Rng br(s.seed * 13 + 1);
            for (int k = 0; k < 3; ++k) {
                float x = rep * period + br.Range(0, period);
                float r = br.Range(7, 12);
                each(x, [&](float bx) {
                    c.Fill(Path().Ellipse({bx, top + 1}, r, r * 0.45f), s.capLight);
                });
            }
        }
    } else {
        // Shrine stones: a carved lip with joints.
        for (float x = 0; x < width; x += 32) {
            c.Stroke(Polyline({{x + 1, top + 1}, {x + 1, top + 11}}), 1.5f, Shade(s.capDark, 0.7f));
        }
        c.Stroke(Polyline({{-kTile, top + 12}, {width + kTile, top + 12}}), 2.0f, FromHex(0xB71C1C),
                 Blend::SourceOver, 0.85f);
    }
    // Lit top edge and the dark ink line that separates play from scenery.
    c.Stroke(Polyline({{-kTile, top + 1.5f}, {width + kTile, top + 1.5f}}), 2.0f,
             Shade(s.capLight, 1.35f), Blend::SourceOver, 0.9f);
    c.Stroke(Polyline({{-kTile, top - 0.5f}, {width + kTile, top - 0.5f}}), 1.5f, s.ink,
             Blend::SourceOver, 0.6f);
}

// Masonry joints for the shrine's ground, periodic over one tile.
void PaintBlocks(Image& img, const WorldStyle& s, int top) {
    if (s.cap != SurfaceCap::Stone) return;
    Canvas c(img);
    const Color joint = Shade(s.soilDark, 0.6f);
    for (float y : {0.0f, 32.0f, 64.0f})
        c.Stroke(Polyline({{-2, top + y}, {kTile + 2.0f, top + y}}), 2.0f, joint);
    c.Stroke(Polyline({{20, top + 0.0f}, {20, top + 32.0f}}), 2.0f, joint);
    c.Stroke(Polyline({{52, top + 32.0f}, {52, top + 64.0f}}), 2.0f, joint);
}

Sprite GroundTop(const WorldStyle& s) {
    SpriteDraft d(kTile, kTile + kLip, kTile / 2.0f, kLip, 1.0f, kWorldPpu);
    PaintSoil(d.image(), s, kLip);
    PaintSpecks(d.image(), s, kLip, s.seed + 1);
    PaintBlocks(d.image(), s, kLip);
    d.canvas().SetTransform({});
    PaintCap(d.canvas(), s, kTile, true);
    return d.Finish();
}

Sprite GroundFill(const WorldStyle& s) {
    SpriteDraft d(kTile, kTile, kTile / 2.0f, 0, 1.0f, kWorldPpu);
    PaintSoil(d.image(), s, 0);
    PaintSpecks(d.image(), s, 0, s.seed + 1);
    PaintBlocks(d.image(), s, 0);
    return d.Finish();
}

// A strip end: the top tile cut by a rounded side, with the cap wrapping
// the corner and a dark rim on the cut.
Sprite GroundEdge(const WorldStyle& s, bool left) {
    Sprite top = GroundTop(s);
    Image mask(kTile, kTile + kLip);
    Canvas mc(mask);
    if (left) {
        mc.Fill(Path().RoundRect(10, kLip - 4, kTile + 30, kTile + 40, 16), Color{1, 1, 1, 1});
    } else {
        mc.Fill(Path().RoundRect(-40, kLip - 4, kTile + 30, kTile + 40, 16), Color{1, 1, 1, 1});
    }
    // Keep the grass tufts above the rounded corner.
    mc.Fill(Path().Rect(left ? 16 : 0, 0, kTile - 16, kLip), Color{1, 1, 1, 1});
    MaskWith(top.image, mask);
    Canvas c(top.image);
    Path rim;
    float x = left ? 10.5f : kTile - 10.5f;
    rim.MoveTo({x, kTile + kLip + 2.0f}).LineTo({x, kLip + 14.0f});
    c.Stroke(rim, 3.0f, Color{0, 0, 0, 0.3f}, Blend::SourceAtop);
    Outline(top.image, Color{s.ink.r, s.ink.g, s.ink.b, 0.55f}, 1.2f);
    return top;
}

// The fill under a strip end: soil cut straight at the same side as the
// edge tile above it (x = 10 px), with the same rim, tiling vertically.
Sprite GroundSide(const WorldStyle& s, bool left) {
    Sprite fill = GroundFill(s);
    Image mask(kTile, kTile);
    Canvas mc(mask);
    mc.Fill(Path().Rect(left ? 10 : 0, 0, kTile - 10, kTile), Color{1, 1, 1, 1});
    MaskWith(fill.image, mask);
    Canvas c(fill.image);
    float x = left ? 10.5f : kTile - 10.5f;
    c.Stroke(Polyline({{x, -2}, {x, kTile + 2.0f}}), 3.0f, Color{0, 0, 0, 0.3f}, Blend::SourceAtop);
    // The ink line only on the cut side: the others meet neighbouring tiles.
    float ink = left ? 9.4f : kTile - 9.4f;
    c.Stroke(Polyline({{ink, -2}, {ink, kTile + 2.0f}}), 1.2f,
             Color{s.ink.r, s.ink.g, s.ink.b, 0.55f});
    return fill;
}

}  // namespace

void AddTerrainSprites(SpriteCatalogue& out, const WorldStyle& s) {
    out[s.name + "_ground_side_l"] = [&s] { return GroundSide(s, true); };
    out[s.name + "_ground_side_r"] = [&s] { return GroundSide(s, false); };
    out[s.name + "_ground_top"] = [&s] { return GroundTop(s); };
    out[s.name + "_ground_fill"] = [&s] { return GroundFill(s); };
    out[s.name + "_ground_edge_l"] = [&s] { return GroundEdge(s, true); };
    out[s.name + "_ground_edge_r"] = [&s] { return GroundEdge(s, false); };
    out[s.name + "_platform"] = [&s] { return PlatformSprite(s); };
    out[s.name + "_wall"] = [&s] { return WallSprite(s); };
}

}  // namespace kv::art
