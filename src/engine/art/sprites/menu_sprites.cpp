// Menu art at reference-screen size (pixelsPerUnit 1), pivots centred:
// level plates and their glow, upgrade-tree nodes, shop cards, their glow and marks,
// the menu's round icon buttons and the page arrows.
#include <cmath>

#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/pickup_shapes.h"

namespace kv::art {
namespace {

const Color kWhite = {1, 1, 1, 1};
const Color kInk = FromHex(0x1A1020);

// Drawn in units of 1/100 of the size around the centre, like the HUD icons.
SpriteDraft Draft(int size) {
    // The scale equals the size, so shapes are fractions of the image: a radius of 0.4 is about 51
    // px at size 128 and 38 px at 96. As with the HUD icons, the draft is built directly in the
    // caller's variable.
    return SpriteDraft(size, size, size / 2.0f, size / 2.0f, static_cast<float>(size),
                       kInterfacePpu);
}

// A lacquered round plate: the level buttons of the map.
Sprite LevelPlate(Color top, Color bottom, Color ring) {
    SpriteDraft d = Draft(128);
    Canvas& c = d.canvas();
    Path rim;
    // The rim is larger than the face and sits 0.02 lower, so it shows 0.02 above the face but
    // 0.06 below it, about 3 and 8 px. That makes the plate look thick.
    rim.Circle({0, 0.02f}, 0.44f);
    c.Fill(rim, FromHex(0x3E2417));
    Path face;
    face.Circle({0, 0}, 0.4f);
    c.Fill(face, Paint::Linear({0, -0.4f}, {0, 0.4f}, top, bottom));
    // The stroke is centred on the face's edge, so half of the ring lies over the dark rim.
    c.Stroke(face, 0.035f, ring);
    Path sheen;
    sheen.Ellipse({-0.08f, -0.2f}, 0.24f, 0.11f);
    c.Fill(sheen, Color{1, 1, 1, 0.22f});
    DropShadow(d.image(), Color{0, 0, 0, 0.45f}, 0, 4, 4);
    return d.FinishSticker(kInk, 2.0f, kWhite, 0.0f);
}

Sprite NodeGlow() {
    SpriteDraft d = Draft(160);
    Path ring;
    // At 160 px this radius is 57.6 px, just outside the plate's rim of 56.3 px at 128 px. Centred
    // on a plate at full size, the ring surrounds it, and about 17 px remain outside for the 12 px
    // glow.
    ring.Circle({0, 0}, 0.36f);
    d.canvas().Stroke(ring, 0.06f, FromHex(0xFFE082));
    Glow(d.image(), FromHex(0xFFC107), 12.0f, 1.0f);
    return d.Finish();
}

// Upgrade-tree node: dark when not bought, gold when bought.
Sprite UpgradeNode(bool lit) {
    SpriteDraft d = Draft(96);
    Canvas& c = d.canvas();
    Path hex;
    std::vector<Vec2> pts;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees and stepping by 60 puts corners at the top and bottom and leaves
        // the left and right sides upright.
        const float a = Mathf::PI / 6 + i * Mathf::PI / 3;
        pts.push_back({0.4f * std::cos(a), 0.4f * std::sin(a)});
    }
    hex.PolygonPath(pts);
    if (lit)
        c.Fill(hex,
               Paint::Radial(
                   {-0.1f, -0.12f}, 0.5f,
                   {{0, FromHex(0xFFF3C4)}, {0.5f, FromHex(0xFFC63D)}, {1, FromHex(0xC77800)}}));
    else
        c.Fill(hex, Paint::Linear({0, -0.4f}, {0, 0.4f}, FromHex(0x4A5068), FromHex(0x262A3A)));
    c.Stroke(hex, 0.04f, lit ? FromHex(0xFFF8E1) : FromHex(0x8A92B2));
    // Only a bought node glows; fill and edge colour differ as well, but the hexagon stays the
    // same size in both states.
    if (lit) Glow(d.image(), FromHex(0xFFD54F), 5.0f, 0.6f);
    return d.FinishSticker(kInk, 2.0f, kWhite, 0.0f);
}

Sprite SelectRing() {
    SpriteDraft d = Draft(128);
    Path ring;
    // The radius is about 54 px at size 128, while a node's corners reach about 38 px at size 96,
    // so the ring clears the node when both are centred at full size.
    ring.Circle({0, 0}, 0.42f);
    d.canvas().Stroke(ring, 0.05f, FromHex(0x80DEEA));
    Glow(d.image(), FromHex(0x26C6DA), 6.0f, 0.9f);
    return d.Finish();
}

// A shop card: a framed slot a disguise stands in.
Sprite ShopCard() {
    SpriteDraft d(200, 240, 100, 120, 1.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    // Works in pixels from the top-left corner; the stored pivot stays at the card's centre.
    c.SetTransform({});
    Path card;
    card.RoundRect(8, 8, 184, 224, 22);
    c.Fill(card, Paint::Linear({0, 8}, {0, 232}, FromHex(0x3B4F86), FromHex(0x1B2445)));
    c.Stroke(card, 3.0f, FromHex(0x9FB4E8));
    Path floor;
    // A flat dark ellipse on the card, the ground shadow for what stands there. It is part of the
    // card's image, so it lies beneath anything drawn over the card.
    floor.Ellipse({100, 168}, 70, 14);
    c.Fill(floor, Color{0, 0, 0, 0.3f});
    DropShadow(d.image(), Color{0, 0, 0, 0.4f}, 0, 4, 4);
    return d.Finish();
}

// The selected card's frame: a gold glow around the card's edge that leaves
// its picture, name and price clear.
Sprite ShopCardGlow() {
    SpriteDraft d(232, 264, 116, 132, 1.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    c.SetTransform({});
    Path frame;
    // The frame is 200 x 232 against the card's 184 x 224, and both are centred in their images.
    // Placed on the same point, it runs 8 px outside the card at the sides and 4 px above and
    // below.
    frame.RoundRect(16, 16, 200, 232, 26);
    c.Stroke(frame, 6.0f, FromHex(0xFFE082));
    // The stroke's outer edge is 13 px from the image border, which gives the 10 px glow room to
    // fade.
    Glow(d.image(), FromHex(0xFFC107), 10.0f, 1.0f);
    return d.Finish();
}

Sprite CheckMark() {
    SpriteDraft d = Draft(64);
    Canvas& c = d.canvas();
    Path disc;
    disc.Circle({0, 0}, 0.42f);
    c.Fill(disc, Paint::Linear({0, -0.42f}, {0, 0.42f}, FromHex(0x81C784), FromHex(0x2E7D32)));
    Path tick;
    // The tick is left open and stroked; closing it would add a line between its two ends.
    tick.MoveTo({-0.2f, 0.0f}).LineTo({-0.05f, 0.16f}).LineTo({0.22f, -0.16f});
    c.Stroke(tick, 0.1f, kWhite);
    return d.FinishSticker(kInk, 2.0f, kWhite, 0.0f);
}

// Round icon buttons of the menu bar, in the pause icon's style.
template <typename Glyph>
Sprite RoundIcon(Color top, Color bottom, Glyph glyph) {
    // The glyph is any callable that takes the canvas. It runs after the disc, so it lies on top,
    // and before the finish. It draws in fractions of the icon's size and should stay inside the
    // 0.44 radius.
    SpriteDraft d = Draft(96);
    Canvas& c = d.canvas();
    Path disc;
    disc.Circle({0, 0}, 0.44f);
    c.Fill(disc, Paint::Linear({0, -0.44f}, {0, 0.44f}, top, bottom));
    c.Stroke(disc, 0.04f, Color{1, 1, 1, 0.85f});
    glyph(c);
    return d.FinishSticker(kInk, 2.0f, kWhite, 0.0f);
}

void MusicGlyph(Canvas& c) {
    Path note;
    note.Ellipse({-0.1f, 0.16f}, 0.09f, 0.07f).Ellipse({0.14f, 0.1f}, 0.09f, 0.07f);
    // Each stem overlaps its note head, and the stem tops at -0.2 and -0.26 match the slope of the
    // beam below. All parts share one fill, so no seams show.
    note.Rect(-0.03f, -0.2f, 0.04f, 0.36f).Rect(0.21f, -0.26f, 0.04f, 0.36f);
    note.PolygonPath({{-0.03f, -0.2f}, {0.25f, -0.26f}, {0.25f, -0.18f}, {-0.03f, -0.12f}});
    c.Fill(note, kWhite);
}

void VideoGlyph(Canvas& c) {
    Path body;
    body.RoundRect(-0.24f, -0.14f, 0.32f, 0.28f, 0.05f);
    // The triangle's tip is at 0.1 and the body ends at 0.08, so a thin gap separates lens and
    // camera.
    body.PolygonPath({{0.1f, 0}, {0.25f, -0.12f}, {0.25f, 0.12f}});
    c.Fill(body, kWhite);
}

void StarGlyph(Canvas& c) {
    Path star;
    star.Star({0, 0.02f}, 5, 0.26f, 0.12f);
    c.Fill(star, FromHex(0xFFE082));
}

void CrossGlyph(Canvas& c) {
    // The second MoveTo starts a new line, so the strokes cross without a segment joining them.
    Path x;
    x.MoveTo({-0.15f, -0.15f})
        .LineTo({0.15f, 0.15f})
        .MoveTo({0.15f, -0.15f})
        .LineTo({-0.15f, 0.15f});
    c.Stroke(x, 0.09f, kWhite);
}

void PlusGlyph(Canvas& c) {
    // Draws four rounded squares, two by two. A side of 0.18 at a spacing of 0.22 leaves gaps of
    // 0.04, and the grid runs from -0.2 to 0.2, centred on the button.
    Path grid;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            grid.RoundRect(-0.2f + i * 0.22f, -0.2f + j * 0.22f, 0.18f, 0.18f, 0.04f);
    c.Fill(grid, kWhite);
}

void UpGlyph(Canvas& c) {
    Path arrow;
    // The seven corners are mirrored about x 0, from the tip down the right side and back up the
    // left.
    arrow.PolygonPath({{0, -0.26f},
                       {0.22f, 0.0f},
                       {0.08f, 0.0f},
                       {0.08f, 0.24f},
                       {-0.08f, 0.24f},
                       {-0.08f, 0.0f},
                       {-0.22f, 0.0f}});
    c.Fill(arrow, kWhite);
}

// A shield with a keyhole: the privacy page.
void ShieldGlyph(Canvas& c) {
    Path shield;
    // The right side runs down to the point at 0.27 and the left side returns with the same
    // control points mirrored, so a change to one curve needs the same change in the other.
    shield.MoveTo({0, -0.27f})
        .LineTo({0.21f, -0.19f})
        .CubicTo({0.21f, 0.02f}, {0.14f, 0.17f}, {0, 0.27f})
        .CubicTo({-0.14f, 0.17f}, {-0.21f, 0.02f}, {-0.21f, -0.19f})
        .Close();
    c.Fill(shield, kWhite);
    Path hole;
    hole.Circle({0, -0.04f}, 0.06f);
    hole.PolygonPath({{-0.035f, -0.02f}, {0.035f, -0.02f}, {0.05f, 0.12f}, {-0.05f, 0.12f}});
    // The keyhole is painted, not cut out. Its grey equals the lower colour given to this button
    // in AddMenuSprites, so it passes for a hole; a new button colour should be matched here.
    c.Fill(hole, FromHex(0x37474F));
}

void BagGlyph(Canvas& c) {
    Path bag;
    bag.RoundRect(-0.2f, -0.08f, 0.4f, 0.32f, 0.06f);
    c.Fill(bag, kWhite);
    Path handle;
    // The arc is centred on the bag's top edge and runs over the top, so both ends of the handle
    // meet the bag.
    handle.Arc({0, -0.08f}, 0.11f, Mathf::PI, 2 * Mathf::PI);
    c.Stroke(handle, 0.05f, kWhite);
}

// A cog of eight teeth with a hole through its hub: the settings.
void GearGlyph(Canvas& c) {
    Path gear;
    std::vector<Vec2> rim;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: two points out on the tip, two down at the root.
        const float a = (i + 0.5f) * Mathf::PI * 2 / (kTeeth * 4);
        const float r = (i % 4 < 2) ? 0.27f : 0.2f;
        rim.push_back({r * std::cos(a), r * std::sin(a)});
    }
    gear.PolygonPath(rim);
    // The even-odd fill turns this circle into the hub's hole, through which the button's own
    // gradient shows.
    gear.Circle({0, 0}, 0.085f);
    c.Fill(gear, kWhite, FillRule::EvenOdd);
}

void ArrowGlyph(Canvas& c, float dir) {
    Path arrow;
    // Multiplying x by dir mirrors the triangle: 1 points right and -1 points left.
    arrow.PolygonPath({{0.16f * dir, 0}, {-0.1f * dir, -0.22f}, {-0.1f * dir, 0.22f}});
    c.Fill(arrow, kWhite);
}

}  // namespace

// Registers makers only. The parameterised ones are wrapped in lambdas without captures, their
// colours and states written into the call, so the entries depend on nothing that ends with this
// function.
void AddMenuSprites(SpriteCatalogue& out) {
    out["level_plate"] = [] {
        return LevelPlate(FromHex(0xD9A15B), FromHex(0x8C5222), FromHex(0xFFE0A8));
    };
    out["level_plate_boss"] = [] {
        return LevelPlate(FromHex(0xE2574C), FromHex(0x7A1712), FromHex(0xFFC1B8));
    };
    out["level_glow"] = NodeGlow;
    out["upgrade_node"] = [] { return UpgradeNode(false); };
    out["upgrade_node_lit"] = [] { return UpgradeNode(true); };
    out["upgrade_select"] = SelectRing;
    out["shop_card"] = ShopCard;
    out["shop_card_glow"] = ShopCardGlow;
    out["mark_check"] = CheckMark;
    out["icon_music"] = [] { return RoundIcon(FromHex(0x7E57C2), FromHex(0x4527A0), MusicGlyph); };
    out["icon_video"] = [] { return RoundIcon(FromHex(0x66BB6A), FromHex(0x2E7D32), VideoGlyph); };
    out["icon_rate"] = [] { return RoundIcon(FromHex(0xFFA726), FromHex(0xE65100), StarGlyph); };
    out["icon_quit"] = [] { return RoundIcon(FromHex(0xEF5350), FromHex(0xB71C1C), CrossGlyph); };
    out["icon_more"] = [] { return RoundIcon(FromHex(0x29B6F6), FromHex(0x01579B), PlusGlyph); };
    out["icon_upgrade"] = [] { return RoundIcon(FromHex(0xFFCA28), FromHex(0xFF8F00), UpGlyph); };
    out["icon_settings"] = [] {
        return RoundIcon(FromHex(0x78909C), FromHex(0x37474F), GearGlyph);
    };
    out["icon_privacy"] = [] {
        return RoundIcon(FromHex(0x78909C), FromHex(0x37474F), ShieldGlyph);
    };
    out["icon_shop"] = [] { return RoundIcon(FromHex(0xEC407A), FromHex(0xAD1457), BagGlyph); };
    // The inner lambda supplies the direction, because RoundIcon passes its glyph only the canvas.
    // Both arrows use the same two colours, so they read as a pair.
    out["arrow_left"] = [] {
        return RoundIcon(FromHex(0x5C6BC0), FromHex(0x283593),
                         [](Canvas& c) { ArrowGlyph(c, -1); });
    };
    out["arrow_right"] = [] {
        return RoundIcon(FromHex(0x5C6BC0), FromHex(0x283593), [](Canvas& c) { ArrowGlyph(c, 1); });
    };
}

}  // namespace kv::art
