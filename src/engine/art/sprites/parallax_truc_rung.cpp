// Bamboo forest at morning and deep forest at dusk.
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/parallax_kit.h"
#include "engine/art/sprites/parallax_layers.h"
#include "engine/art/sprites/props.h"

namespace kv::art {

namespace {

// A float, so W / 100 in the fern layer keeps its fraction: a period of 10.24 units, not 10.
constexpr float W = kLayerWidth;

}  // namespace

Sprite TrucLayer(int index) {
    switch (index) {
        case 0: {
            Sprite s = NewLayer(512);
            FillSky(s.image,
                    {{0, FromHex(0x7CC4E4)}, {0.55f, FromHex(0xBFE3F2)}, {1, FromHex(0xF4FBEF)}});
            Canvas c(s.image);
            // Morning sun glow, away from the seam.
            c.Fill(Path().Circle({700, 150}, 160),
                   Paint::Radial({700, 150}, 160,
                                 {{0, Color{1, 1, 0.92f, 0.95f}},
                                  {0.2f, Color{1, 0.98f, 0.8f, 0.6f}},
                                  {1, Color{1, 0.97f, 0.8f, 0}}}));
            // Clouds are painted after the glow, so they pass in front of the sun.
            Rng rng(3);
            for (int k = 0; k < 6; ++k) {
                float x = rng.Range(0, W), y = rng.Range(90, 300), w = rng.Range(120, 240);
                // Position, width and the seed k + 10 are the same for all three copies, and
                // DrawCloud reseeds from that value, so a cloud cut by one edge continues at the
                // other.
                Wrapped(W, x, [&](float cx) {
                    DrawCloud(c, cx, y, w, Color{1, 1, 1, 0.95f}, Color{0.86f, 0.93f, 0.97f, 0.9f},
                              k + 10);
                });
            }
            return s;
        }
        case 1: {
            Sprite s = NewLayer(320);
            Canvas c(s.image);
            // Painted back to front: the second ridge, with its base at y = 220 instead of 150,
            // covers the foot of the first. The first gradient starts at 40, which is the base 150
            // minus the amplitude 110, so its top colour falls on the highest crests.
            FillBelow(
                c, W, 320, [](float x) { return Ridge(x, W, 150, 110, 21, 6, 0.25f); },
                Paint::Linear({0, 40}, {0, 320}, FromHex(0xA9CCDA), FromHex(0xC8E2E6)));
            FillBelow(
                c, W, 320, [](float x) { return Ridge(x, W, 220, 70, 22, 5, 0.3f); },
                Paint::Linear({0, 140}, {0, 320}, FromHex(0x93C0B8), FromHex(0xC5E3DA)));
            // One pass over both ridges fades their feet toward the same colour; anything above y
            // = 160 is left as it was.
            HazeBand(s.image, FromHex(0xEAF6F4), 160, 320, 0.85f);
            return s;
        }
        case 2: {
            // Low green hills wrapped in morning mist.
            Sprite s = NewLayer(256);
            Canvas c(s.image);
            FillBelow(
                c, W, 256, [](float x) { return Ridge(x, W, 150, 50, 31, 4, 0.2f); },
                Paint::Linear({0, 90}, {0, 256}, FromHex(0x9FCFA6), FromHex(0xCDE8D0)));
            // The mist gets its own image so that the blur softens it without softening the
            // outline of the hills.
            Image mist(kLayerWidth, 256);
            Canvas mc(mist);
            Rng rng(5);
            for (int k = 0; k < 10; ++k) {
                float x = rng.Range(0, W), y = rng.Range(120, 220), w = rng.Range(200, 360);
                Wrapped(W, x, [&](float cx) {
                    mc.Fill(Path().Ellipse({cx, y}, w * 0.5f, w * 0.09f), Color{1, 1, 1, 0.55f});
                });
            }
            Blur(mist, 10, true);
            s.image.Draw(mist, 0, 0);
            return s;
        }
        case 3:
        case 4: {
            // Layers 3 and 4 share this code. The near one is taller, with fewer, thicker and
            // darker stems; the far one also gets an overall haze and the light shafts.
            const bool near = index == 4;
            const int h = near ? 576 : 448;
            Sprite s = NewLayer(h);
            Canvas c(s.image);
            Rng rng(near ? 42 : 41);
            const int count = near ? 9 : 18;
            const Color light = near ? FromHex(0x7DBF6A) : FromHex(0xA9D5A4);
            const Color dark = near ? FromHex(0x2F7A3A) : FromHex(0x7DB28A);
            // Moves the origin to the bottom-left corner but keeps pixels as the unit, so the top
            // of the image is at y = -h.
            c.SetTransform(Affine::Translate(0, static_cast<float>(h)));
            for (int k = 0; k < count; ++k) {
                // One stem per slot, 113.8 px wide in the near layer and 56.9 px in the far one.
                // Jitter between 0.1 and 0.9 keeps neighbouring centres at least a fifth of a slot
                // apart, about 22.8 px and 11.4 px, also across the seam.
                float x = (k + rng.Range(0.1f, 0.9f)) * W / count;
                float w = near ? rng.Range(16, 24) : rng.Range(9, 15);
                // 40 px more than the image height, so stems run off the top instead of ending in
                // view.
                float height = h + 40.0f;
                // Seeds run from 100 to 117 in the far layer and from 150 to 158 in the near one,
                // so the two share none.
                unsigned seed = 100 + k + (near ? 50 : 0);
                // Picked once per stem, before the copies, so a stem cut by the seam has one shade
                // on both sides.
                Color l = Mix(light, dark, rng.Range(0, 0.3f));
                Wrapped(W, x, [&](float cx) {
                    DrawBamboo(c, cx, height, w, l, dark, seed, true, near ? 0.55f : 0.9f);
                });
            }
            if (!near) {
                // Comes before the shafts so that it does not dull them; the lower haze after this
                // block tints both.
                HazeBand(s.image, FromHex(0xDDF0E6), 0, static_cast<float>(h), 0.45f);
                // Morning light falling through the canopy in slanted shafts.
                Image rays(kLayerWidth, h);
                Canvas rc(rays);
                // With a generator of their own, the shafts stay where they are when the stem
                // count or the draws above change.
                Rng rr(44);
                for (int k = 0; k < 6; ++k) {
                    float x = rr.Range(0, W), wTop = rr.Range(18, 40), wBottom = wTop * 2.4f;
                    // h is 448 here, so a shaft moves 156.8 px to the right on its way down and
                    // widens from 18-40 px to 43.2-96 px. One that starts at x = 900 leaves
                    // through the right edge, and its copy one period to the left comes in at the
                    // left edge.
                    float slant = h * 0.35f;
                    Wrapped(W, x, [&](float rx) {
                        // rays has no transform, so y = 0 is the top of the image here, unlike on
                        // c.
                        Path shaft;
                        shaft.PolygonPath({{rx, 0},
                                           {rx + wTop, 0},
                                           {rx + slant + wBottom, static_cast<float>(h)},
                                           {rx + slant, static_cast<float>(h)}});
                        rc.Fill(shaft,
                                Paint::Linear({0, 0}, {0, static_cast<float>(h)},
                                              Color{1, 1, 0.92f, 0.28f}, Color{1, 1, 0.92f, 0}));
                    });
                }
                Blur(rays, 6, true);
                s.image.Draw(rays, 0, 0);
            }
            // Covers the lowest 40% of either layer, from y = 345.6 in the near one and 268.8 in
            // the far one, and is stronger on the far stems.
            HazeBand(s.image, FromHex(0xE8F5E9), h * 0.6f, static_cast<float>(h),
                     near ? 0.25f : 0.6f);
            return s;
        }
        default: {
            // Grass tufts along the bottom edge.
            Sprite s = NewLayer(96);
            Canvas c(s.image);
            Rng rng(7);
            // Solid ground goes down first, so no gaps show between the roots and the blades stand
            // in front of it.
            FillBelow(
                c, W, 96, [](float x) { return Ridge(x, W, 80, 6, 71, 8, 0.4f); },
                FromHex(0x3C8F40));
            for (int k = 0; k < 160; ++k) {
                float x = rng.Range(0, W), hgt = rng.Range(18, 60), lean = rng.Range(-14, 14);
                float w = rng.Range(4, 8);
                Color col = Mix(FromHex(0x7CC576), FromHex(0x2E7D32), rng.Range(0, 0.8f));
                // Tips lean up to 14 px to either side, so a blade rooted near an edge can cross
                // it and needs its copies.
                Wrapped(W, x, [&](float bx) {
                    Path blade;
                    // w is half the root width, so a blade is 8 to 16 px wide at the bottom edge.
                    // Two curves meet in a point at the tip, which lies between y = 78 for the
                    // shortest blade and y = 36 for the tallest.
                    blade.MoveTo({bx - w, 96})
                        .QuadTo({bx - w * 0.2f, 96 - hgt * 0.6f}, {bx + lean, 96 - hgt})
                        .QuadTo({bx + w * 0.4f, 96 - hgt * 0.5f}, {bx + w, 96})
                        .Close();
                    c.Fill(blade, col);
                });
            }
            return s;
        }
    }
}

Sprite RungLayer(int index) {
    switch (index) {
        case 0: {
            Sprite s = NewLayer(512);
            FillSky(s.image, {{0, FromHex(0x1E2A44)},
                              {0.35f, FromHex(0x2B3A55)},
                              {0.7f, FromHex(0x8A5A6E)},
                              {1, FromHex(0xF2A65A)}});
            Canvas c(s.image);
            // The glow reaches down to y = 620 in a 512 px image, so the bottom edge cuts it off,
            // while the disc ends at 460 and stays whole. The glow spans x = 340 to 780, so no
            // copies are needed.
            Vec2 sun{560, 400};
            c.Fill(Path().Circle(sun, 220), Paint::Radial(sun, 220,
                                                          {{0, Color{1, 0.8f, 0.45f, 0.8f}},
                                                           {1, Color{0.95f, 0.55f, 0.35f, 0}}}));
            c.Fill(Path().Circle(sun, 60),
                   Paint::Radial(sun, 60, FromHex(0xFFE0A0), FromHex(0xF7A35C)));
            Rng rng(9);
            for (int k = 0; k < 7; ++k) {
                float x = rng.Range(0, W), y = rng.Range(150, 380), w = rng.Range(160, 320);
                Wrapped(W, x, [&](float cx) {
                    // Long thin bars: at w = 200 the ellipse is 200 px wide and 14 px high. The
                    // gradient is tied to y, so each bar has a light top and a darker underside
                    // wherever it lands.
                    c.Fill(Path().Ellipse({cx, y}, w * 0.5f, w * 0.035f),
                           Paint::Linear({0, y - 8}, {0, y + 8}, Color{1, 0.75f, 0.5f, 0.55f},
                                         Color{0.55f, 0.35f, 0.45f, 0.45f}));
                });
            }
            return s;
        }
        case 1: {
            Sprite s = NewLayer(320);
            Canvas c(s.image);
            // The far ridge goes first, so the darker one based at y = 230 covers its foot.
            FillBelow(
                c, W, 320, [](float x) { return Ridge(x, W, 170, 90, 51, 4, 0.2f); },
                FromHex(0x4E5C7E));
            FillBelow(
                c, W, 320, [](float x) { return Ridge(x, W, 230, 60, 52, 5, 0.2f); },
                FromHex(0x3C4A68));
            HazeBand(s.image, FromHex(0xC98A72), 150, 320, 0.35f);
            return s;
        }
        case 2: {
            // Giant trees: dark trunks with root flares under a canopy band.
            const int h = 560;
            Sprite s = NewLayer(h);
            Canvas c(s.image);
            const Color trunk = FromHex(0x242B40), canopy = FromHex(0x1F3A3A);
            Rng rng(61);
            for (int k = 0; k < 14; ++k) {
                float x = rng.Range(0, W), y = rng.Range(40, 190), r = rng.Range(70, 120);
                Wrapped(W, x, [&](float cx) {
                    c.Fill(Path().Ellipse({cx, y}, r * 1.4f, r * 0.75f),
                           Paint::Linear({0, y - r}, {0, y + r}, Shade(canopy, 1.35f), canopy));
                });
            }
            // One trunk per 256 px slot. Jitter between 0.2 and 0.8 keeps neighbouring centres at
            // least 102.4 px apart, also across the seam.
            for (int k = 0; k < 4; ++k) {
                float x = (k + rng.Range(0.2f, 0.8f)) * W / 4;
                float w = rng.Range(50, 80);
                Wrapped(W, x, [&](float cx) {
                    Path t;
                    // Traces the left side up, the flat top at y = 120 and the right side down.
                    // With w = 60 the half-width is 78 at the ground, 27 at y = 360 and 21 at the
                    // top.
                    t.MoveTo({cx - w * 1.3f, static_cast<float>(h)})
                        .QuadTo({cx - w * 0.5f, h - 40.0f}, {cx - w * 0.45f, h - 200.0f})
                        .LineTo({cx - w * 0.35f, 120})
                        .LineTo({cx + w * 0.35f, 120})
                        .LineTo({cx + w * 0.45f, h - 200.0f})
                        .QuadTo({cx + w * 0.5f, h - 40.0f}, {cx + w * 1.3f, static_cast<float>(h)})
                        .Close();
                    // The gradient is anchored to cx, so each copy is shaded from its own left
                    // side to its right; fixed x values would shade the copies differently.
                    c.Fill(t, Paint::Linear({cx - w, 0}, {cx + w, 0}, Shade(trunk, 1.3f), trunk));
                    // Bark furrows and a warm edge where the low sun catches it.
                    for (int f = -1; f <= 1; ++f)
                        c.Stroke(
                            Polyline({{cx + f * w * 0.18f, 140}, {cx + f * w * 0.22f, h - 150.0f}}),
                            3.0f, Shade(trunk, 0.75f));
                    // Follows the left outline, which runs from 0.35 * w at the top to 0.45 * w at
                    // y = 360, and stops where the root flare begins.
                    c.Stroke(Polyline({{cx - w * 0.36f, 130}, {cx - w * 0.46f, h - 200.0f}}), 3.0f,
                             Color{0.95f, 0.62f, 0.4f, 0.35f});
                });
            }
            HazeBand(s.image, FromHex(0x5A4660), 260, static_cast<float>(h), 0.35f);
            return s;
        }
        case 3: {
            // Vines hanging from the canopy.
            Sprite s = NewLayer(480);
            Canvas c(s.image);
            Rng rng(63);
            for (int k = 0; k < 16; ++k) {
                float x = rng.Range(0, W), len = rng.Range(150, 420), sway = rng.Range(-30, 30);
                Wrapped(W, x, [&](float vx) {
                    std::vector<Vec2> pts;
                    // t runs from 0 at the top to 1 at the tip. sin(3t) starts at 0, peaks just
                    // past the middle and ends at 0.14, so a vine with sway 30 bows out by about
                    // 30 px while its tip hangs only 4.2 px aside.
                    for (int i = 0; i <= 16; ++i) {
                        float t = i / 16.0f;
                        pts.push_back({vx + sway * std::sin(t * 3.0f), len * t});
                    }
                    c.Stroke(Polyline(pts), 4.0f, FromHex(0x2E5A45));
                    // Leaves alternate: points 2, 6, 10 and 14 go right, 4, 8, 12 and 16 left.
                    // Every vine has eight, so the gaps grow with length, from 18.75 px at len 150
                    // to 52.5 px at 420.
                    for (int i = 2; i <= 16; i += 2) {
                        float side = i % 4 ? 1.0f : -1.0f;
                        Vec2 p = pts[i];
                        c.Fill(Path().Ellipse(p + Vec2{side * 9, 2}, 10, 5), FromHex(0x3E7C59));
                    }
                });
            }
            return s;
        }
        case 4: {
            Sprite s = NewLayer(224);
            Canvas c(s.image);
            // From here on one unit is 100 px, measured from the bottom-left corner, which is why
            // x and the wrap period are divided by 100.
            c.SetTransform(Affine::Translate(0, 224) * Affine::Scale(100));
            Rng rng(64);
            for (int k = 0; k < 12; ++k) {
                float x = rng.Range(0, W) / 100;
                float sz = rng.Range(1.2f, 2.0f);
                // Set before the copies, so DrawFern receives the same seed for each.
                unsigned seed = 300 + k;
                Wrapped(W / 100, x,
                        [&](float fx) { DrawFern(c, fx, sz, FromHex(0x2F5E45), seed); });
            }
            return s;
        }
        // Any index outside 0 to 4 ends up here.
        default: {
            // Fireflies: glowing motes with soft halos.
            Sprite s = NewLayer(384);
            Canvas c(s.image);
            Rng rng(65);
            for (int k = 0; k < 40; ++k) {
                float x = rng.Range(0, W), y = rng.Range(20, 370), r = rng.Range(1.8f, 3.5f);
                Wrapped(W, x, [&](float fx) {
                    // The halo goes down first and the bright core on top. With r from 1.8 to 3.5
                    // the halo radius is 9 to 17.5 px, so even at y = 20 it stays clear of the top
                    // edge.
                    c.Fill(Path().Circle({fx, y}, r * 5),
                           Paint::Radial({fx, y}, r * 5, Color{1, 0.9f, 0.45f, 0.35f},
                                         Color{1, 0.85f, 0.4f, 0}));
                    c.Fill(Path().Circle({fx, y}, r), FromHex(0xFFF4B0));
                });
            }
            return s;
        }
    }
}

}  // namespace kv::art
