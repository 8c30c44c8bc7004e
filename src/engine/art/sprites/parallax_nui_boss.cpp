// Snowy mountains and the dark shrine.
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/parallax_kit.h"
#include "engine/art/sprites/parallax_layers.h"
#include "engine/art/sprites/props.h"

namespace kv::art {

namespace {

// As a float it keeps the fraction in divisions: W / 100 is 10.24, where the int constant would
// give 10 and shorten the wrap period.
constexpr float W = kLayerWidth;

// Jagged peaks: a ridge made of straight segments between random summits.
float Peaks(float x, unsigned seed, float base, float amp, int count) {
    // This runs once per sampled x, so the heights are rebuilt from the seed each time and come
    // out the same. count must be above zero.
    Rng rng(seed);
    std::vector<float> hs(count);
    for (float& h : hs) h = rng.Range(0.35f, 1.0f);
    float cell = W / count;
    float fx = x / cell;
    int i = static_cast<int>(std::floor(fx));
    float t = fx - i;
    // The double modulo wraps both summits into range, also for negative x. With count 5, x = W +
    // 60 gives fx = 5.29, so i = 5 becomes summit 0 and the right edge continues into the left.
    float a = hs[((i % count) + count) % count], b = hs[(((i + 1) % count) + count) % count];
    // Summits are sharp, valleys rounded: ease the descent.
    float v = a + (b - a) * t;
    float valley = std::min(a, b) * 0.45f;
    float dip = std::sin(t * Mathf::PI);
    // dip is 0 at a summit and 1 midway, where the height is pulled 80% of the way to the valley.
    // Between two summits of 1.0 the midpoint is 1 - 0.55 * 0.8 = 0.56; with base 260 and amp 230
    // that is y = 131.2, against y = 30 at the summits.
    return base - amp * (v - (v - valley) * dip * 0.8f);
}

void Snowflakes(Image& img, unsigned seed, int count, float rmin, float rmax) {
    Canvas c(img);
    Rng rng(seed);
    const float h = static_cast<float>(img.height());
    // Each flake's values are drawn once, before its nine copies (three vertical by three
    // horizontal), so a flake cut by one edge continues at the opposite one.
    for (int k = 0; k < count; ++k) {
        float x = rng.Range(0, W), y = rng.Range(0, h), r = rng.Range(rmin, rmax);
        float a = rng.Range(0.5f, 0.95f);
        // Wrap vertically too: the strip scrolls down as a weather loop.
        for (float dy : {-h, 0.0f, h}) {
            Wrapped(W, x, [&](float fx) {
                c.Fill(Path().Circle({fx, y + dy}, r),
                       Paint::Radial({fx, y + dy}, r, Color{1, 1, 1, a}, Color{1, 1, 1, a * 0.2f}));
            });
        }
    }
}

}  // namespace

Sprite NuiLayer(int index) {
    switch (index) {
        case 0: {
            Sprite s = NewLayer(512);
            FillSky(s.image,
                    {{0, FromHex(0xA9C9E0)}, {0.6f, FromHex(0xD6E6F2)}, {1, FromHex(0xE8F1F8)}});
            Canvas c(s.image);
            // The glow spans x = 260 to 500, clear of both edges, so it needs no wrapped copies.
            c.Fill(Path().Circle({380, 140}, 120),
                   Paint::Radial({380, 140}, 120, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0}));
            return s;
        }
        case 1: {
            Sprite s = NewLayer(384);
            Canvas c(s.image);
            auto far = [](float x) { return Peaks(x, 81, 260, 230, 7); };
            auto near = [](float x) { return Peaks(x + 60, 82, 330, 200, 5); };
            // Half the default step, so the sampled outline cuts less off the sharp summits.
            FillBelow(c, W, 384, far,
                      Paint::Linear({0, 30}, {0, 384}, FromHex(0xB0C4D2), FromHex(0xD5E2EC)), 2);
            // Snow on the upper slopes: the same ridge, cut at a snow line.
            Image snow(kLayerWidth, 384);
            Canvas sc(snow);
            FillBelow(sc, W, 384, far, Color{1, 1, 1, 0.95f}, 2);
            Image cut(kLayerWidth, 384);
            Canvas cc(cut);
            // The snow line is y = 150 plus or minus 25, with nine whole waves across W so that it
            // meets at the seam. The area below it marks the snow to remove. A summit of height
            // 0.35 tops out at y = 179.5, under the line's lowest point of 175, and stays bare.
            FillBelow(
                cc, W, 384, [](float x) { return 150 + 25 * std::sin(x / W * 2 * Mathf::PI * 9); },
                Color{1, 1, 1, 1});
            // DestinationOut erases snow where cut is opaque, leaving white only between the ridge
            // and the snow line. The result is drawn before the near peaks so that they cover it.
            snow.Draw(cut, 0, 0, 1.0f, Blend::DestinationOut);
            s.image.Draw(snow, 0, 0);
            FillBelow(c, W, 384, near,
                      Paint::Linear({0, 120}, {0, 384}, FromHex(0x90A4AE), FromHex(0xC3D3DD)), 2);
            HazeBand(s.image, FromHex(0xE8F1F8), 220, 384, 0.8f);
            return s;
        }
        case 2: {
            Sprite s = NewLayer(256);
            Image clouds(kLayerWidth, 256);
            Canvas c(clouds);
            Rng rng(83);
            for (int k = 0; k < 12; ++k) {
                float x = rng.Range(0, W), y = rng.Range(100, 220), w = rng.Range(180, 320);
                // All three copies get the seed k + 40, so DrawCloud builds the same outline for
                // each.
                Wrapped(W, x, [&](float cx) {
                    DrawCloud(c, cx, y, w, Color{1, 1, 1, 0.9f}, Color{0.85f, 0.9f, 0.95f, 0.85f},
                              k + 40);
                });
            }
            Blur(clouds, 3, true);
            s.image.Draw(clouds, 0, 0);
            return s;
        }
        case 3: {
            Sprite s = NewLayer(384);
            Canvas c(s.image);
            // Puts the origin at the bottom-left corner with 100 px per unit. y still grows
            // downward, so points above the ground are negative.
            c.SetTransform(Affine::Translate(0, 384) * Affine::Scale(100));
            // Ridge works in pixels, so x is scaled up and the result down: y = 340 becomes 3.4 -
            // 3.84 = -0.44. The step has to be in units as well; the default of 4 would sample
            // only x = 0, 4 and 8 before the right edge at 10.24.
            FillBelow(
                c, W / 100, 0.01f,
                [](float x) { return Ridge(x * 100, W, 340, 20, 84) / 100 - 3.84f; },
                FromHex(0xB9CCD8), 0.04f);
            Rng rng(85);
            for (int k = 0; k < 24; ++k) {
                float x = rng.Range(0, W) / 100, h = rng.Range(1.1f, 2.2f);
                Wrapped(W / 100, x, [&](float fx) {
                    DrawPine(c, fx, h, h * 0.55f, FromHex(0x6F8F8A), FromHex(0x49625F), true);
                });
            }
            HazeBand(s.image, FromHex(0xE8F1F8), 0, 384, 0.5f);
            return s;
        }
        case 4: {
            Sprite s = NewLayer(192);
            Canvas c(s.image);
            c.SetTransform(Affine::Translate(0, 192) * Affine::Scale(100));
            FillBelow(
                c, W / 100, 0.01f,
                [](float x) { return Ridge(x * 100, W, 185, 8, 88) / 100 - 1.92f; },
                Paint::Linear({0, -0.3f}, {0, 0}, FromHex(0xF4F8FB), FromHex(0xCFDDE8)), 0.04f);
            Rng rng(86);
            for (int k = 0; k < 12; ++k) {
                float x = rng.Range(0, W) / 100, w = rng.Range(0.6f, 1.3f),
                      h = w * rng.Range(0.5f, 0.75f);
                // Fixed before the copies, so DrawRock receives the same seed for each.
                unsigned seed = 500 + k;
                Wrapped(W / 100, x, [&](float fx) {
                    DrawRock(c, fx, w, h, FromHex(0x78909C), seed);
                    // The snow cap is centred at 90% of the rock's height: for h = 0.5 that is 45
                    // px above the bottom edge.
                    c.Fill(Path().Ellipse({fx - w * 0.05f, -h * 0.9f}, w * 0.3f, h * 0.12f),
                           Color{1, 1, 1, 0.95f});
                });
            }
            return s;
        }
        // Any index outside 0 to 4 lands here, not just 5.
        default: {
            Sprite s = NewLayer(512);
            Snowflakes(s.image, 87, 160, 1.5f, 4.0f);
            return s;
        }
    }
}

