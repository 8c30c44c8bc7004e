// Interface art at reference-screen size (1280x720, pixelsPerUnit 1):
// HUD icons 64 px, skill buttons 120 px, the board panel, wide buttons,
// stars and the padlock. All pivots are centred.
//
// panel_9slice: 96 x 96 px; stretch it with 32 px fixed margins on every
// side (the rounded corners, border and shadow lie inside the margins).
#include <cmath>
#include <cstdint>

#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/pickup_shapes.h"

namespace kv::art {

namespace {

const Color kWhite = {1, 1, 1, 1};
// Outline colour shared by the HUD icons; the star and the padlock use browns or greys of their
// own.
const Color kIconInk = FromHex(0x1A1020);

// Icons are drawn in units of 1/100 of their size around the centre.
SpriteDraft IconDraft(int size) {
    // One drawing unit spans the whole image, so 0.5 reaches its edge and a radius of 0.44 is
    // about 28 px at size 64. The draft must be returned straight from this expression: it cannot
    // be copied, and its canvas refers to its own image, so it has to be built in the caller's
    // variable.
    return SpriteDraft(size, size, size / 2.0f, size / 2.0f, static_cast<float>(size),
                       kInterfacePpu);
}

Sprite IconLife() {
    SpriteDraft d = IconDraft(64);
    Path heart;
    HeartPath(heart, {0, 0.02f}, 1.15f);
    d.canvas().Fill(
        heart,
        Paint::Radial({-0.12f, -0.12f}, 0.5f,
                      {{0, FromHex(0xFF8A80)}, {0.5f, FromHex(0xE53935)}, {1, FromHex(0x9B0000)}}));
    Path shine;
    shine.Ellipse({-0.16f, -0.1f}, 0.06f, 0.08f);
    d.canvas().Fill(shine, Color{1, 1, 1, 0.8f});
    // A rim opacity of 0 skips the rim light, so the white passed here has no effect and only the
    // outline is added. The other HUD icons finish the same way.
    return d.FinishSticker(kIconInk, 2.5f, kWhite, 0.0f);
}

Sprite IconCoin() {
    SpriteDraft d = IconDraft(64);
    // Adds to the transform set by IconDraft, so the coin grows about the icon's centre; the
    // outline comes later and keeps its 2.5 px.
    d.canvas().Scale(1.4f);
    DrawCoin(d.canvas(), 1.0f);
    return d.FinishSticker(kIconInk, 2.5f, kWhite, 0.0f);
}

Sprite IconDiamond() {
    SpriteDraft d = IconDraft(64);
    DrawDiamond(d.canvas(), 1.3f);
    return d.FinishSticker(kIconInk, 2.5f, kWhite, 0.0f);
}

Sprite IconScroll() {
    SpriteDraft d = IconDraft(64);
    // Scale and turn both act about the centre. The scale is the same in x and y, so the tilt of
    // about 20 degrees does not skew the scroll.
    d.canvas().Scale(1.3f);
    d.canvas().Rotate(-0.35f);
    DrawScroll(d.canvas());
    return d.FinishSticker(kIconInk, 2.5f, kWhite, 0.0f);
}

Sprite IconPause() {
    SpriteDraft d = IconDraft(64);
    Canvas& c = d.canvas();
    Path disc;
    disc.Circle({0, 0}, 0.44f);
    c.Fill(disc, Paint::Linear({0, -0.44f}, {0, 0.44f}, FromHex(0x5C6BC0), FromHex(0x283593)));
    c.Stroke(disc, 0.05f, Color{1, 1, 1, 0.85f});
    Path bars;
    // The bars run from -0.17 to -0.05 and from 0.05 to 0.17, mirrored about the centre.
    bars.RoundRect(-0.17f, -0.2f, 0.12f, 0.4f, 0.04f).RoundRect(0.05f, -0.2f, 0.12f, 0.4f, 0.04f);
    c.Fill(bars, kWhite);
    return d.FinishSticker(kIconInk, 2.0f, kWhite, 0.0f);
}

// Skill button: a translucent dark disc with a light ring and a white icon.
template <typename IconFn>
Sprite SkillButton(IconFn icon) {
    // The icon function receives a canvas in the same units as the disc, so it should stay within
    // the radius of 0.45.
    SpriteDraft d(120, 120, 60, 60, 120.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    Path disc;
    disc.Circle({0, 0}, 0.45f);
    c.Fill(disc, Paint::Radial({0, -0.15f}, 0.55f, Color{0.25f, 0.28f, 0.38f, 0.45f},
                               Color{0.05f, 0.05f, 0.1f, 0.55f}));
    c.Stroke(disc, 0.025f, Color{1, 1, 1, 0.7f});
    // The glyph gets its own clear layer so that DropShadow sees the icon's shape alone; on the
    // shared image the disc would cast the shadow.
    Image glyph(120, 120);
    Canvas g(glyph);
    // Taking over the disc's transform puts the origin of the glyph layer at the button's centre,
    // with 120 px to the unit.
    g.SetTransform(c.transform());
    icon(g);
    // A soft shadow keeps the white icon readable on bright skies.
    DropShadow(glyph, Color{0, 0, 0, 0.45f}, 0, 2, 3);
    // Both layers are 120 px square, so an offset of 0, 0 keeps the icon centred on the disc.
    d.image().Draw(glyph, 0, 0);
    return d.Finish();
}

// Only x is multiplied by dir, so 1 points right, -1 gives the exact mirror image, and other
// values would stretch the arrow.
void ArrowIcon(Canvas& g, float dir) {
    Path a;
    a.MoveTo({0.2f * dir, 0})
        .LineTo({-0.05f * dir, -0.22f})
        .LineTo({-0.05f * dir, -0.09f})
        .LineTo({-0.2f * dir, -0.09f})
        .LineTo({-0.2f * dir, 0.09f})
        .LineTo({-0.05f * dir, 0.09f})
        .LineTo({-0.05f * dir, 0.22f})
        .Close();
    g.Fill(a, kWhite);
}

void JumpIcon(Canvas& g) {
    Path a;
    a.MoveTo({0, -0.24f}).LineTo({0.2f, -0.02f}).LineTo({0.08f, -0.02f});
    a.LineTo({0.08f, 0.16f}).LineTo({-0.08f, 0.16f}).LineTo({-0.08f, -0.02f});
    a.LineTo({-0.2f, -0.02f}).Close();
    g.Fill(a, kWhite);
    Path ground;
    // The bar starts at 0.2 and the arrow's shaft ends at 0.16, which leaves a gap of about 5 px
    // so that the arrow seems to leave the ground.
    ground.RoundRect(-0.2f, 0.2f, 0.4f, 0.05f, 0.025f);
    g.Fill(ground, kWhite);
}

void ShurikenIcon(Canvas& g) {
    Path star;
    star.Star({0, 0}, 4, 0.26f, 0.08f, 0.4f);
    // Under the even-odd rule this circle inside the star becomes a hole that shows the button
    // behind. Its radius must stay below the star's inner radius of 0.08.
    star.Circle({0, 0}, 0.05f);
    g.Fill(star, kWhite, FillRule::EvenOdd);
}

void DashIcon(Canvas& g) {
    Path chevrons;
    for (int k = 0; k < 2; ++k) {
        // The chevrons are 0.16 apart and 0.08 thick along x, so the gap between them is as wide
        // as a chevron.
        float x = -0.12f + 0.16f * k;
        chevrons.MoveTo({x - 0.06f, -0.2f})
            .LineTo({x + 0.1f, 0})
            .LineTo({x - 0.06f, 0.2f})
            .LineTo({x - 0.14f, 0.2f})
            .LineTo({x + 0.02f, 0})
            .LineTo({x - 0.14f, -0.2f})
            .Close();
    }
    g.Fill(chevrons, kWhite);
    for (int k = 0; k < 3; ++k) {
        // Three speed lines at heights -0.1, 0 and 0.1. They end at -0.2, just short of the first
        // chevron, whose back edge is at -0.18 on the outer two heights.
        float y = -0.1f + 0.1f * k;
        g.Stroke(Polyline({{-0.3f, y}, {-0.2f, y}}), 0.03f, Color{1, 1, 1, 0.8f});
    }
}

void DisguiseIcon(Canvas& g) {
    // A leaf over a puff: turning into scenery.
    Path puff;
    // One fill for all three circles keeps the translucent puff even where they overlap.
    puff.Circle({-0.12f, 0.1f}, 0.1f).Circle({0.0f, 0.06f}, 0.13f).Circle({0.13f, 0.11f}, 0.09f);
    g.Fill(puff, Color{1, 1, 1, 0.75f});
    Path leaf;
    leaf.MoveTo({-0.16f, 0.02f})
        .QuadTo({-0.12f, -0.26f}, {0.2f, -0.24f})
        .QuadTo({0.16f, 0.04f}, {-0.16f, 0.02f})
        .Close();
    g.Fill(leaf, kWhite);
    // The vein is dark because the leaf is white, and it is drawn last so that it lies on top.
    g.Stroke(Polyline({{-0.12f, 0.0f}, {0.12f, -0.18f}}), 0.025f, Color{0.2f, 0.25f, 0.35f, 0.8f});
}

void CheckIcon(Canvas& g) {
    // A flag on a pole.
    g.Stroke(Polyline({{-0.14f, 0.24f}, {-0.14f, -0.24f}}), 0.05f, kWhite);
    Path flag;
    // The flag begins at -0.12, under the pole's right edge at -0.115, so the two white shapes
    // join.
    flag.MoveTo({-0.12f, -0.23f})
        .QuadTo({0.02f, -0.28f}, {0.2f, -0.2f})
        .LineTo({0.2f, 0.0f})
        .QuadTo({0.02f, -0.07f}, {-0.12f, -0.02f})
        .Close();
    g.Fill(flag, kWhite);
}

Sprite ButtonCover() {
    SpriteDraft d(120, 120, 60, 60, 120.0f, kInterfacePpu);
    Path disc;
    // The same radius as SkillButton's disc, at the same size and pivot, so the cover fits over a
    // button exactly.
    disc.Circle({0, 0}, 0.45f);
    d.canvas().Fill(disc, Color{0.02f, 0.02f, 0.05f, 0.7f});
    return d.Finish();
}

Sprite SliderKnob() {
    // A cream knob with a gold rim: it must stand out on the dark panel and the gold fill.
    SpriteDraft d(120, 120, 60, 60, 120.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    Path rim;
    rim.Circle({0, 0}, 0.42f);
    // The rim is a full disc that the cream face then covers up to 0.33, which leaves a gold ring
    // of 0.09, about 11 px wide.
    c.Fill(rim, Paint::Linear({0, -0.42f}, {0, 0.42f}, FromHex(0xFFD36B), FromHex(0xB8741E)));
    Path face;
    face.Circle({0, 0}, 0.33f);
    c.Fill(face, Paint::Radial({-0.08f, -0.1f}, 0.4f, FromHex(0xFFFBEF), FromHex(0xE9D9B8)));
    Path grip;
    grip.Circle({0, 0}, 0.09f);
    c.Fill(grip, Color{0.72f, 0.45f, 0.12f, 0.9f});
    DropShadow(d.image(), Color{0, 0, 0, 0.5f}, 0, 3, 4);
    return d.Finish();
}

Sprite Panel() {
    SpriteDraft d(96, 96, 48, 48, 1.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    // An identity transform switches to plain pixels from the top-left corner. The pivot is not
    // affected, since the constructor has already stored it in the sprite.
    c.SetTransform({});
    Path body;
    // The body covers 6 to 90 across and 5 to 89 down. With a radius of 18 its corners end at most
    // 25 px from the image edge, inside the 32 px margins, so stretching never bends them.
    body.RoundRect(6, 5, 84, 84, 18);
    c.Fill(body, Paint::Linear({0, 5}, {0, 89}, FromHex(0x34487A), FromHex(0x1C2747)));
    Path inner;
    // Inset by 2.5 with the radius reduced by the same 2.5, so the border runs parallel to the
    // body's edge around the corners.
    inner.RoundRect(8.5f, 7.5f, 79, 79, 15.5f);
    c.Stroke(inner, 2.0f, Color{0.75f, 0.84f, 1.0f, 0.85f});
    // Top sheen.
    Path sheen;
    // The sheen ends at y 30, within the top margin of 32, so a taller panel does not stretch it
    // downwards.
    sheen.RoundRect(11, 10, 74, 20, 10);
    c.Fill(sheen, Paint::Linear({0, 10}, {0, 30}, Color{1, 1, 1, 0.16f}, Color{1, 1, 1, 0}));
    DropShadow(d.image(), Color{0, 0, 0, 0.45f}, 0, 3, 4);
    return d.Finish();
}

// The colours of a wide button: face gradient (raised and pressed), its
// base, rim and outline.
struct WideButtonPalette {
    // The packed values are RGB for FromHex; rim is a Color because it needs its own alpha. A
    // pressed button swaps only the two face colours, while rim and outline serve both states.
    std::uint32_t top, bottom, pressedTop, pressedBottom, base, outline;
    Color rim;
};

// Orange for the usual actions; lacquer black with a gold rim where the
// label's own colour tells the state (gold, red or gray letters), which an
// orange face would drown.
constexpr WideButtonPalette kOrangeButton{
    0xFFB74D, 0xF57C00, 0xE08A1E, 0xB85C00, 0x8A3F00, 0x4A2000, Color{1, 0.93f, 0.8f, 0.9f}};
constexpr WideButtonPalette kLacquerButton{
    0x3A3550, 0x16131F, 0x2A2640, 0x0E0C14, 0x06050A, 0x000000, Color{1, 0.8f, 0.35f, 1}};

// Draws both states at the same size and pivot, so swapping one for the other does not move the
// button. Without a palette the button is orange.
Sprite WideButton(bool pressed, const WideButtonPalette& p = kOrangeButton) {
    SpriteDraft d(320, 104, 160, 52, 1.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    c.SetTransform({});
    // Pressing is shown by movement: the face drops 4 px and the base is left out. Raised, the
    // face ends at y 86 and the base at 94, so 8 px of base show as thickness; pressed, the face
    // ends at 90.
    const float lift = pressed ? 4.0f : 0.0f;
    const Color top = FromHex(pressed ? p.pressedTop : p.top);
    const Color bottom = FromHex(pressed ? p.pressedBottom : p.bottom);
    if (!pressed) {
        Path base;
        base.RoundRect(8, 14, 304, 80, 36);
        c.Fill(base, FromHex(p.base));
    }
    Path face;
    face.RoundRect(8, 8 + lift, 304, 78, 36);
    // The gradient's ends move with the face, so the shading looks the same in both states; the
    // gloss below follows by the same amount.
    c.Fill(face, Paint::Linear({0, 8 + lift}, {0, 86 + lift}, top, bottom));
    c.Stroke(face, 2.0f, p.rim);
    Path gloss;
    gloss.RoundRect(24, 13 + lift, 272, 28, 14);
    c.Fill(gloss, Paint::Linear({0, 13 + lift}, {0, 41 + lift}, Color{1, 1, 1, 0.45f},
                                Color{1, 1, 1, 0.05f}));
    // The outline must come before the shadow, otherwise it would trace the soft shadow instead of
    // the button.
    Outline(d.image(), FromHex(p.outline), 2.0f);
    DropShadow(d.image(), Color{0, 0, 0, 0.35f}, 0, 3, 3);
    return d.Finish();
}

Sprite StarSprite(bool on) {
    SpriteDraft d(96, 96, 48, 48, 96.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    Path star;
    star.Star({0, 0.03f}, 5, 0.42f, 0.2f);
    // The unlit star returns early, so it has no facet or glow; both states share the outline of
    // the path above, so they line up when swapped.
    if (!on) {
        c.Fill(star, Paint::Linear({0, -0.4f}, {0, 0.4f}, FromHex(0x6B6F80), FromHex(0x3A3D4A)));
        return d.FinishSticker(FromHex(0x1A1B22), 3.0f, kWhite, 0.25f);
    }
    c.Fill(star, Paint::Radial(
                     {-0.08f, -0.12f}, 0.5f,
                     {{0, FromHex(0xFFF9C4)}, {0.45f, FromHex(0xFFD54F)}, {1, FromHex(0xF57F17)}}));
    Path facet;
    facet.Star({0, 0.03f}, 5, 0.2f, 0.1f);
    c.Fill(facet, Color{1, 1, 1, 0.35f});
    // The lit star glows over its outline.
    StickerFinish(d.image(), FromHex(0x5D2E00), 3.0f, kWhite, 0.6f);
    // The glow has to follow the outline, which is why the steps are called one by one here:
    // FinishSticker would already have moved the image out.
    Glow(d.image(), FromHex(0xFFE082), 5.0f, 0.7f);
    return d.Finish();
}

Sprite Padlock() {
    // The origin lies 4 px below the middle of the 80 px height because the shackle reaches
    // further up than the body reaches down. That leaves about 6 px clear at both ends.
    SpriteDraft d(64, 80, 32, 44, 64.0f, kInterfacePpu);
    Canvas& c = d.canvas();
    Path shackle;
    shackle.MoveTo({-0.24f, -0.05f}).LineTo({-0.24f, -0.3f});
    // With y down, the angles from pi to two pi pass over the top, so the arc joins the left leg
    // to the right one.
    shackle.Arc({0, -0.3f}, 0.24f, Mathf::PI, 2 * Mathf::PI);
    shackle.LineTo({0.24f, -0.05f});
    c.Stroke(shackle, 0.11f,
             Paint::Linear({-0.3f, 0}, {0.3f, 0}, FromHex(0xCFD8DC), FromHex(0x78909C)));
    Path body;
    // The body starts at -0.1 and the shackle's legs end at -0.05, so painting the body afterwards
    // hides their cut ends.
    body.RoundRect(-0.36f, -0.1f, 0.72f, 0.56f, 0.1f);
    c.Fill(body, Paint::Linear({0, -0.1f}, {0, 0.46f}, FromHex(0xFFD54F), FromHex(0xE69500)));
    Path keyhole;
    keyhole.Circle({0, 0.12f}, 0.07f);
    // The slot begins at 0.14, inside the circle that ends at 0.19, so the two read as one
    // keyhole.
    keyhole.PolygonPath({{-0.035f, 0.14f}, {0.035f, 0.14f}, {0.05f, 0.3f}, {-0.05f, 0.3f}});
    c.Fill(keyhole, FromHex(0x4E2A00));
    return d.FinishSticker(FromHex(0x2A1A05), 2.5f, kWhite, 0.5f);
}

}  // namespace

void AddInterfaceSprites(SpriteCatalogue& out) {
    out["icon_life"] = IconLife;
    out["icon_coin"] = IconCoin;
    out["icon_diamond"] = IconDiamond;
    out["icon_scroll"] = IconScroll;
    out["icon_pause"] = IconPause;
    // ArrowIcon needs a direction, but SkillButton calls its icon with the canvas alone, so an
    // inner lambda supplies it. The outer lambda makes the whole call a maker without arguments.
    out["btn_left"] = [] { return SkillButton([](Canvas& g) { ArrowIcon(g, -1); }); };
    out["btn_right"] = [] { return SkillButton([](Canvas& g) { ArrowIcon(g, 1); }); };
    out["btn_jump"] = [] { return SkillButton(JumpIcon); };
    out["btn_shuriken"] = [] { return SkillButton(ShurikenIcon); };
    out["btn_dash"] = [] { return SkillButton(DashIcon); };
    out["btn_disguise"] = [] { return SkillButton(DisguiseIcon); };
    out["btn_check"] = [] { return SkillButton(CheckIcon); };
    out["btn_cover"] = ButtonCover;
    out["slider_knob"] = SliderKnob;
    out["panel_9slice"] = Panel;
    out["button_wide"] = [] { return WideButton(false); };
    out["button_wide_pressed"] = [] { return WideButton(true); };
    // Both dark entries use the same drawing code as the orange ones and differ only in palette,
    // so a change to the button's shape reaches all four.
    out["button_wide_dark"] = [] { return WideButton(false, kLacquerButton); };
    out["button_wide_dark_pressed"] = [] { return WideButton(true, kLacquerButton); };
    out["star_on"] = [] { return StarSprite(true); };
    out["star_off"] = [] { return StarSprite(false); };
    out["padlock"] = Padlock;
}

}  // namespace kv::art
