// Floating platforms (3 x 0.5 units plus a 0.25 unit lip, pivot top-centre
// of the walkable surface), wall tiles and ground props.
#include <cmath>

#include "engine/art/noise.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/props.h"
#include "engine/art/sprites/terrain.h"

namespace kv::art {

namespace {

// The wall's edge in pixels. The noise period (4 cells of 16 px) and the joints at 32 and 64 in
// WallSprite are written for this value, so changing it alone breaks the seamless repeat.
constexpr int kTile = 64;

// Works in raw pixels, as all four platform painters do, on the 192 x 60 sheet that PlatformSprite
// prepares. Later shapes cover earlier ones, so the ropes must come last.
void BambooPlatform(Canvas& c, const WorldStyle& s) {
    // Three lashed poles seen end-on in a row, then a deck of long poles.
    for (int k = 0; k < 3; ++k) {
        // Centres fall at 18, 28 and 38 while each pole is 12 high, so neighbours overlap by 2 px
        // and no gap shows between them.
        float y = 18 + 10 * k;
        Path pole;
        // Each pole starts 3 px further in and is 6 px shorter than the one above, which keeps all
        // three centred on x = 96.
        pole.RoundRect(2 + 3 * k, y - 6, 188 - 6 * k, 12, 6);
        c.Fill(pole,
               Paint::Linear({0, y - 6}, {0, y + 6}, Shade(s.platformLight, 1.1f), s.platformDark));
        // The 7 px shift per pole stops the knots lining up: the first has them at 30, 74, 118 and
        // 162, the second at 37, 81, 125 and 169.
        for (float x = 30 + 7 * k; x < 180; x += 44)
            c.Stroke(Polyline({{x, y - 6}, {x, y + 6}}), 2.0f, Shade(s.platformDark, 0.8f));
    }
    for (float x : {24.0f, 96.0f, 168.0f}) {
        Path rope;
        rope.RoundRect(x - 5, 10, 10, 36, 3);
        c.Fill(rope, FromHex(0xA1887F));
        for (int k = 0; k < 4; ++k)
            c.Stroke(Polyline({{x - 5, 14.0f + 8 * k}, {x + 5, 18.0f + 8 * k}}), 1.5f,
                     FromHex(0x6D4C41));
    }
}

void LogPlatform(Canvas& c, const WorldStyle& s) {
    Path log;
    // The radius is half the height, so both ends come out fully round.
    log.RoundRect(4, 12, 184, 30, 15);
    c.Fill(log, Paint::Linear({0, 12}, {0, 42}, Shade(s.platformLight, 1.1f), s.platformDark));
    for (int k = 0; k < 5; ++k) {
        float y = 20 + 4.5f * k;
        // Odd lines start 9 px later and each line ends 7 px sooner, giving uneven grain. The
        // first reaches x = 168, just under the cut face drawn next, which hides its end.
        c.Stroke(Polyline({{24.0f + 9 * (k % 2), y}, {90.0f + 5 * k, y + 1}, {168.0f - 7 * k, y}}),
                 1.4f, Shade(s.platformDark, 0.75f));
    }
    Path end;
    end.Ellipse({176, 27}, 10, 14);
    c.Fill(end, FromHex(0xD7B98E));
    c.Stroke(Path().Ellipse({176, 27}, 5, 7), 1.5f, FromHex(0xA1887F));
    // Moss over the top.
    Path moss;
    moss.MoveTo({10, 16});
    // The upper edge runs left to right and the lower one back again, making one closed outline.
    // The upper stays within y 7.5 to 12.5 and the lower within 16 to 22, so they cannot cross,
    // whatever the wave does.
    for (float x = 10; x <= 170; x += 8) moss.LineTo({x, 10 + 2.5f * std::sin(x * 0.3f)});
    moss.LineTo({170, 18});
    for (float x = 170; x >= 10; x -= 10) moss.LineTo({x, 19 + 3 * std::sin(x * 0.21f + 1)});
    moss.Close();
    c.Fill(moss, Paint::Linear({0, 8}, {0, 22}, FromHex(0xB5CC5A), FromHex(0x5E7A1E)));
}

void IcePlatform(Canvas& c, const WorldStyle& s) {
    Path slab;
    slab.MoveTo({4, 14}).LineTo({188, 14}).LineTo({178, 36}).LineTo({140, 50}).LineTo({110, 40});
    slab.LineTo({70, 54}).LineTo({34, 40}).LineTo({14, 34}).Close();
    c.Fill(slab, Paint::Linear({0, 14}, {0, 54}, Shade(s.platformLight, 1.1f), s.platformDark));
    c.Stroke(Polyline({{30, 20}, {60, 32}, {80, 24}}), 1.5f, Color{1, 1, 1, 0.6f});
    c.Stroke(Polyline({{120, 22}, {150, 30}}), 1.5f, Color{1, 1, 1, 0.5f});
    Path snow;
    snow.MoveTo({2, 16});
    // The last step lands on x = 188, since 194 is past the limit; the LineTo below carries the
    // outline on to 190.
    for (float x = 2; x <= 190; x += 6) snow.LineTo({x, 9 + 2 * std::sin(x * 0.17f)});
    snow.LineTo({190, 18});
    // The curve sags to about y = 20.5 in the middle, well below the slab's top at 14, so the snow
    // hides that straight edge.
    snow.QuadTo({96, 24}, {2, 16});
    snow.Close();
    c.Fill(snow, Paint::Linear({0, 8}, {0, 22}, Color{1, 1, 1, 1}, FromHex(0xD6E6F2)));
}

void ShrinePlatform(Canvas& c, const WorldStyle& s) {
    Path slab;
    slab.RoundRect(4, 12, 184, 32, 4);
    c.Fill(slab, Paint::Linear({0, 12}, {0, 44}, s.platformLight, s.platformDark));
    // Splits the 184 px slab into four 46 px blocks with joints at 50, 96 and 142; 188 is the
    // slab's own end and is left out. The studs below start half a block in, at 27, so each sits
    // in the middle of its block.
    for (float x = 50; x < 188; x += 46)
        c.Stroke(Polyline({{x, 14}, {x, 42}}), 1.6f, Shade(s.platformDark, 0.7f));
    c.Stroke(Polyline({{6, 20}, {186, 20}}), 2.5f, FromHex(0xB71C1C));
    // Gold studs.
    for (float x = 27; x < 188; x += 46) c.Fill(Path().Circle({x, 32}, 3), FromHex(0xFFB300));
}

}  // namespace

// Builds the sheet, lets one painter fill it, then adds the inked sticker finish. The pivot is at
// y = 14, so whatever a painter puts higher, such as moss or snow, rises above the walkable line.
Sprite PlatformSprite(const WorldStyle& s) {
    SpriteDraft d(192, 60, 96, 14, 1.0f, kWorldPpu);
    // Drops the draft's own transform because the painters use pixel coordinates; the props
    // further down keep it and draw in units from the pivot.
    d.canvas().SetTransform({});
    // There is no default case: a new PlatformKind needs its own painter here, or nothing is drawn
    // before the finish.
    switch (s.platform) {
        case PlatformKind::Bamboo:
            BambooPlatform(d.canvas(), s);
            break;
        case PlatformKind::Log:
            LogPlatform(d.canvas(), s);
            break;
        case PlatformKind::Ice:
            IcePlatform(d.canvas(), s);
            break;
        case PlatformKind::Shrine:
            ShrinePlatform(d.canvas(), s);
            break;
    }
    return d.FinishSticker(s.ink, 2.0f, Color{1, 1, 1, 1}, 0.3f);
}

Sprite WallSprite(const WorldStyle& s) {
    // Staggered blocks, periodic in both directions.
    SpriteDraft d(kTile, kTile, kTile / 2.0f, 0, 1.0f, kWorldPpu);
    Image& img = d.image();
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            // 64 px / 16 gives four noise cells, matching the period of 4 passed for each axis, so
            // opposite edges join. The seed offset sets this pattern apart from the soil, which
            // uses the plain seed.
            float n = PeriodicFbm(x / 16.0f, y / 16.0f, 4, 4, 3, s.seed + 50);
            // The 1.2 gain pushes noise above about 0.83 to the full light colour, and the clamp
            // keeps the blend factor within 0 to 1.
            Color col = Mix(s.wallDark, s.wallLight, std::clamp(n * 1.2f, 0.0f, 1.0f));
            img.at(x, y) = {static_cast<std::uint8_t>(col.r * 255),
                            static_cast<std::uint8_t>(col.g * 255),
                            static_cast<std::uint8_t>(col.b * 255), 255};
        }
    }
    Canvas& c = d.canvas();
    // The joints are given in pixels too. They go on after the noise loop, which overwrites every
    // pixel.
    c.SetTransform({});
    const Color mortar = Shade(s.wallDark, 0.6f);
    // Bed joints at 0, 32 and 64 so the joint cut by the top edge is
    // completed by the bottom one when tiles stack.
    for (float y : {0.0f, 32.0f, 64.0f}) {
        // Running 2 px past both sides keeps the stroke's ends out of the tile, so the joint
        // carries on unbroken into the next one.
        c.Stroke(Polyline({{-2, y + 0.5f}, {kTile + 2.0f, y + 0.5f}}), 2.5f, mortar);
        c.Stroke(Polyline({{-2, y + 2.5f}, {kTile + 2.0f, y + 2.5f}}), 1.0f,
                 Shade(s.wallLight, 1.2f), Blend::SourceOver, 0.5f);
    }
    for (int row = 0; row < 2; ++row) {
        float y = row * 32.0f;
        // Upright joints sit at x = 16 in the upper row and 48 in the lower. Repeated every 64 px,
        // that makes blocks 64 wide and 32 high, shifted by half a block, with no upright joint on
        // a tile edge to be matched.
        float off = row == 0 ? 16.0f : 48.0f;
        c.Stroke(Polyline({{off, y}, {off, y + 32}}), 2.5f, mortar);
    }
    // Finished without the ink and rim settings the platforms and props use, as an outline would
    // show at every seam.
    return d.Finish();
}