Sprite BossLayer(int index) {
    const Color silhouette = FromHex(0x2A1740);
    switch (index) {
        case 0: {
            Sprite s = NewLayer(512);
            FillSky(s.image,
                    {{0, FromHex(0x0E0818)}, {0.5f, FromHex(0x1A1026)}, {1, FromHex(0x4A148C)}});
            Canvas c(s.image);
            Rng rng(91);
            for (int k = 0; k < 90; ++k) {
                float x = rng.Range(0, W), y = rng.Range(0, 360), r = rng.Range(0.6f, 1.8f);
                Wrapped(W, x, [&](float fx) {
                    c.Fill(Path().Circle({fx, y}, r), Color{1, 0.95f, 0.9f, rng.Range(0.4f, 0.9f)});
                });
            }
            // Glow, disc and the two dark spots go on in that order, each over the last. The glow
            // spans x = 410 to 830, so nothing here needs wrapping.
            Vec2 moon{620, 170};
            c.Fill(Path().Circle(moon, 210),
                   Paint::Radial(moon, 210, Color{0.9f, 0.15f, 0.15f, 0.55f},
                                 Color{0.7f, 0.1f, 0.2f, 0}));
            c.Fill(Path().Circle(moon, 70),
                   Paint::Radial(moon + Vec2{-15, -15}, 80, FromHex(0xFF6E5A), FromHex(0xB71C1C)));
            c.Fill(Path().Circle(moon + Vec2{20, 10}, 14), Color{0.5f, 0.05f, 0.08f, 0.35f});
            c.Fill(Path().Circle(moon + Vec2{-25, 25}, 9), Color{0.5f, 0.05f, 0.08f, 0.3f});
            return s;
        }
        case 1: {
            Sprite s = NewLayer(320);
            Canvas c(s.image);
            // Filled before the transform is set, because these coordinates are in pixels and the
            // gates below are in units of 100 px.
            FillBelow(
                c, W, 320, [](float x) { return Ridge(x, W, 250, 40, 92); }, silhouette);
            c.SetTransform(Affine::Translate(0, 320) * Affine::Scale(100));
            const float xs[] = {1.5f, 4.6f, 7.8f};
            const float sz[] = {1.6f, 2.3f, 1.3f};
            for (int k = 0; k < 3; ++k) {
                Wrapped(W / 100, xs[k], [&](float fx) {
                    // Confines the lift to one copy; otherwise each gate would be drawn 60 px
                    // higher than the one before.
                    CanvasState keep(c);
                    c.Translate(0, -0.6f);
                    DrawTorii(c, fx, sz[k] * 1.2f, sz[k], silhouette, silhouette);
                });
            }
            HazeBand(s.image, FromHex(0x4A148C), 150, 320, 0.4f);
            return s;
        }
        case 2: {
            // Pagoda silhouettes with a few warm windows.
            Sprite s = NewLayer(448);
            Canvas c(s.image);
            const Color body = FromHex(0x211230);
            FillBelow(
                c, W, 448, [](float x) { return Ridge(x, W, 410, 20, 93); }, body);
            // With eaves 130 px to each side, the pagodas span x = 130 to 390 and 650 to 910.
            // Wrapped matters only if one is moved closer to an edge.
            for (float px : {260.0f, 780.0f}) {
                Wrapped(W, px, [&](float cx) {
                    for (int t = 0; t < 5; ++t) {
                        // Tiers rise by 66 px while the half-width shrinks from 110 to 46. Each
                        // roof tops out 68 px above its tier's base, so it overlaps the next body
                        // by 2 px and leaves no gap.
                        float y = 410 - t * 66.0f, hw = 110 - t * 16.0f;
                        c.Fill(Path().Rect(cx - hw * 0.6f, y - 50, hw * 1.2f, 50), body);
                        Path roof;
                        roof.MoveTo({cx - hw - 20, y - 46})
                            .QuadTo({cx - hw * 0.4f, y - 52}, {cx - hw * 0.5f, y - 68})
                            .LineTo({cx + hw * 0.5f, y - 68})
                            .QuadTo({cx + hw * 0.4f, y - 52}, {cx + hw + 20, y - 46})
                            .Close();
                        c.Fill(roof, body);
                        // The spacing scales with hw to keep windows inside the body. On the top
                        // tier they reach 16.1 + 5 = 21.1 px from the centre, and the body reaches
                        // 27.6.
                        for (int wdw = -1; wdw <= 1; ++wdw)
                            c.Fill(Path().Rect(cx + wdw * hw * 0.35f - 5, y - 38, 10, 18),
                                   Color{1, 0.7f, 0.2f, 0.8f});
                    }
                    c.Stroke(Polyline({{cx, 410 - 5 * 66.0f - 10}, {cx, 410 - 5 * 66.0f - 70}}), 5,
                             body);
                });
            }
            HazeBand(s.image, FromHex(0x4A148C), 250, 448, 0.3f);
            return s;
        }
        case 3: {
            // Strings of lanterns sagging between posts.
            Sprite s = NewLayer(384);
            Canvas c(s.image);
            for (int seg = 0; seg < 3; ++seg) {
                float x0 = seg * W / 3, x1 = x0 + W / 3;
                std::vector<Vec2> rope;
                // Every rope starts and ends at y = 40 and sags to 76 in the middle, so neighbours
                // join up, also across the seam.
                for (int i = 0; i <= 20; ++i) {
                    float t = i / 20.0f;
                    rope.push_back({x0 + (x1 - x0) * t, 40 + 36 * std::sin(t * Mathf::PI)});
                }
                c.Stroke(Polyline(rope), 2.0f, FromHex(0x120A1C));
                // Points 4, 8, 12 and 16 lie at 20, 40, 60 and 80% of the span, which keeps
                // lanterns off the joins.
                for (int i = 4; i <= 16; i += 4) {
                    Vec2 p = rope[i];
                    // Translate and Scale add to the current transform, so it has to be restored
                    // before the next lantern.
                    CanvasState keep(c);
                    c.Translate(p.x, p.y + 22);
                    c.Scale(15);
                    DrawLantern(c, {0, 0}, 1.0f, FromHex(0xC62828));
                }
            }
            // Distance: dim the lanterns toward the night before their glow.
            HazeBand(s.image, FromHex(0x2A1740), 0, 384, 0.35f);
            Glow(s.image, FromHex(0xFFB300), 8, 0.45f);
            return s;
        }
        case 4: {
            // A shrine wall with a tiled coping, and stone lanterns before it.
            Sprite s = NewLayer(224);
            Canvas c(s.image);
            const Color stone = FromHex(0x33264A), roof = FromHex(0x1C1328);
            c.Fill(Path().Rect(0, 120, W, 104),
                   Paint::Linear({0, 120}, {0, 224}, Shade(stone, 1.15f), Shade(stone, 0.7f)));
            // Coping: an overhanging tiled cap with ridge tiles, one period wide.
            c.Fill(Path().Rect(0, 106, W, 16), roof);
            // The spacings 16 and 128 both divide 1024, giving 64 tiles and 8 wall panels, so the
            // pattern carries on across the seam.
            for (float x = 0; x < W; x += 16)
                c.Fill(Path().RoundRect(x + 1, 102, 14, 7, 3), Shade(roof, 1.12f));
            for (float x = 0; x < W; x += 128) {
                c.Stroke(Polyline({{x + 64, 124}, {x + 64, 224}}), 3, Shade(stone, 0.6f));
                c.Stroke(Polyline({{x + 1, 150}, {x + 127, 150}}), 1.5f, Shade(stone, 0.75f));
            }
            Rng rng(96);
            CanvasState keep(c);
            c.Translate(0, 224);
            c.Scale(100);
            for (int k = 0; k < 5; ++k) {
                // One lantern per slot of 2.048 units. Jitter between 0.2 and 0.8 of a slot keeps
                // neighbours at least 0.4 of a slot apart, about 82 px, also across the seam.
                float x = (k + rng.Range(0.2f, 0.8f)) * W / 5 / 100;
                Wrapped(W / 100, x, [&](float fx) {
                    DrawStoneLantern(c, fx, 1.05f, FromHex(0x54456E), FromHex(0xFFB300));
                });
            }
            return s;
        }
        default: {
            Sprite s = NewLayer(256);
            Canvas c(s.image);
            Rng rng(97);
            for (int k = 0; k < 12; ++k) {
                float x = rng.Range(0, W), y = rng.Range(140, 240), w = rng.Range(220, 420);
                // k = 0, 3, 6 and 9 take the red tint, the other eight the violet.
                Color col =
                    k % 3 ? Color{0.45f, 0.2f, 0.6f, 0.35f} : Color{0.7f, 0.15f, 0.2f, 0.25f};
                // A 420 px wisp centred at x = 1000 runs to 1210; its copy one period to the left
                // shows the missing 186 px at the left edge.
                Wrapped(W, x, [&](float fx) {
                    c.Fill(Path().Ellipse({fx, y}, w * 0.5f, w * 0.1f), col);
                });
            }
            Blur(s.image, 12, true);
            return s;
        }
    }
}

}  // namespace kv::art
