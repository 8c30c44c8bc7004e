// Pickups: gold spins, blue sparkles, glowing scrolls. Centred pivots.
#include <cmath>
#include <string>

#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/pickup_shapes.h"

namespace kv::art {

namespace {

const Color kInk = {0.10f, 0.06f, 0.02f, 1};
// DrawCoin and CoinBag share these golds, so a change here recolours the spinning coin, the mark
// stamped on the bag and the spilled coins together.
const Color kGold = FromHex(0xFFC928), kGoldLight = FromHex(0xFFF3A0),
            kGoldDark = FromHex(0xC77800);

}  // namespace

// Paints back to front: rim, face, hole, shine. `squeeze` must stay within -1 to 1, as a cosine
// does, because the rim offset takes the square root of 1 - sx * sx.
void DrawCoin(Canvas& c, float squeeze) {
    const float r = 0.3f;
    // The floor of 0.12 leaves a thin sliver to see when the coin is edge-on and its cosine is
    // near zero.
    float sx = std::max(0.12f, std::fabs(squeeze));
    // The rim's thickness shows on the side turned away; it swaps sides
    // once the turn passes edge-on, so the frames read as one rotation.
    const float side = squeeze >= 0 ? 1.0f : -1.0f;
    // Rim and face each shift by half of `edge`, in opposite directions. At squeeze 0.5 `edge` is
    // 0.052: the rim reaches x = 0.202 and the face x = 0.124, which leaves a dark band 0.078 wide
    // on the right. At -0.5 the same band sits on the left.
    float edge = 0.06f * std::sqrt(1 - sx * sx) * side;
    Path rimShape;
    rimShape.Ellipse({edge * 0.5f, 0}, r * sx + std::fabs(edge) * 0.5f, r);
    c.Fill(rimShape, Paint::Linear({0, -r}, {0, r}, kGoldDark, Shade(kGoldDark, 0.7f)));
    Path face;
    face.Ellipse({-edge * 0.5f, 0}, r * sx, r);
    c.Fill(face, Paint::Radial({-0.1f * sx, -0.12f}, r * 1.4f,
                               {{0, kGoldLight}, {0.45f, kGold}, {1, kGoldDark}}));
    // A narrow face has no room for the ring and hole. Of the six coin frames only the edge-on
    // one, with sx at 0.12, skips them.
    if (sx > 0.3f) {
        // The details are laid out for a full-face coin and squashed by the transform. The shine
        // below applies sx and the face offset itself, so this transform must not outlive the
        // block.
        CanvasState keep(c);
        c.Translate(-edge * 0.5f, 0);
        c.Scale(sx, 1);
        Path inner;
        inner.Circle({0, 0}, r * 0.74f);
        c.Stroke(inner, 0.035f, Shade(kGoldDark, 1.05f));
        Path hole;
        hole.Rect(-0.075f, -0.075f, 0.15f, 0.15f);
        c.Fill(hole, Shade(kGoldDark, 0.6f));
        Path bevel;
        // With y pointing down, this lights the bottom and right edges of the hole.
        bevel.MoveTo({-0.075f, 0.075f}).LineTo({0.075f, 0.075f}).LineTo({0.075f, -0.075f});
        c.Stroke(bevel, 0.025f, kGoldLight);
    }
    // Shine streak.
    Path shine;
    // The constant 0.01 keeps the streak from thinning to nothing near edge-on.
    shine.Ellipse({-0.13f * sx - edge * 0.5f, -0.1f}, 0.045f * sx + 0.01f, 0.12f);
    c.Fill(shine, Color{1, 1, 1, 0.75f});
}

namespace {

// An old square-holed coin; six frames turn it half a revolution.
Sprite Coin(int frame) {
    SpriteDraft d(48, 48, 24, 24);
    // Frames step by 30 degrees, from 0 to 150. A seventh at 180 would have sx = 1 and no rim
    // offset, the same picture as frame 0, so the loop closes without a jump.
    DrawCoin(d.canvas(), std::cos(Mathf::PI * frame / 6.0f));
    return d.FinishSticker(kInk, 1.6f, kGoldLight, 0.0f);
}

Sprite CoinBag() {
    SpriteDraft d(80, 80, 40, 40);
    Canvas& c = d.canvas();
    const Color sack = FromHex(0xB9875A), sackDark = FromHex(0x7A5230);
    Path bag;
    bag.MoveTo({-0.14f, -0.26f})
        .CubicTo({-0.50f, -0.15f}, {-0.52f, 0.42f}, {0.0f, 0.44f})
        .CubicTo({0.52f, 0.42f}, {0.50f, -0.15f}, {0.14f, -0.26f})
        .Close();
    c.Fill(bag, Paint::Radial({-0.12f, 0.02f}, 0.6f, {{0, Shade(sack, 1.25f)}, {1, sackDark}}));
    Path neck;
    neck.MoveTo({-0.16f, -0.26f})
        .LineTo({-0.24f, -0.44f})
        .QuadTo({0, -0.36f}, {0.24f, -0.44f})
        .LineTo({0.16f, -0.26f})
        .Close();
    c.Fill(neck, sack);
    // Covers y from -0.30 to -0.22 and so hides the seam at -0.26 where neck and sack meet; it has
    // to be painted after both.
    Path tie;
    tie.RoundRect(-0.2f, -0.3f, 0.4f, 0.08f, 0.04f);
    c.Fill(tie, FromHex(0xC62828));
    // Coins spilling from the mouth and a stamped coin mark.
    Path mark;
    mark.Circle({0, 0.12f}, 0.15f);
    c.Fill(mark, Paint::Radial({-0.05f, 0.07f}, 0.2f, kGoldLight, kGold));
    Path hole;
    hole.Rect(-0.045f, 0.075f, 0.09f, 0.09f);
    c.Fill(hole, kGoldDark);
    Path spill;
    spill.Ellipse({-0.08f, -0.42f}, 0.1f, 0.05f).Ellipse({0.1f, -0.43f}, 0.09f, 0.045f);
    c.Fill(spill, kGold);
    return d.FinishSticker(kInk, 2.0f, FromHex(0xFFE0B0), 0.5f);
}

}  // namespace

// The gradient ends are multiplied by s along with the points, so the shading keeps its place on
// the gem at any size.
void DrawDiamond(Canvas& c, float s) {
    const Color light = FromHex(0xB3E5FC), mid = FromHex(0x29B6F6), deep = FromHex(0x0D47A1);
    const Vec2 top[] = {{-0.30f, -0.10f}, {-0.16f, -0.28f}, {0.16f, -0.28f}, {0.30f, -0.10f}};
    const Vec2 tip{0, 0.34f};
    // Crown facets.
    Path crown;
    crown.PolygonPath({top[0] * s, top[1] * s, top[2] * s, top[3] * s});
    c.Fill(crown, Paint::Linear(Vec2{0, -0.28f} * s, Vec2{0, -0.1f} * s, light, mid));
    Path table;
    // Pulls the upper crown corners inward while keeping their height: x goes from 0.16 to 0.12,
    // and y is -0.28 * 0.75 - 0.07 = -0.28 again. The result is an upright pane between x = -0.12
    // and 0.12.
    table.PolygonPath({Vec2{-0.12f, -0.10f} * s, top[1] * s * 0.75f + Vec2{0, -0.07f} * s,
                       top[2] * s * 0.75f + Vec2{0, -0.07f} * s, Vec2{0.12f, -0.10f} * s});
    c.Fill(table, Color{1, 1, 1, 0.55f});
    // Pavilion facets alternate light and deep.
    const Vec2 girdle[] = {top[0], {-0.12f, -0.10f}, {0.12f, -0.10f}, top[3]};
    // Three facets need four shades: facet i runs from shades[i] at the girdle to a darkened
    // shades[i + 1] at the tip.
    const Color shades[] = {Shade(mid, 0.85f), Shade(light, 0.95f), mid, deep};
    for (int i = 0; i < 3; ++i) {
        Path f;
        f.PolygonPath({girdle[i] * s, girdle[i + 1] * s, tip * s});
        c.Fill(f, Paint::Linear(girdle[i] * s, tip * s, shades[i], Shade(shades[i + 1], 0.8f)));
    }
}

namespace {

// `frame` indexes the four-entry sparkle tables below, so it must be 0 to 3.
Sprite Diamond(int frame) {
    SpriteDraft d(56, 56, 28, 28);
    Canvas& c = d.canvas();
    DrawDiamond(c, 1.0f);
    // Applied before the sparkle is added, so that the star gets no sticker treatment of its own.
    StickerFinish(d.image(), FromHex(0x0A1A40), 1.6f, FromHex(0xE1F5FE), 0.6f);
    // A sparkle travelling over the facets.
    const Vec2 at[] = {{-0.16f, -0.2f}, {0.12f, -0.16f}, {0.02f, 0.08f}, {-0.2f, -0.05f}};
    const float size[] = {0.14f, 0.2f, 0.1f, 0.06f};
    // The star is drawn on a separate image because Glow works on a whole image; on the draft it
    // would affect the gem too. Copying the transform makes the star's units match the gem's.
    Image sparkle(56, 56);
    Canvas sc(sparkle);
    sc.SetTransform(c.transform());
    Path star;
    star.Star(at[frame], 4, size[frame], size[frame] * 0.2f);
    sc.Fill(star, Color{1, 1, 1, 1});
    Glow(sparkle, FromHex(0xB3E5FC), 2.0f, 0.8f);
    d.image().Draw(sparkle, 0, 0);
    return d.Finish();
}

}  // namespace

void DrawScroll(Canvas& c) {
    const Color paper = FromHex(0xF3E2B3), paperDark = FromHex(0xC9A86A);
    Path sheet;
    sheet.Rect(-0.26f, -0.2f, 0.52f, 0.4f);
    c.Fill(sheet, Paint::Linear({0, -0.2f}, {0, 0.2f}, paper, paperDark));
    for (int i = 0; i < 3; ++i) {
        // Gives rows at -0.10, -0.01 and 0.08; the middle one stops at x = 0.06 instead of 0.12,
        // like uneven writing.
        float y = -0.1f + 0.09f * i;
        c.Stroke(Polyline({{-0.16f, y}, {0.12f - 0.06f * (i % 2), y}}), 0.025f, FromHex(0x6D4C41));
    }
    // Each roll spans 0.23 to 0.35 from the centre and covers the sheet's cut edge at 0.26, so the
    // rolls come after the sheet.
    for (int s = -1; s <= 1; s += 2) {
        Path roll;
        roll.RoundRect(s * 0.29f - 0.06f, -0.27f, 0.12f, 0.54f, 0.06f);
        c.Fill(roll,
               Paint::Linear({s * 0.29f - 0.06f, 0}, {s * 0.29f + 0.06f, 0}, paper, paperDark));
        Path knobs;
        knobs.Circle({s * 0.29f, -0.3f}, 0.045f).Circle({s * 0.29f, 0.3f}, 0.045f);
        c.Fill(knobs, FromHex(0x8D3B1F));
    }
    Path seal;
    seal.Circle({0.1f, 0.08f}, 0.07f);
    c.Fill(seal, FromHex(0xC62828));
}

namespace {

Sprite Scroll() {
    SpriteDraft d(72, 72, 36, 36);
    DrawScroll(d.canvas());
    StickerFinish(d.image(), FromHex(0x3E2415), 1.6f, Color{1, 1, 0.9f, 1}, 0.5f);
    // Follows the sticker finish so that the glow is built from the finished shape.
    Glow(d.image(), FromHex(0xFFE082), 5.0f, 0.9f);
    return d.Finish();
}

// `size` is in pixels but `r` is in world units; the pivot is the centre of the square.
Sprite Bubble(int size, float r, Color tint) {
    SpriteDraft d(size, size, size / 2.0f, size / 2.0f);
    Canvas& c = d.canvas();
    Path b;
    b.Circle({0, 0}, r);
    // Opacity climbs from 0.05 in the middle to 0.7 at the rim, which reads as a hollow sphere and
    // leaves the middle clear.
    c.Fill(b, Paint::Radial({0, 0}, r,
                            {{0, Color{tint.r, tint.g, tint.b, 0.05f}},
                             {0.75f, Color{tint.r, tint.g, tint.b, 0.25f}},
                             {1, Color{tint.r, tint.g, tint.b, 0.7f}}}));
    c.Stroke(b, r * 0.06f, Color{1, 1, 1, 0.75f});
    Path shine;
    shine.MoveTo({-r * 0.7f, -r * 0.2f})
        .QuadTo({-r * 0.65f, -r * 0.65f}, {-r * 0.2f, -r * 0.72f})
        .QuadTo({-r * 0.55f, -r * 0.5f}, {-r * 0.7f, -r * 0.2f})
        .Close();
    c.Fill(shine, Color{1, 1, 1, 0.85f});
    return d.Finish();
}

}  // namespace

// `fill` is used as given and not scaled by s, so a caller's gradient must already fit the scaled
// shield.
void DrawShieldIcon(Canvas& c, float s, const Paint& fill, Color edge) {
    Path sh;
    sh.MoveTo(Vec2{0, -0.3f} * s)
        .QuadTo(Vec2{0.14f, -0.22f} * s, Vec2{0.27f, -0.22f} * s)
        .QuadTo(Vec2{0.28f, 0.16f} * s, Vec2{0, 0.32f} * s)
        .QuadTo(Vec2{-0.28f, 0.16f} * s, Vec2{-0.27f, -0.22f} * s)
        .QuadTo(Vec2{-0.14f, -0.22f} * s, Vec2{0, -0.3f} * s)
        .Close();
    // Stroked before the fill, so an opaque fill hides the inner half of the line and 0.025 * s of
    // it shows outside.
    c.Stroke(sh, 0.05f * s, edge);
    c.Fill(sh, fill);
    // Repeats the right-hand curves of the outline above; the two must change together or the
    // highlight will no longer meet the edge.
    Path half;
    half.MoveTo(Vec2{0, -0.3f} * s)
        .QuadTo(Vec2{0.14f, -0.22f} * s, Vec2{0.27f, -0.22f} * s)
        .QuadTo(Vec2{0.28f, 0.16f} * s, Vec2{0, 0.32f} * s)
        .Close();
    c.Fill(half, Color{1, 1, 1, 0.25f});
}

namespace {

Sprite ShieldPickup() {
    Sprite s = Bubble(72, 0.48f, FromHex(0x4FC3F7));
    Canvas c(s.image);
    // Bubble returns a finished sprite, so the unit system has to be set up again on its image. 36
    // is half of the 72 passed above. Scaling applies first: at 64 pixels per unit, x = 0.3
    // becomes 36 + 19.2 = 55.2.
    c.SetTransform(Affine::Translate(36, 36) * Affine::Scale(kWorldPpu));
    DrawShieldIcon(c, 1.0f,
                   Paint::Linear({0, -0.3f}, {0, 0.3f}, FromHex(0x81D4FA), FromHex(0x0277BD)),
                   FromHex(0xE1F5FE));
    return s;
}

}  // namespace

// Runs from the bottom tip up the left side to the notch, then down the mirrored right side. It
// only appends a closed outline; the caller does the painting.
void HeartPath(Path& p, Vec2 c, float s) {
    p.MoveTo(c + Vec2{0, 0.30f} * s)
        .CubicTo(c + Vec2{-0.42f, 0.02f} * s, c + Vec2{-0.34f, -0.36f} * s, c + Vec2{0, -0.16f} * s)
        .CubicTo(c + Vec2{0.34f, -0.36f} * s, c + Vec2{0.42f, 0.02f} * s, c + Vec2{0, 0.30f} * s)
        .Close();
}

namespace {

Sprite LifePickup() {
    SpriteDraft d(72, 72, 36, 36);
    Canvas& c = d.canvas();
    Path heart;
    // Puts the tip at 0.02 + 0.30 * 1.25 = 0.395 and the notch at -0.18.
    HeartPath(heart, {0, 0.02f}, 1.25f);
    c.Fill(heart, Paint::Radial(
                      {-0.12f, -0.12f}, 0.5f,
                      {{0, FromHex(0xFF8A80)}, {0.5f, FromHex(0xE53935)}, {1, FromHex(0x8E0000)}}));
    Path shine;
    shine.Ellipse({-0.17f, -0.1f}, 0.06f, 0.09f);
    c.Fill(shine, Color{1, 1, 1, 0.8f});
    StickerFinish(d.image(), FromHex(0x3B0000), 1.8f, FromHex(0xFFCDD2), 0.5f);
    Glow(d.image(), FromHex(0xFF5252), 5.0f, 0.85f);
    return d.Finish();
}

Sprite ShieldRing() {
    // Worn around the ninja: 2.2 units across, centred on its torso.
    SpriteDraft d(150, 150, 75, 75);
    Canvas& c = d.canvas();
    const float r = 1.1f;
    Path ring;
    ring.Circle({0, 0}, r);
    // Fully transparent at the centre so that the wearer stays visible, with most of the colour in
    // the outer few percent.
    c.Fill(ring, Paint::Radial({0, 0}, r,
                               {{0, Color{0.3f, 0.8f, 1.0f, 0.0f}},
                                {0.7f, Color{0.3f, 0.8f, 1.0f, 0.12f}},
                                {0.95f, Color{0.5f, 0.9f, 1.0f, 0.55f}},
                                {1, Color{0.8f, 0.97f, 1.0f, 0.9f}}}));
    // Hexagon cells hint at a force field.
    for (int i = 0; i < 6; ++i) {
        float a = Mathf::PI / 3 * i + 0.3f;
        Path hex;
        Vec2 ctr = Vec2{std::cos(a), std::sin(a)} * (r * 0.78f);
        // 0.866 * 1.155 is about 1, so inner and outer radius match and the three-pointed star
        // becomes a regular hexagon.
        hex.Star(ctr, 3, 0.14f, 0.14f * 0.866f * 1.155f, a);
        c.Stroke(hex, 0.025f, Color{0.8f, 0.97f, 1.0f, 0.35f});
    }
    Path shine;
    // Negative angles lie above the centre here, so the arc covers the upper left.
    shine.Arc({0, 0}, r * 0.88f, -2.6f, -1.6f);
    c.Stroke(shine, 0.07f, Color{1, 1, 1, 0.8f});
    return d.Finish();
}

Sprite Shuriken(bool golden) {
    SpriteDraft d(40, 40, 20, 20);
    Canvas& c = d.canvas();
    const Color light = golden ? FromHex(0xFFF59D) : FromHex(0xECEFF1);
    const Color mid = golden ? FromHex(0xFFC107) : FromHex(0x90A4AE);
    const Color dark = golden ? FromHex(0xB26A00) : FromHex(0x37474F);
    Path star;
    // Four curved blades with a hole: even-odd punches the centre.
    for (int i = 0; i < 4; ++i) {
        // Each blade is the first one turned by a further quarter. Blade 0 ends at (-0.07, -0.07),
        // which is where blade 1's start (0.07, -0.07) lands after its turn, so the four join into
        // one closed outline.
        float a = -Mathf::PI / 2 * i;
        auto rot = [&](Vec2 v) {
            return Vec2{v.x * std::cos(a) - v.y * std::sin(a),
                        v.x * std::sin(a) + v.y * std::cos(a)};
        };
        if (i == 0)
            star.MoveTo(rot({0.07f, -0.07f}));
        else
            star.LineTo(rot({0.07f, -0.07f}));
        star.QuadTo(rot({0.12f, -0.2f}), rot({0.0f, -0.29f}));
        star.QuadTo(rot({0.02f, -0.12f}), rot({-0.07f, -0.07f}));
    }
    star.Close();
    star.Circle({0, 0}, 0.045f);
    c.Fill(star,
           Paint::Linear({-0.25f, -0.25f}, {0.25f, 0.25f}, {{0, light}, {0.5f, mid}, {1, dark}}),
           FillRule::EvenOdd);
    Path ring;
    ring.Circle({0, 0}, 0.085f);
    c.Stroke(ring, 0.02f, dark);
    StickerFinish(d.image(), FromHex(0x101418), 1.3f, Color{1, 1, 1, 1}, 0.0f);
    if (golden) Glow(d.image(), FromHex(0xFFD54F), 3.0f, 0.8f);
    return d.Finish();
}

}  // namespace

void AddPickupSprites(SpriteCatalogue& out) {
    // The catalogue stores functions, so nothing is drawn until an entry is called. `i` is
    // captured by value because the loop variable is gone by then.
    for (int i = 0; i < 6; ++i) out["coin_" + std::to_string(i)] = [i] { return Coin(i); };
    out["coin_bag"] = CoinBag;
    for (int i = 0; i < 4; ++i) out["diamond_" + std::to_string(i)] = [i] { return Diamond(i); };
    out["scroll"] = Scroll;
    out["shield_pickup"] = ShieldPickup;
    out["life_pickup"] = LifePickup;
    out["shield_ring"] = ShieldRing;
    out["shuriken"] = [] { return Shuriken(false); };
    out["shuriken_golden"] = [] { return Shuriken(true); };
}

}  // namespace kv::art
