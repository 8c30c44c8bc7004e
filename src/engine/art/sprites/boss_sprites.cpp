// The serpent demon Orochi and its fight: head (closed, open jaw), body
// coils, tail, the soul orb, the slash arc, the impact rune, the black fire,
// the rock spikes, the lobbed black orb, the arena gate and the health bar.
// The serpent faces +x; body pieces are drawn round their joints so the
// animator can swing them.
#include <cmath>

#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"

namespace kv::art {
namespace {

// The first colour passed to each sticker finish below, so the outlined sprites share one ink.
const Color kInk = FromHex(0x0B0610);
const Color kScale = FromHex(0x3A2350);  // violet-black hide
const Color kScaleLight = FromHex(0x6E4A8E);
const Color kScaleDark = FromHex(0x1A0F26);
const Color kBelly = FromHex(0xA8322C);  // crimson belly plates
const Color kBellyLight = FromHex(0xE0613F);
const Color kBone = FromHex(0xEDE0C4);
const Color kEye = FromHex(0xFFD54A);
const Color kEyeHot = FromHex(0xFF4A1C);
const Color kRim = FromHex(0xC9A0FF);
const Color kBlackFire = FromHex(0x6A1B9A);

// Draws a horn as two curves between a base and a point. The base is 2w wide and horizontal
// whatever way the horn leans. The controls sit 60% and 50% of the way up, w to either side of the
// middle, which bends the horn: root (0.55, -0.7), tip (-0.35, -1.35) and w = 0.12 put them at
// (-0.02, -1.09) and (0.22, -1.025).
void Horn(Canvas& c, Vec2 root, Vec2 tip, float w) {
    Path h;
    h.MoveTo(root + Vec2{-w, 0})
        .QuadTo({(root.x + tip.x) / 2 - w, tip.y * 0.6f + root.y * 0.4f}, tip)
        .QuadTo({(root.x + tip.x) / 2 + w, (root.y + tip.y) / 2}, root + Vec2{w, 0})
        .Close();
    c.Fill(h, Paint::Linear(root, tip, Shade(kBone, 0.7f), kBone));
}

// Paints from back to front: an additive halo that fades to zero alpha at its rim, the iris, then
// the slit. Sizes follow r; at 0.14 the slit reaches 0.098 above its centre against 0.112 for the
// iris, so it stays inside.
void GlowEye(Canvas& c, Vec2 at, float r) {
    Path halo;
    halo.Circle(at, r * 2.2f);
    c.Fill(
        halo,
        Paint::Radial(at, r * 2.2f, {{0, Color{1, 0.6f, 0.1f, 0.8f}}, {1, Color{1, 0.3f, 0, 0}}}),
        FillRule::NonZero, Blend::Additive);
    Path eye;
    eye.Ellipse(at, r * 1.3f, r * 0.8f);
    c.Fill(eye, Paint::Radial(at, r * 1.3f, kEye, kEyeHot));
    Path slit;
    slit.Ellipse(at, r * 0.22f, r * 0.7f);
    c.Fill(slit, kInk);
}

// The head, its neck joint at the pivot (left), snout to the right.
// `open` 0..1 drops the jaw.
Sprite Head(float open) {
    SpriteDraft d(200, 176, 36, 96);
    Canvas& c = d.canvas();
    // The jaw's back corners ignore the drop, its middle takes it once and its tip 1.3 times, so
    // it swings from the neck end. At open = 1 the drop is 0.55 and the upper tip corner goes from
    // y = 0.2 to 0.915.
    const float drop = open * 0.55f;
    // Lower jaw with fangs.
    Path jaw;
    jaw.MoveTo({0.1f, 0.15f})
        .QuadTo({1.2f, 0.35f + drop}, {2.3f, 0.2f + drop * 1.3f})
        .LineTo({2.2f, 0.45f + drop * 1.3f})
        .QuadTo({1.1f, 0.75f + drop}, {0.05f, 0.5f})
        .Close();
    c.Fill(jaw, Paint::Linear({0, 0.1f}, {0, 0.8f + drop}, kBelly, Shade(kBelly, 0.55f)));
    // A shut jaw leaves no gap to fill. The cavity is painted after the jaw and before the skull,
    // which covers its upper edge.
    if (open > 0) {
        Path mouth;
        mouth.MoveTo({0.4f, 0.1f})
            .QuadTo({1.4f, 0.2f + drop * 0.5f}, {2.25f, 0.12f + drop * 1.2f})
            .LineTo({2.25f, 0.02f})
            .QuadTo({1.3f, -0.05f}, {0.4f, 0.1f})
            .Close();
        c.Fill(mouth, Paint::Linear({0.4f, 0}, {2.2f, 0}, FromHex(0x3B0710), FromHex(0xFF5A2A)));
        for (float x : {1.2f, 1.55f, 1.9f}) {
            Path fang;
            // The fang's base follows the slope of the dropped jaw: fully open, the one at x = 1.2
            // sits at y = 0.56 and the one at 1.9 at about 0.77.
            const float y = 0.2f + drop * (x / 2.2f) * 1.2f;
            fang.MoveTo({x - 0.07f, y}).LineTo({x, y - 0.28f}).LineTo({x + 0.07f, y}).Close();
            c.Fill(fang, kBone);
        }
    }
    // Skull and snout.
    Path skull;
    skull.MoveTo({0.0f, -0.55f})
        .QuadTo({0.9f, -0.95f}, {1.7f, -0.55f})
        .QuadTo({2.35f, -0.3f}, {2.5f, 0.05f})
        .QuadTo({2.3f, 0.22f}, {1.8f, 0.2f})
        .QuadTo({0.9f, 0.25f}, {0.0f, 0.45f})
        .Close();
    c.Fill(skull, Paint::Linear({0, -0.9f}, {0, 0.3f}, kScaleLight, kScaleDark));
    // Brow ridge and scales.
    Path brow;
    brow.MoveTo({0.6f, -0.62f})
        .QuadTo({1.1f, -0.85f}, {1.65f, -0.5f})
        .QuadTo({1.1f, -0.6f}, {0.6f, -0.62f});
    c.Fill(brow, kScaleDark);
    for (int i = 0; i < 4; ++i) {
        Path s;
        // From 0 to pi the arc passes through the bottom, as y points down, giving a cup. Centres
        // 0.32 apart with a radius of 0.16 make neighbours all but touch.
        s.Arc({0.25f + i * 0.32f, -0.1f + i * 0.02f}, 0.16f, 0, Mathf::PI);
        c.Stroke(s, 0.035f, Shade(kScaleLight, 1.2f));
    }
    // Nostril, whisker and upper fangs.
    Path nostril;
    nostril.Ellipse({2.25f, -0.12f}, 0.06f, 0.035f);
    c.Fill(nostril, kInk);
    Path whisker;
    whisker.MoveTo({2.15f, 0.1f}).CubicTo({2.6f, 0.4f}, {2.2f, 0.9f}, {2.7f, 1.15f});
    c.Stroke(whisker, 0.05f, Shade(kBone, 0.85f));
    for (float x : {1.45f, 2.0f}) {
        Path fang;
        fang.MoveTo({x - 0.08f, 0.18f})
            .LineTo({x, 0.45f + open * 0.1f})
            .LineTo({x + 0.08f, 0.18f})
            .Close();
        c.Fill(fang, kBone);
    }
    Horn(c, {0.55f, -0.7f}, {-0.35f, -1.35f}, 0.12f);
    Horn(c, {0.95f, -0.78f}, {0.45f, -1.3f}, 0.09f);
    // Mane of spines down the neck.
    for (int i = 0; i < 3; ++i) {
        Path spine;
        const float x = 0.05f + i * 0.22f;
        spine.MoveTo({x, -0.5f})
            .LineTo({x - 0.35f, -0.85f + i * 0.05f})
            .LineTo({x + 0.18f, -0.6f})
            .Close();
        c.Fill(spine, Shade(kBelly, 0.8f));
    }
    // Applied to the image directly rather than through FinishSticker, because the eye must be
    // drawn between this step and Finish.
    StickerFinish(d.image(), kInk, 2.5f, kRim, 0.35f);
    // The eye glows over the outline.
    GlowEye(c, {1.35f, -0.42f}, 0.14f);
    return d.Finish();
}

// One body coil: a thick round segment with a belly plate below.
Sprite Segment(float size) {
    // The added 16 does not shrink with size: 1.0 gives 112 pixels a side and 0.75 gives 88.
    const int px = static_cast<int>(96 * size) + 16;
    SpriteDraft d(px, px, px / 2.0f, px / 2.0f);
    Canvas& c = d.canvas();
    const float r = 0.72f * size;
    Path body;
    body.Circle({0, 0}, r);
    c.Fill(body, Paint::Radial({-0.25f * r, -0.35f * r}, r * 1.5f, kScaleLight, kScaleDark));
    Path belly;
    belly.Ellipse({0, r * 0.55f}, r * 0.85f, r * 0.42f);
    // The ellipse pokes slightly out of the body, its side points lying about 1.012r from the
    // centre. SourceAtop confines it to what the body already covers, so the body has to be
    // painted first.
    c.Fill(belly, Paint::Linear({0, r * 0.2f}, {0, r}, kBellyLight, kBelly), FillRule::NonZero,
           Blend::SourceAtop);
    for (int i = -1; i <= 1; ++i) {
        Path plate;
        plate.MoveTo({i * r * 0.45f - r * 0.2f, r * 0.42f})
            .QuadTo({i * r * 0.45f, r * 0.62f}, {i * r * 0.45f + r * 0.2f, r * 0.42f});
        c.Stroke(plate, 0.03f, Shade(kBelly, 0.55f));
    }
    for (int i = 0; i < 3; ++i) {
        Path s;
        s.Arc({(i - 1) * r * 0.5f, -r * 0.2f}, r * 0.25f, 0, Mathf::PI);
        c.Stroke(s, 0.035f, Shade(kScaleLight, 1.15f));
    }
    Path spine;
    // The base corners lie about 0.93r and 0.94r from the centre, inside the body, so no gap
    // opens; the tip at 1.28r sticks out.
    spine.MoveTo({-r * 0.25f, -r * 0.9f})
        .LineTo({-r * 0.05f, -r * 1.28f})
        .LineTo({r * 0.2f, -r * 0.92f})
        .Close();
    c.Fill(spine, Shade(kBelly, 0.8f));
    return d.FinishSticker(kInk, 2.2f, kRim, 0.3f);
}

// The tail, its joint at the pivot (right), tapering left to a barbed tip.
Sprite Tail() {
    SpriteDraft d(176, 96, 144, 48);
    Canvas& c = d.canvas();
    Path tail;
    // The thick end runs 0.3 past the joint at the origin, leaving material on both sides of the
    // point the tail turns about.
    tail.MoveTo({0.3f, -0.5f})
        .QuadTo({-1.0f, -0.45f}, {-2.0f, -0.05f})
        .LineTo({-2.2f, 0.05f})
        .LineTo({-1.9f, 0.12f})
        .QuadTo({-1.0f, 0.4f}, {0.3f, 0.5f})
        .Close();
    c.Fill(tail, Paint::Linear({0, -0.5f}, {0, 0.5f}, kScaleLight, kScaleDark));
    Path belly;
    belly.MoveTo({0.3f, 0.25f})
        .QuadTo({-1.0f, 0.2f}, {-1.9f, 0.08f})
        .QuadTo({-1.0f, 0.42f}, {0.3f, 0.5f})
        .Close();
    c.Fill(belly, kBelly);
    Path barb;
    // Painted last to cover the tail's tip; its notch at (-2.2, 0.05) is the tail's own end point.
    barb.MoveTo({-1.9f, 0.0f})
        .LineTo({-2.45f, -0.35f})
        .LineTo({-2.2f, 0.05f})
        .LineTo({-2.45f, 0.35f})
        .Close();
    c.Fill(barb, kBone);
    return d.FinishSticker(kInk, 2.2f, kRim, 0.3f);
}

// The soul orb: a green-violet ghost fire round a pale skull.
Sprite Soul(int frame) {
    SpriteDraft d(96, 112, 48, 60);
    Canvas& c = d.canvas();
    // Frame 0 shifts by -0.06, a nonzero frame by +0.06. The left tip moves between x = -0.21 and
    // -0.09 while the base and the right tip stay put, so the two images alternate as a flicker.
    const float w = frame ? 0.06f : -0.06f;
    Path flame;
    flame.MoveTo({-0.45f, 0.15f})
        .QuadTo({-0.5f, -0.35f}, {-0.15f + w, -0.8f})
        .QuadTo({-0.05f, -0.45f}, {0.1f, -0.55f})
        .QuadTo({0.2f - w, -0.75f}, {0.25f, -0.9f})
        .QuadTo({0.55f, -0.4f}, {0.45f, 0.15f})
        .QuadTo({0.4f, 0.5f}, {0, 0.5f})
        .QuadTo({-0.4f, 0.5f}, {-0.45f, 0.15f})
        .Close();
    c.Fill(flame,
           Paint::Radial(
               {0, 0.1f}, 0.8f,
               {{0, FromHex(0xE8FFD0)}, {0.4f, FromHex(0x7CFF6B)}, {1, FromHex(0x6A1B9A, 0.9f)}}));
    Path skull;
    skull.Circle({0, 0.08f}, 0.22f);
    c.Fill(skull, Color{1, 1, 0.95f, 0.9f});
    for (float x : {-0.08f, 0.08f}) {
        Path eye;
        eye.Ellipse({x, 0.06f}, 0.05f, 0.06f);
        c.Fill(eye, FromHex(0x2B0F3A));
    }
    Glow(d.image(), FromHex(0x7CFF6B), 6.0f, 0.8f, true);
    return d.Finish();
}

// A crescent slash, horizontal, opening to +x.
Sprite Slash() {
    SpriteDraft d(160, 128, 80, 64);
    Canvas& c = d.canvas();
    Path arc;
    // Both curves share their end points but have controls at x = 1.3 and 0.7, so the blade
    // narrows to nothing at the ends and is about 0.3 wide in the middle. They bow towards +x,
    // where the gradient is more opaque.
    arc.MoveTo({-0.6f, -0.85f})
        .QuadTo({1.3f, -0.4f}, {-0.4f, 0.9f})
        .QuadTo({0.7f, -0.2f}, {-0.6f, -0.85f})
        .Close();
    c.Fill(arc,
           Paint::Linear({-0.6f, 0}, {0.9f, 0}, Color{1, 0.5f, 0.9f, 0}, Color{1, 0.95f, 1, 1}));
    Glow(d.image(), FromHex(0xD05CFF), 4.0f, 0.9f, true);
    return d.Finish();
}

// The marked spot of the black blast: a violet seal on the ground.
Sprite Rune() {
    SpriteDraft d(224, 80, 112, 40);
    Canvas& c = d.canvas();
    // Set before drawing starts, so the circles and star can be written as round shapes and come
    // out flattened: the ring's radius of 1.55 becomes 0.465 vertically.
    c.Scale(1, 0.3f);
    Path ring;
    ring.Circle({0, 0}, 1.55f);
    c.Stroke(ring, 0.12f, FromHex(0xB04DFF));
    Path inner;
    inner.Circle({0, 0}, 1.1f);
    c.Stroke(inner, 0.06f, FromHex(0xE0B0FF));
    Path star;
    // Star itself turns back a quarter, so this rotation puts the first tip at -pi, pointing left.
    // The outer radius of 1.1 sets the tips on the inner ring.
    star.Star({0, 0}, 5, 1.1f, 0.42f, -Mathf::PI / 2);
    c.Stroke(star, 0.05f, FromHex(0xE0B0FF));
    Path fill;
    fill.Circle({0, 0}, 1.55f);
    c.Fill(fill,
           Paint::Radial({0, 0}, 1.55f, Color{0.5f, 0.1f, 0.7f, 0.45f}, Color{0.3f, 0, 0.4f, 0}));
    Glow(d.image(), FromHex(0xB04DFF), 4.0f, 0.8f, true);
    return d.Finish();
}

// Black fire rising from the seal: the first impact area.
Sprite BlackFire(int frame) {
    SpriteDraft d(224, 176, 112, 168);
    Canvas& c = d.canvas();
    for (int i = 0; i < 7; ++i) {
        // Seven tongues run from -1.35 to 1.35. A base is 0.64 wide against a spacing of 0.45, so
        // the bases overlap into an unbroken line.
        const float x = -1.35f + i * 0.45f;
        // Sines of index and frame give uneven heights between 1.2 and 2.1 that repeat on every
        // run. The first tongue is 1.2 high in frame 0 and about 2.07 in frame 1.
        const float h = 1.2f + 0.9f * std::fabs(std::sin(i * 1.7f + frame * 1.3f));
        const float lean = 0.15f * std::sin(i + frame * 2.0f);
        Path f;
        f.MoveTo({x - 0.32f, 0})
            .QuadTo({x - 0.3f, -h * 0.6f}, {x + lean, -h})
            .QuadTo({x + 0.3f, -h * 0.55f}, {x + 0.32f, 0})
            .Close();
        c.Fill(f,
               Paint::Linear(
                   {0, 0}, {0, -h},
                   {{0, FromHex(0x12001C)}, {0.5f, kBlackFire}, {1, Color{0.85f, 0.5f, 1, 0.2f}}}));
    }
    Glow(d.image(), FromHex(0x9C27FF), 5.0f, 0.9f, true);
    return d.Finish();
}

// Rock spikes bursting out of the ground: the second impact area.
Sprite RockSpikes() {
    SpriteDraft d(192, 160, 96, 152);
    Canvas& c = d.canvas();
    const float xs[] = {-1.1f, -0.55f, 0.0f, 0.55f, 1.05f};
    // Paired with xs by index; the loop bound of 5 must match both arrays.
    const float hs[] = {1.1f, 1.7f, 2.2f, 1.6f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        Path s;
        // A quarter of the offset, so outer spikes splay outwards and the middle one stands
        // straight: the first, at -1.1, has its tip at -1.375.
        const float lean = (xs[i]) * 0.25f;
        s.MoveTo({xs[i] - 0.3f, 0})
            .LineTo({xs[i] + lean, -hs[i]})
            .LineTo({xs[i] + 0.3f, 0})
            .Close();
        c.Fill(s, Paint::Linear({xs[i] - 0.3f, 0}, {xs[i] + 0.3f, 0}, FromHex(0x5D4E6D),
                                FromHex(0x2A2236)));
        Path crack;
        crack.MoveTo({xs[i], -0.1f}).LineTo({xs[i] + lean * 0.5f, -hs[i] * 0.6f});
        c.Stroke(crack, 0.04f, FromHex(0xB04DFF));
    }
    return d.FinishSticker(kInk, 2.0f, FromHex(0xD8C8FF), 0.3f);
}

// The lobbed orb of darkness.
Sprite BlackOrb() {
    SpriteDraft d(96, 96, 48, 48);
    Canvas& c = d.canvas();
    Path orb;
    orb.Circle({0, 0}, 0.38f);
    c.Fill(orb, Paint::Radial({-0.08f, -0.08f}, 0.4f, FromHex(0x4A148C), FromHex(0x08000E)));
    Glow(d.image(), FromHex(0xB04DFF), 7.0f, 1.0f, true);
    return d.Finish();
}

// The shrine gate of the arena: a black torii; the bars drop behind it.
Sprite GateFrame() {
    SpriteDraft d(208, 320, 104, 316);
    Canvas& c = d.canvas();
    const Color red = FromHex(0x7A1A1A), dark = FromHex(0x3A0A0A);
    for (float x : {-1.2f, 1.2f}) {
        Path post;
        post.RoundRect(x - 0.17f, -4.3f, 0.34f, 4.3f, 0.06f);
        c.Fill(post, Paint::Linear({x - 0.17f, 0}, {x + 0.17f, 0}, red, dark));
    }
    Path beam;
    // The ends sit higher than the middle, so the beam sags. Painted after the posts, it hides
    // their tops at y = -4.3.
    beam.MoveTo({-1.6f, -4.6f})
        .QuadTo({0, -4.3f}, {1.6f, -4.6f})
        .LineTo({1.5f, -4.3f})
        .QuadTo({0, -4.05f}, {-1.5f, -4.3f})
        .Close();
    c.Fill(beam, FromHex(0x1A0A0A));
    Path tie;
    tie.Rect(-1.4f, -3.85f, 2.8f, 0.22f);
    c.Fill(tie, red);
    Path plaque;
    plaque.Rect(-0.25f, -4.15f, 0.5f, 0.45f);
    c.Fill(plaque, FromHex(0xC9A227));
    return d.FinishSticker(kInk, 2.0f, FromHex(0xFFB0A0), 0.25f);
}

// Draws the bars apart from the frame, so they can be moved on their own. The rails reach 0.95 to
// either side, within the posts' inner faces at 1.03, and are painted last to cross in front of
// the bars. The bars' points end 0.2 below the origin.
Sprite GateBars() {
    SpriteDraft d(160, 256, 80, 252);
    Canvas& c = d.canvas();
    for (int i = 0; i < 5; ++i) {
        const float x = -0.8f + i * 0.4f;
        Path bar;
        bar.MoveTo({x - 0.07f, 0})
            .LineTo({x - 0.07f, -3.5f})
            .LineTo({x + 0.07f, -3.5f})
            .LineTo({x + 0.07f, 0})
            .LineTo({x, 0.2f})
            .Close();
        c.Fill(bar,
               Paint::Linear({x - 0.07f, 0}, {x + 0.07f, 0}, FromHex(0x5A5A66), FromHex(0x22222A)));
    }
    for (float y : {-3.3f, -1.8f}) {
        Path rail;
        rail.Rect(-0.95f, y, 1.9f, 0.14f);
        c.Fill(rail, FromHex(0x33333D));
    }
    return d.FinishSticker(kInk, 1.8f, FromHex(0xD0D0E0), 0.3f);
}

// --- the health bar (interface) -----------------------------------------------------

Sprite HpFrame() {
    SpriteDraft d(520, 44, 0, 0, 1, 1);
    Canvas& c = d.canvas();
    Path frame;
    // Inset by 2 on each side (520 - 4 = 516, 44 - 4 = 40), which leaves room for the stroke
    // around it.
    frame.RoundRect(2, 2, 516, 40, 12);
    c.Fill(frame, Paint::Linear({0, 0}, {0, 44}, FromHex(0x2A1638), FromHex(0x0E0614)));
    c.Stroke(frame, 3, FromHex(0xC9A227));
    return d.Finish();
}

// Draws a full bar that spans its image edge to edge. At 500 by 28 against the frame's 520 by 44,
// centring it leaves borders of 10 and 8.
Sprite HpFill() {
    SpriteDraft d(500, 28, 0, 0, 1, 1);
    Canvas& c = d.canvas();
    Path bar;
    bar.RoundRect(0, 0, 500, 28, 9);
    c.Fill(bar, Paint::Linear(
                    {0, 0}, {0, 28},
                    {{0, FromHex(0xFF6B4A)}, {0.45f, FromHex(0xC62828)}, {1, FromHex(0x5A0A14)}}));
    Path shine;
    shine.RoundRect(6, 3, 488, 7, 3);
    c.Fill(shine, Color{1, 1, 1, 0.25f});
    return d.Finish();
}

}  // namespace

// Stores a drawing function under each name; no sprite is drawn here. Functions that take an
// argument are wrapped in a lambda that fixes it, and the others are stored directly.
void AddBossSprites(SpriteCatalogue& out) {
    // Both head entries run the same function with the same draft size and origin, so swapping
    // them keeps the neck joint in place.
    out["orochi_head"] = [] { return Head(0); };
    out["orochi_head_open"] = [] { return Head(1); };
    out["orochi_segment"] = [] { return Segment(1.0f); };
    out["orochi_segment_small"] = [] { return Segment(0.75f); };
    out["orochi_tail"] = Tail;
    out["orochi_soul_0"] = [] { return Soul(0); };
    out["orochi_soul_1"] = [] { return Soul(1); };
    out["boss_slash"] = Slash;
    out["boss_rune"] = Rune;
    out["boss_black_fire_0"] = [] { return BlackFire(0); };
    out["boss_black_fire_1"] = [] { return BlackFire(1); };
    out["boss_rock_spikes"] = RockSpikes;
    out["boss_black_orb"] = BlackOrb;
    out["boss_gate_frame"] = GateFrame;
    out["boss_gate_bars"] = GateBars;
    out["boss_hp_frame"] = HpFrame;
    out["boss_hp_fill"] = HpFill;
}

}  // namespace kv::art