// Registers makers only; drawing happens when a maker is called. The set is chosen by the style's
// name, and any name not tested for gets the lantern, torii and pillar of the last branch.
void AddPropSprites(SpriteCatalogue& out, const WorldStyle& s) {
    auto prop = [&out, &s](const std::string& name, int w, int h, auto draw) {
        // The size and painter are copied into the maker, but the style is held by reference, so
        // it must outlive every maker stored here. The name prefix lets two worlds each have a
        // "rock" or "lantern".
        out[s.name + "_prop_" + name] = [w, h, draw, &s] {
            // The pivot is 4 px above the bottom edge, leaving room under the foot for the
            // outline. Painters therefore treat y = 0 as the ground and negative y as up.
            SpriteDraft d(w, h, w / 2.0f, h - 4.0f);
            draw(d.canvas());
            return d.FinishSticker(s.ink, 2.0f, Color{1, 1, 1, 1}, 0.35f);
        };
    };
    if (s.name == "truc") {
        prop("bamboo", 208, 240, [](Canvas& c) {
            const float xs[] = {-0.45f, 0.05f, 0.5f}, hs[] = {3.0f, 3.3f, 2.6f};
            const float ws[] = {0.16f, 0.2f, 0.15f};
            for (int k = 0; k < 3; ++k) {
                DrawBamboo(c, xs[k], hs[k], ws[k], FromHex(0xA5D66F), FromHex(0x2E7D32), 3 + k,
                           true, 0.7f);
                // A spray of leaves crowns each cut top.
                Vec2 tip{xs[k], -hs[k]};
                for (int l = 0; l < 5; ++l) {
                    // Angles run from -1.1 to 1.1 radians around straight up. The 0.6 factor
                    // flattens the fan: the middle leaf rises 0.3 units, while the outer ones
                    // reach about 0.45 sideways and only 0.14 up.
                    float a = -1.1f + 0.55f * l;
                    Vec2 dir{std::sin(a), -std::cos(a) * 0.6f};
                    Vec2 end = tip + dir * 0.5f;
                    // The flattened direction is no longer of unit length, so it is normalised to
                    // give every leaf the same width. The second curve uses 0.4 of this offset on
                    // the other side, which makes the leaf bulge more on one edge.
                    Vec2 nrm = Vec2{-dir.y, dir.x}.Normalized() * 0.06f;
                    Path leaf;
                    leaf.MoveTo(tip)
                        .QuadTo((tip + end) * 0.5f + nrm, end)
                        .QuadTo((tip + end) * 0.5f - nrm * 0.4f, tip);
                    leaf.Close();
                    c.Fill(leaf, Mix(FromHex(0x8BC34A), FromHex(0x33691E), 0.2f * (l % 3)));
                }
            }
        });
        prop("rock", 112, 72, [](Canvas& c) {
            DrawRock(c, 0, 1.5f, 0.85f, FromHex(0x9E9E9E), 8);
            // A cushion of moss with a few tufts over the crown.
            Path moss;
            moss.MoveTo({-0.5f, -0.62f})
                .QuadTo({-0.2f, -0.98f}, {0.2f, -0.86f})
                .QuadTo({0.42f, -0.78f}, {0.5f, -0.58f})
                .QuadTo({0.2f, -0.7f}, {0.0f, -0.64f})
                .QuadTo({-0.25f, -0.56f}, {-0.5f, -0.62f})
                .Close();
            c.Fill(moss,
                   Paint::Linear({0, -0.95f}, {0, -0.58f}, FromHex(0x9CCC65), FromHex(0x558B2F)));
            for (float x : {-0.3f, -0.05f, 0.22f})
                c.Stroke(Polyline({{x, -0.82f}, {x + 0.04f, -0.95f}}), 0.035f, FromHex(0x7CB342));
        });
        prop("lantern", 80, 96,
             [](Canvas& c) { DrawStoneLantern(c, 0, 1.3f, FromHex(0xA8A29A), FromHex(0xFFCA28)); });
    } else if (s.name == "rung") {
        prop("mushroom", 80, 72, [](Canvas& c) { DrawMushrooms(c, 0, 1.6f); });
        prop("fern", 128, 88, [](Canvas& c) { DrawFern(c, 0, 1.2f, FromHex(0x4C8C4A), 9); });
        prop("stump", 96, 80, [](Canvas& c) { DrawTreeStump(c); });
    } else if (s.name == "nui") {
        prop("pine", 128, 200, [](Canvas& c) {
            DrawPine(c, 0, 2.9f, 1.8f, FromHex(0x3E6B5C), FromHex(0x1E3A34), true);
        });
        prop("rock", 112, 72, [](Canvas& c) {
            DrawRock(c, 0, 1.5f, 0.8f, FromHex(0x78909C), 12);
            Path snow;
            snow.Ellipse({-0.05f, -0.74f}, 0.45f, 0.1f);
            c.Fill(snow, Color{1, 1, 1, 1});
        });
        prop("crystal", 80, 96, [](Canvas& c) {
            const float xs[] = {-0.28f, 0.0f, 0.26f};
            const float hs[] = {0.8f, 1.25f, 0.7f};
            for (int k = 0; k < 3; ++k) {
                Path cr;
                float x = xs[k], h = hs[k];
                // The shoulders stand at 80% of the height: the middle crystal, 1.25 tall, narrows
                // to its point from 1.0 upwards.
                cr.PolygonPath({{x - 0.13f, 0},
                                {x - 0.12f, -h * 0.8f},
                                {x, -h},
                                {x + 0.12f, -h * 0.8f},
                                {x + 0.13f, 0}});
                c.Fill(cr, Paint::Linear({x - 0.13f, 0}, {x + 0.13f, 0}, FromHex(0xE1F5FE),
                                         FromHex(0x29B6F6)));
                // A translucent facet from the point to the right shoulder and down to the base,
                // laid over the gradient's darker half.
                c.Fill(Path().PolygonPath(
                           {{x, -h}, {x + 0.12f, -h * 0.8f}, {x + 0.02f, 0}, {x - 0.02f, 0}}),
                       Color{1, 1, 1, 0.35f});
            }
        });
    } else {
        prop("lantern", 80, 112,
             [](Canvas& c) { DrawStoneLantern(c, 0, 1.5f, FromHex(0x6D5F7D), FromHex(0xFFB300)); });
        prop("torii", 160, 160,
             [](Canvas& c) { DrawTorii(c, 0, 2.2f, 2.2f, FromHex(0xC62828), FromHex(0x2A1010)); });
        prop("pillar", 72, 160, [](Canvas& c) {
            Path p;
            p.Rect(-0.3f, -2.2f, 0.6f, 2.2f);
            c.Fill(p, Paint::Linear({-0.3f, 0}, {0.3f, 0}, FromHex(0x6D5F7D), FromHex(0x2E2440)));
            // Top and bottom bands, 0.1 wider than the shaft on each side; the upper starts level
            // with the shaft's top and the lower ends on the ground.
            for (float y : {-2.2f, -0.25f})
                c.Fill(Path().Rect(-0.4f, y, 0.8f, 0.25f), FromHex(0x3E2F55));
            c.Fill(Path().Circle({0, -1.2f}, 0.14f), FromHex(0xB71C1C));
        });
    }
}

}  // namespace kv::art
