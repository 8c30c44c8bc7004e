// Ranged attackers, flyers, breakables and explosives: the sniper in his
// bamboo nest, the archer, the bee, the flyer's skeleton parts, the paper
// health dragon, barrel, jar, spiked ground guard, grenade and bomb.
#include <cmath>
#include <string>

#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/ninja_figure.h"

namespace kv::art {
namespace {

// The outline and rim colours go into each FinishSticker call below, so separately drawn parts
// such as a flyer's body, wings and horns share one edge style. SightLine uses neither.
const Color kInk = {0.10f, 0.06f, 0.04f, 1};
const Color kRim = FromHex(0xFFE8C0);

// --- marksmen ----------------------------------------------------------------------

// Soldiers' colours: a rust tunic for the gunman, a moss one for the archer.
FigureStyle Marksman(bool archer) {
    FigureStyle s;
    s.suit = archer ? FromHex(0x4E6B3A) : FromHex(0x7A3B2A);
    // The dark and light tones are computed from the suit colour, so a new base hue carries
    // through to both without further edits.
    s.suitDark = Shade(s.suit, 0.55f);
    s.suitLight = Shade(s.suit, 1.35f);
    s.scarf = archer ? FromHex(0xC9A227) : FromHex(0x2E3440);
    s.scarfDark = Shade(s.scarf, 0.6f);
    s.wraps = FromHex(0x5A4636);
    return s;
}

// A crouched marksman, facing +x; `aim` raises the weapon, `kick` recoils.
Sprite MarksmanSprite(bool archer, float aim, float kick, bool flash, bool dead) {
    // Five catalogue poses for each marksman come from this one routine. It fills in a living
    // pose, lets `dead` overwrite part of it, draws the figure, then places hat and weapon on the
    // solved joints. The origin sits near the bottom of the canvas because the figure is built
    // upward into negative y.
    SpriteDraft d(192, 144, 96, 136);
    Canvas& c = d.canvas();
    FigurePose p;
    // Recoil moves the hip back and straightens the body. With kick 1 the hip goes from x = -0.05
    // to -0.15 and the lean drops from 0.18 to 0.03.
    p.hip = {-0.05f - kick * 0.1f, -0.42f};
    p.lean = dead ? -1.3f : 0.18f - kick * 0.15f;
    p.frontThigh = 0.9f;
    p.frontShin = -0.6f;
    p.backThigh = 0.35f;
    p.backShin = -1.2f;
    // Both arms rise with `aim`, the front one a little faster so the weapon lifts. At aim 0.3 the
    // front upper arm is at 1.065, at aim 1 it is at 1.45.
    p.frontUpperArm = 0.9f + aim * 0.55f;
    p.frontForearm = 1.5f + aim * 0.1f;
    p.backUpperArm = 0.7f + aim * 0.5f;
    p.backForearm = 1.45f;
    p.scarfLength = 0.35f;
    p.scarfLift = 0.0f;
    p.eyesClosed = dead;
    // These overrides must follow the general pose above and precede DrawFigure. They lower the
    // hip and throw the limbs out, while the shins, forearms and scarf keep the values already
    // set. The hip and lean are replaced, so `kick` has no effect on a dead figure.
    if (dead) {
        p.hip = {0.0f, -0.22f};
        p.frontThigh = 1.4f;
        p.backThigh = 1.2f;
        p.frontUpperArm = -0.4f;
        p.backUpperArm = -0.8f;
    }
    const FigureStyle style = Marksman(archer);
    DrawFigure(c, p, style);
    // The joints are solved from the same pose that was just drawn. Changing `p` between the two
    // calls would leave the hat and weapon detached from the body.
    const FigureJoints j = SolveFigure(p);
    // A straw hat over the head.
    Path hat;
    // The offsets are added to the head joint without being rotated, so the brim stays level
    // whatever the lean, even in the dead pose. The crown curve peaks at about 0.15 above the
    // joint, half way to its control point.
    hat.MoveTo(j.head + Vec2{-0.3f, 0.02f})
        .QuadTo(j.head + Vec2{0, -0.32f}, j.head + Vec2{0.3f, 0.02f})
        .QuadTo(j.head + Vec2{0, -0.06f}, j.head + Vec2{-0.3f, 0.02f})
        .Close();
    c.Fill(hat,
           Paint::Linear(j.head + Vec2{0, -0.3f}, j.head, FromHex(0xE6C27A), FromHex(0x9C7A3C)));
    // A dead marksman is drawn without a weapon, so `flash` is ignored for him.
    if (!dead) {
        const Vec2 hand = j.handF;
        if (archer) {
            // The bow, bent more as it is drawn, and its string to the back hand.
            const float bend = 0.25f + aim * 0.2f;
            Path bow;
            // The bow's tips stay 0.55 above and below the hand and only the control point moves.
            // At aim 0.2 the middle of the curve lies 0.17 in front of the hand, at aim 1 it lies
            // 0.25 in front.
            bow.MoveTo(hand + Vec2{-0.05f, -0.55f})
                .QuadTo(hand + Vec2{bend + 0.1f, 0}, hand + Vec2{-0.05f, 0.55f});
            c.Stroke(bow, 0.07f, FromHex(0x6D4C2F));
            Path string;
            // Running the string through the back hand ties the draw to the arm pose, so a change
            // to the arm angles changes the V of the string too.
            string.MoveTo(hand + Vec2{-0.05f, -0.55f})
                .LineTo(j.handB)
                .LineTo(hand + Vec2{-0.05f, 0.55f});
            c.Stroke(string, 0.02f, Color{0.95f, 0.92f, 0.85f, 0.9f});
            // The arrow appears only past half draw, so the idle pose at 0.2 holds an empty bow
            // and the full draw at 1.0 has one nocked. The shaft ends at 0.45 and the head starts
            // at 0.42, which overlaps them and leaves no gap.
            if (aim > 0.5f) {
                Path arrow;
                arrow.MoveTo(j.handB).LineTo(hand + Vec2{0.45f, 0});
                c.Stroke(arrow, 0.035f, FromHex(0x8D6E4A));
                Path tip;
                tip.PolygonPath(
                    {hand + Vec2{0.58f, 0}, hand + Vec2{0.42f, -0.06f}, hand + Vec2{0.42f, 0.06f}});
                c.Fill(tip, FromHex(0xB0BEC5));
            }
        } else {
            // A long musket from the shoulder past the front hand.
            const Vec2 dir = (hand - j.shoulderB).Normalized();
            // The whole gun lies on the line from the back shoulder through the front hand, so it
            // turns with the arms. The butt is 0.2 behind the shoulder and the muzzle 0.75 beyond
            // the hand.
            const Vec2 butt = j.shoulderB - dir * 0.2f, muzzle = hand + dir * 0.75f;
            Path stock;
            stock.Capsule(butt, hand, 0.07f);
            c.Fill(stock, FromHex(0x5D4037));
            Path barrel;
            // The barrel starts 0.1 behind the hand, where the stock ends, so the two pieces
            // overlap at the join.
            barrel.Capsule(hand - dir * 0.1f, muzzle, 0.035f);
            c.Fill(barrel, Paint::Linear(hand, muzzle, FromHex(0x90A4AE), FromHex(0x37474F)));
            // Only the gun branch reads `flash`. The burst is painted after the barrel so that it
            // lies over the muzzle.
            if (flash) {
                Path f;
                f.Star(muzzle + dir * 0.15f, 7, 0.28f, 0.1f, 0.3f);
                c.Fill(f, Paint::Radial(muzzle + dir * 0.15f, 0.3f, Color{1, 1, 0.85f, 1},
                                        Color{1, 0.55f, 0.1f, 0.9f}));
            }
        }
    }
    return d.FinishSticker(kInk, 2.0f, kRim, 0.4f);
}

// The nest: sandbags in front of a bamboo screen, the opening toward +x.
Sprite Nest(bool archer) {
    SpriteDraft d(160, 96, 80, 92);
    Canvas& c = d.canvas();
    const Color bamboo = archer ? FromHex(0x8DB255) : FromHex(0x9E8A4F);
    // Poles are 0.11 wide at 0.14 steps, which leaves gaps of 0.03. They span x = -1.0 to -0.33,
    // so the side toward +x stays open. Odd poles are shifted down by 0.08 as a whole, which makes
    // the top edge uneven.
    for (int i = 0; i < 5; ++i) {
        const float x = -1.0f + i * 0.14f;
        Path pole;
        pole.RoundRect(x, -1.25f + (i % 2) * 0.08f, 0.11f, 1.25f, 0.04f);
        c.Fill(pole,
               Paint::Linear({x, 0}, {x + 0.11f, 0}, Shade(bamboo, 1.2f), Shade(bamboo, 0.7f)));
        Path knot;
        knot.Rect(x, -0.7f, 0.11f, 0.03f);
        c.Fill(knot, Shade(bamboo, 0.55f));
    }
    const Color sack = FromHex(0xC9B18A);
    // Lower row first, since later bags paint over earlier ones. Each upper bag sits about midway
    // between two lower ones, and its bottom at -0.29 dips just under their tops at -0.31, so no
    // gap shows between the rows.
    const Vec2 bags[] = {
        {-0.55f, -0.16f}, {-0.1f, -0.16f}, {0.35f, -0.16f}, {-0.33f, -0.44f}, {0.12f, -0.44f}};
    for (Vec2 b : bags) {
        Path bag;
        bag.RoundRect(b.x - 0.24f, b.y - 0.15f, 0.48f, 0.3f, 0.12f);
        c.Fill(bag, Paint::Radial(b + Vec2{-0.08f, -0.08f}, 0.4f, Shade(sack, 1.15f),
                                  Shade(sack, 0.7f)));
        Path tie;
        tie.MoveTo(b + Vec2{-0.18f, 0}).LineTo(b + Vec2{0.18f, 0});
        c.Stroke(tie, 0.02f, Shade(sack, 0.5f));
    }
    return d.FinishSticker(kInk, 2.0f, kRim, 0.3f);
}

// The firing line: a unit-long dashed beam from its left end (tinted in play).
Sprite SightLine() {
    SpriteDraft d(64, 8, 0, 4);
    Canvas& c = d.canvas();
    for (int i = 0; i < 4; ++i) {
        Path dash;
        // Dashes start at 0.02, 0.27, 0.52 and 0.77 and are 0.17 long, with gaps of 0.08. The last
        // ends at 0.94, so the 0.06 left over plus the next 0.02 gives the same gap when copies
        // are laid end to end.
        dash.RoundRect(i * 0.25f + 0.02f, -0.03f, 0.17f, 0.06f, 0.03f);
        c.Fill(dash, Color{1, 1, 1, 1});
    }
    // Plain Finish is used here, without the ink outline and rim, so the beam is pure white and
    // takes a tint evenly.
    return d.Finish();
}

// --- bee ---------------------------------------------------------------------------

Sprite Bee(int frame, bool dead) {
    SpriteDraft d(72, 64, 36, 32);
    Canvas& c = d.canvas();
    // Frame 0 raises the wings and any other value lowers them. The centres move from y = -0.29 to
    // -0.14, and the larger swing also makes the raised wing slightly taller. The body is painted
    // afterwards and hides the wing roots.
    const float up = frame == 0 ? -0.18f : 0.12f;
    // Wings first, translucent.
    for (float off : {-0.06f, 0.08f}) {
        Path wing;
        wing.Ellipse({off, -0.2f + up * 0.5f}, 0.16f, 0.1f + std::fabs(up) * 0.3f);
        c.Fill(wing, Color{0.85f, 0.95f, 1, dead ? 0.4f : 0.65f});
    }
    Path body;
    body.Ellipse({0, 0.02f}, 0.32f, 0.2f);
    c.Fill(body, Paint::Linear({-0.3f, 0}, {0.3f, 0}, FromHex(0xF9A825), FromHex(0xFFD54F)));
    for (float x : {-0.16f, 0.0f, 0.14f}) {
        Path stripe;
        stripe.Rect(x - 0.035f, -0.2f, 0.07f, 0.44f);
        c.Fill(stripe, FromHex(0x3E2723));
    }
    Path sting;
    sting.PolygonPath({{-0.31f, 0.0f}, {-0.45f, 0.05f}, {-0.3f, 0.08f}});
    c.Fill(sting, FromHex(0x212121));
    Path head;
    head.Circle({0.3f, -0.02f}, 0.13f);
    c.Fill(head, FromHex(0x3E2723));
    DrawCartoonEyes(c, {0.34f, -0.05f}, 0.09f, {0.6f, 0.2f}, dead ? 0.0f : 0.9f);
    // The cross is centred almost exactly on the eyes and has to be drawn after them, or they
    // would cover it. The second MoveTo lifts the pen, so one path holds both strokes.
    if (dead) {
        Path x;
        x.MoveTo({0.28f, -0.1f}).LineTo({0.4f, 0.02f}).MoveTo({0.4f, -0.1f}).LineTo({0.28f, 0.02f});
        c.Stroke(x, 0.03f, Color{1, 1, 1, 1});
    }
    return d.FinishSticker(kInk, 1.6f, kRim, 0.4f);
}

// --- flyer parts (skeleton attachments, centred pivots) ----------------------------

Sprite FlyerBody(Color main) {
    SpriteDraft d(96, 80, 48, 40);
    Canvas& c = d.canvas();
    Path body;
    body.Ellipse({0, 0}, 0.5f, 0.38f);
    // The highlight and shadow are shades of `main`, so one colour argument gives a complete
    // variant. The belly, eyes and fang keep fixed colours in each of them.
    c.Fill(body, Paint::Radial({-0.12f, -0.14f}, 0.65f,
                               {{0, Shade(main, 1.45f)}, {0.55f, main}, {1, Shade(main, 0.55f)}}));
    Path belly;
    belly.Ellipse({0.05f, 0.14f}, 0.3f, 0.17f);
    c.Fill(belly, Color{1, 0.93f, 0.8f, 0.55f});
    DrawCartoonEyes(c, {0.2f, -0.08f}, 0.15f, {0.8f, 0.3f}, 0.8f);
    Path fang;
    fang.PolygonPath({{0.3f, 0.12f}, {0.36f, 0.26f}, {0.4f, 0.12f}});
    c.Fill(fang, Color{1, 1, 1, 1});
    return d.FinishSticker(kInk, 2.0f, kRim, 0.45f);
}

// A bat-like membrane, pivot at its root (the bone), spreading up.
Sprite FlyerWing() {
    SpriteDraft d(80, 80, 16, 72);
    Canvas& c = d.canvas();
    Path wing;
    wing.MoveTo({0, 0})
        .LineTo({0.15f, -1.0f})
        .QuadTo({0.35f, -0.75f}, {0.55f, -0.85f})
        .QuadTo({0.6f, -0.5f}, {0.9f, -0.45f})
        .QuadTo({0.5f, -0.2f}, {0, 0})
        .Close();
    c.Fill(wing, Paint::Linear({0, 0}, {0.6f, -0.9f}, FromHex(0x4A148C), FromHex(0xB39DDB)));
    Path ribs;
    // The ribs end on the same three points as the membrane's outline: (0.15, -1.0), (0.55, -0.85)
    // and (0.9, -0.45). Move a point in both paths, or a rib will miss its corner.
    ribs.MoveTo({0, 0})
        .LineTo({0.15f, -1.0f})
        .MoveTo({0, 0})
        .LineTo({0.55f, -0.85f})
        .MoveTo({0, 0})
        .LineTo({0.9f, -0.45f});
    c.Stroke(ribs, 0.035f, FromHex(0x311B92));
    return d.FinishSticker(kInk, 1.6f, kRim, 0.2f);
}

// The tail trails toward -x, behind a body that looks toward +x, so the pivot is near the canvas's
// right edge. The root runs 0.1 past the pivot to give the joint some overlap.
Sprite FlyerTail() {
    SpriteDraft d(56, 40, 48, 20);
    Canvas& c = d.canvas();
    Path tail;
    tail.MoveTo({0.1f, -0.1f})
        .QuadTo({-0.3f, -0.12f}, {-0.55f, 0.05f})
        .LineTo({-0.7f, -0.05f})
        .LineTo({-0.62f, 0.15f})
        .QuadTo({-0.3f, 0.12f}, {0.1f, 0.1f})
        .Close();
    c.Fill(tail, FromHex(0x6A1B9A));
    return d.FinishSticker(kInk, 1.4f, kRim, 0.2f);
}

// The pivot is on the base line of the horns, so they can be set straight onto a head. Both use
// the same offsets from `x` and therefore lean the same way instead of mirroring each other: the
// tips are at x = -0.12 and 0.28.
Sprite FlyerHorns() {
    SpriteDraft d(64, 40, 32, 36);
    Canvas& c = d.canvas();
    for (float x : {-0.22f, 0.18f}) {
        Path h;
        h.MoveTo({x - 0.07f, 0})
            .QuadTo({x - 0.05f, -0.3f}, {x + 0.1f, -0.45f})
            .QuadTo({x + 0.02f, -0.2f}, {x + 0.07f, 0})
            .Close();
        c.Fill(h, Paint::Linear({x, 0}, {x, -0.45f}, FromHex(0xEFEBE9), FromHex(0x8D6E63)));
    }
    return d.FinishSticker(kInk, 1.4f, kRim, 0.2f);
}

// The crown stands on y = 0 at its pivot and rises into negative y, so it is placed by its base
// rather than its centre.
Sprite FlyerCrown() {
    SpriteDraft d(72, 48, 36, 44);
    Canvas& c = d.canvas();
    Path crown;
    crown.PolygonPath({{-0.4f, 0},
                       {-0.45f, -0.45f},
                       {-0.22f, -0.22f},
                       {0, -0.55f},
                       {0.22f, -0.22f},
                       {0.45f, -0.45f},
                       {0.4f, 0}});
    c.Fill(crown, Paint::Linear({0, -0.55f}, {0, 0}, FromHex(0xFFF59D), FromHex(0xF9A825)));
    for (float x : {-0.2f, 0.0f, 0.2f}) {
        Path gem;
        gem.Circle({x, -0.1f}, 0.05f);
        // The exact float comparison is sound because `x` is the literal 0.0f from the list and
        // not a computed value. Only the middle gem is red.
        c.Fill(gem, x == 0.0f ? FromHex(0xE53935) : FromHex(0x1E88E5));
    }
    return d.FinishSticker(kInk, 1.6f, kRim, 0.5f);
}

// --- the paper festival dragon ----------------------------------------------------

const Color kDragonRed = FromHex(0xD32F2F), kDragonGold = FromHex(0xFFC107);

// The dragon looks toward -x, the opposite of the flyer, guard and marksmen. The neck is therefore
// on the right, and the tail is drawn running toward +x.
Sprite DragonHead() {
    SpriteDraft d(112, 96, 56, 48);
    Canvas& c = d.canvas();
    Path head;
    head.MoveTo({0.45f, -0.2f})
        .QuadTo({0.1f, -0.55f}, {-0.55f, -0.25f})
        .LineTo({-0.75f, 0.05f})
        .QuadTo({-0.4f, 0.35f}, {0.45f, 0.25f})
        .Close();
    c.Fill(head,
           Paint::Linear({0, -0.5f}, {0, 0.3f}, Shade(kDragonRed, 1.25f), Shade(kDragonRed, 0.7f)));
    Path mane;
    // The mane starts and ends on the head's two neck corners, (0.45, -0.2) and (0.45, 0.25), so
    // the shapes meet along that edge. Move these points together.
    mane.MoveTo({0.45f, -0.2f})
        .LineTo({0.75f, -0.45f})
        .LineTo({0.6f, -0.05f})
        .LineTo({0.8f, 0.15f})
        .LineTo({0.45f, 0.25f})
        .Close();
    c.Fill(mane, kDragonGold);
    Path whisker;
    whisker.MoveTo({-0.7f, 0.05f}).QuadTo({-0.9f, 0.3f}, {-0.65f, 0.45f});
    c.Stroke(whisker, 0.03f, kDragonGold);
    Path horn;
    horn.MoveTo({-0.05f, -0.42f})
        .QuadTo({0.1f, -0.7f}, {0.3f, -0.72f})
        .QuadTo({0.15f, -0.5f}, {0.12f, -0.38f})
        .Close();
    c.Fill(horn, FromHex(0xFFF8E1));
    DrawCartoonEyes(c, {-0.25f, -0.15f}, 0.13f, {-0.8f, 0.1f}, 0.0f);
    Path smile;
    smile.MoveTo({-0.72f, 0.08f}).QuadTo({-0.45f, 0.2f}, {-0.2f, 0.1f});
    c.Stroke(smile, 0.03f, Shade(kDragonRed, 0.45f));
    return d.FinishSticker(kInk, 2.0f, kRim, 0.45f);
}

// The segment's outline is symmetric about a centred pivot, so copies can follow one another in a
// chain with either end leading.
Sprite DragonSegment() {
    SpriteDraft d(80, 72, 40, 36);
    Canvas& c = d.canvas();
    Path seg;
    seg.RoundRect(-0.45f, -0.35f, 0.9f, 0.7f, 0.3f);
    c.Fill(seg, Paint::Linear({0, -0.35f}, {0, 0.35f}, Shade(kDragonRed, 1.2f),
                              Shade(kDragonRed, 0.7f)));
    Path belly;
    belly.RoundRect(-0.42f, 0.08f, 0.84f, 0.24f, 0.1f);
    c.Fill(belly, kDragonGold);
    for (float x : {-0.2f, 0.1f}) {
        Path scale;
        // With y pointing down, the angles from PI to 2 PI pass over the top of the circle, so
        // each scale is an upward hump reaching y = -0.21.
        scale.Arc({x, -0.08f}, 0.13f, Mathf::PI, 2 * Mathf::PI);
        c.Stroke(scale, 0.03f, Shade(kDragonGold, 0.9f));
    }
    return d.FinishSticker(kInk, 1.8f, kRim, 0.35f);
}

// The pivot is near the left edge, where the tail joins the body, and the shape starts 0.2 before
// it as overlap. The colour runs from the body's red at the root to gold at the forked end.
Sprite DragonTail() {
    SpriteDraft d(96, 72, 16, 36);
    Canvas& c = d.canvas();
    Path tail;
    tail.MoveTo({-0.2f, -0.28f})
        .QuadTo({0.5f, -0.3f}, {1.05f, -0.45f})
        .LineTo({0.85f, 0.0f})
        .LineTo({1.1f, 0.35f})
        .QuadTo({0.5f, 0.25f}, {-0.2f, 0.28f})
        .Close();
    c.Fill(tail, Paint::Linear({0, 0}, {1.1f, 0}, kDragonRed, kDragonGold));
    return d.FinishSticker(kInk, 1.8f, kRim, 0.3f);
}

// The root is at the origin in the lower left of the canvas, so turning the sprite about its pivot
// makes the wing beat from the joint.
Sprite DragonWing() {
    SpriteDraft d(88, 72, 20, 64);
    Canvas& c = d.canvas();
    Path wing;
    wing.MoveTo({0, 0})
        .QuadTo({-0.1f, -0.7f}, {0.6f, -0.9f})
        .QuadTo({0.45f, -0.45f}, {0.95f, -0.35f})
        .QuadTo({0.45f, -0.05f}, {0, 0})
        .Close();
    c.Fill(wing, Paint::Linear({0, 0}, {0.6f, -0.9f}, kDragonGold, FromHex(0xFFF3C4)));
    return d.FinishSticker(kInk, 1.6f, kRim, 0.2f);
}

// The red gourd of medicine the dragon carries until it is hit.
Sprite DragonGourd() {
    // The pivot is near the top, on the cord, so the gourd hangs below it and swings from there
    // when turned.
    SpriteDraft d(48, 64, 24, 8);
    Canvas& c = d.canvas();
    Path cord;
    cord.MoveTo({0, -0.1f}).LineTo({0, 0.12f});
    c.Stroke(cord, 0.03f, FromHex(0x5D4037));
    Path top, bottom;
    top.Circle({0, 0.22f}, 0.1f);
    bottom.Circle({0, 0.45f}, 0.17f);
    // One gradient, set in drawing coordinates, fills both circles, so the shading runs across
    // them as one object. The circles overlap between y = 0.28 and 0.32, which closes the waist.
    const Paint red = Paint::Radial({-0.05f, 0.35f}, 0.3f, FromHex(0xFF8A80), FromHex(0xB71C1C));
    c.Fill(top, red);
    c.Fill(bottom, red);
    Path cross;
    // Both bars are centred on the lower circle's centre at y = 0.45 and must move with it.
    cross.Rect(-0.025f, 0.37f, 0.05f, 0.16f).Rect(-0.08f, 0.425f, 0.16f, 0.05f);
    c.Fill(cross, Color{1, 1, 1, 1});
    return d.FinishSticker(kInk, 1.5f, kRim, 0.4f);
}

// --- breakables, guard, explosives --------------------------------------------------

Sprite Barrel() {
    SpriteDraft d(64, 72, 32, 36);
    Canvas& c = d.canvas();
    Path body;
    body.MoveTo({-0.33f, -0.5f})
        .QuadTo({-0.45f, 0}, {-0.33f, 0.5f})
        .LineTo({0.33f, 0.5f})
        .QuadTo({0.45f, 0}, {0.33f, -0.5f})
        .Close();
    c.Fill(body, Paint::Linear(
                     {-0.4f, 0}, {0.4f, 0},
                     {{0, FromHex(0x6D4C41)}, {0.4f, FromHex(0xA1887F)}, {1, FromHex(0x4E342E)}}));
    for (float x : {-0.16f, 0.0f, 0.16f}) {
        Path stave;
        // The control factor 1.35 makes each line bulge 1.175 times at mid height, close to the
        // body's own swell from 0.33 to 0.39. The middle line stays straight because its `x` is
        // zero.
        stave.MoveTo({x, -0.5f}).QuadTo({x * 1.35f, 0}, {x, 0.5f});
        c.Stroke(stave, 0.015f, FromHex(0x3E2723));
    }
    for (float y : {-0.33f, 0.33f}) {
        Path hoop;
        // The hoops reach 0.41 to each side while the body there is about 0.36 wide, so they stand
        // proud of the outline. They are drawn after the staves to cover them.
        hoop.RoundRect(-0.41f, y - 0.045f, 0.82f, 0.09f, 0.03f);
        c.Fill(hoop,
               Paint::Linear({0, y - 0.05f}, {0, y + 0.05f}, FromHex(0xB0BEC5), FromHex(0x455A64)));
    }
    return d.FinishSticker(kInk, 2.0f, kRim, 0.35f);
}

Sprite Jar() {
    SpriteDraft d(64, 72, 32, 36);
    Canvas& c = d.canvas();
    Path jar;
    jar.MoveTo({-0.12f, -0.48f})
        .LineTo({-0.14f, -0.36f})
        .QuadTo({-0.46f, -0.15f}, {-0.3f, 0.3f})
        .QuadTo({-0.2f, 0.48f}, {0, 0.48f})
        .QuadTo({0.2f, 0.48f}, {0.3f, 0.3f})
        .QuadTo({0.46f, -0.15f}, {0.14f, -0.36f})
        .LineTo({0.12f, -0.48f})
        .Close();
    c.Fill(jar, Paint::Radial(
                    {-0.1f, -0.05f}, 0.55f,
                    {{0, Color{1, 1, 1, 1}}, {0.5f, FromHex(0xE3F2FD)}, {1, FromHex(0x90A4AE)}}));
    // Blue-and-white glaze: a band of waves and a lotus.
    Path band;
    band.MoveTo({-0.36f, -0.1f});
    // Six curves of width 0.12 carry the band from -0.36 to 0.36. The control points alternate
    // between y = -0.18 and -0.02, which puts crests and troughs 0.04 either side of the line at
    // -0.1.
    for (int i = 0; i < 6; ++i)
        band.QuadTo({-0.3f + i * 0.12f, -0.18f + (i % 2) * 0.16f}, {-0.24f + i * 0.12f, -0.1f});
    c.Stroke(band, 0.03f, FromHex(0x1565C0));
    Path lotus;
    lotus.Star({0, 0.18f}, 6, 0.12f, 0.05f);
    c.Fill(lotus, FromHex(0x1E88E5));
    Path rim;
    // The rim is wider than the neck, 0.15 against 0.12 to each side, and is painted last to cover
    // the open top of the outline.
    rim.RoundRect(-0.15f, -0.5f, 0.3f, 0.06f, 0.03f);
    c.Fill(rim, FromHex(0x1565C0));
    return d.FinishSticker(kInk, 2.0f, kRim, 0.5f);
}

// The spiked ground guard: an iron-shelled beetle on short legs. Pivot: feet.
Sprite Guard(int frame) {
    SpriteDraft d(96, 80, 48, 76);
    Canvas& c = d.canvas();
    // The middle leg steps opposite to the outer two, and the frames swap them. In frame 0 the
    // outer feet are 0.05 back and the middle one 0.05 forward. The feet stay on y = 0, and the
    // shell drawn later hides the leg tops.
    const float step = frame == 0 ? 0.05f : -0.05f;
    for (int i = 0; i < 3; ++i) {
        const float x = -0.25f + i * 0.25f;
        Path leg;
        leg.MoveTo({x, -0.2f}).LineTo({x + (i % 2 ? step : -step), 0});
        c.Stroke(leg, 0.06f, FromHex(0x263238));
    }
    Path shell;
    shell.MoveTo({-0.45f, -0.18f})
        .QuadTo({-0.4f, -0.75f}, {0.1f, -0.72f})
        .QuadTo({0.48f, -0.62f}, {0.48f, -0.18f})
        .Close();
    c.Fill(shell, Paint::Radial({-0.05f, -0.6f}, 0.7f, FromHex(0x90A4AE), FromHex(0x37474F)));
    for (int i = 0; i < 5; ++i) {
        // Angles run from 27 to 153 degrees in steps of 31.5, from the back of the shell to the
        // front. For i = 2 the angle is 90 degrees: the base is at (0.02, -0.68) and the tip 0.22
        // above it at -0.90.
        const float a = Mathf::PI * (0.15f + i * 0.175f);
        const Vec2 base{-std::cos(a) * 0.42f + 0.02f, -0.2f - std::sin(a) * 0.48f};
        const Vec2 out{-std::cos(a), -std::sin(a)};
        Path spike;
        // Swapping the components of `out` and negating one gives the perpendicular, so each spike
        // is 0.12 wide at its base and points straight outward.
        spike.PolygonPath({base + Vec2{out.y, -out.x} * 0.06f, base + out * 0.22f,
                           base - Vec2{out.y, -out.x} * 0.06f});
        c.Fill(spike, FromHex(0xECEFF1));
    }
    Path face;
    face.Ellipse({0.42f, -0.26f}, 0.12f, 0.1f);
    c.Fill(face, FromHex(0x263238));
    DrawCartoonEyes(c, {0.44f, -0.28f}, 0.07f, {1, 0}, 1.0f, FromHex(0xFFEB3B));
    return d.FinishSticker(kInk, 2.0f, kRim, 0.35f);
}

// The origin is the centre of the ball, not of the canvas, so a spinning grenade turns about its
// round body. The extra room above holds the cap and fuse.
Sprite Grenade() {
    SpriteDraft d(40, 48, 20, 28);
    Canvas& c = d.canvas();
    Path ball;
    ball.Circle({0, 0}, 0.2f);
    c.Fill(ball, Paint::Radial({-0.07f, -0.07f}, 0.28f, FromHex(0x78909C), FromHex(0x212121)));
    Path cap;
    cap.RoundRect(-0.06f, -0.3f, 0.12f, 0.12f, 0.02f);
    c.Fill(cap, FromHex(0x8D6E63));
    Path fuse;
    fuse.MoveTo({0, -0.3f}).QuadTo({0.08f, -0.38f}, {0.05f, -0.42f});
    c.Stroke(fuse, 0.025f, FromHex(0xD7CCC8));
    return d.FinishSticker(kInk, 1.4f, kRim, 0.4f);
}

// The origin is the ball's centre, so a bomb resting on the ground has to be placed 0.34, one
// radius, above it.
Sprite Bomb() {
    SpriteDraft d(64, 72, 32, 44);
    Canvas& c = d.canvas();
    Path ball;
    ball.Circle({0, 0}, 0.34f);
    c.Fill(ball, Paint::Radial({-0.12f, -0.12f}, 0.45f, FromHex(0x546E7A), FromHex(0x101418)));
    Path shine;
    shine.Ellipse({-0.14f, -0.15f}, 0.07f, 0.04f);
    c.Fill(shine, Color{1, 1, 1, 0.6f});
    Path neck;
    // The neck reaches down to y = -0.30, past the ball's top at -0.34, so the two join without a
    // gap. The fuse starts at the neck's upper edge, -0.44.
    neck.RoundRect(-0.1f, -0.44f, 0.2f, 0.14f, 0.03f);
    c.Fill(neck, FromHex(0x455A64));
    Path fuse;
    fuse.MoveTo({0, -0.44f}).QuadTo({0.12f, -0.55f}, {0.18f, -0.5f});
    c.Stroke(fuse, 0.03f, FromHex(0xD7CCC8));
    return d.FinishSticker(kInk, 1.8f, kRim, 0.4f);
}

}  // namespace

// Each entry stores a drawing function, not a finished sprite, so nothing is painted here.
// Painters without parameters are stored directly, and the others are wrapped in lambdas that fix
// their arguments. The lambdas capture nothing, so they stay valid after this call returns.
void AddRangedSprites(SpriteCatalogue& out) {
    out["sniper_nest"] = [] { return Nest(false); };
    out["sniper_idle"] = [] { return MarksmanSprite(false, 0.3f, 0, false, false); };
    out["sniper_aim"] = [] { return MarksmanSprite(false, 1.0f, 0, false, false); };
    // The aim matches the frame before it, so the arm angles stay the same and only the recoil and
    // the muzzle flash set the shot apart.
    out["sniper_fire"] = [] { return MarksmanSprite(false, 1.0f, 1.0f, true, false); };
    out["sniper_dead"] = [] { return MarksmanSprite(false, 0, 0, false, true); };
    out["archer_nest"] = [] { return Nest(true); };
    out["archer_idle"] = [] { return MarksmanSprite(true, 0.2f, 0, false, false); };
    out["archer_draw"] = [] { return MarksmanSprite(true, 1.0f, 0, false, false); };
    out["archer_loose"] = [] { return MarksmanSprite(true, 0.9f, 0.5f, false, false); };
    out["archer_dead"] = [] { return MarksmanSprite(true, 0, 0, false, true); };
    out["sight_line"] = SightLine;
    out["bee_0"] = [] { return Bee(0, false); };
    out["bee_1"] = [] { return Bee(1, false); };
    // The dead bee reuses the lowered wings of frame 1.
    out["bee_dead"] = [] { return Bee(1, true); };
    out["flyer_body_red"] = [] { return FlyerBody(FromHex(0xE53935)); };
    out["flyer_body_violet"] = [] { return FlyerBody(FromHex(0x8E24AA)); };
    out["flyer_body_gold"] = [] { return FlyerBody(FromHex(0xFFB300)); };
    out["flyer_wing"] = FlyerWing;
    out["flyer_tail"] = FlyerTail;
    out["flyer_horns"] = FlyerHorns;
    out["flyer_crown"] = FlyerCrown;
    out["dragon_head"] = DragonHead;
    out["dragon_segment"] = DragonSegment;
    out["dragon_tail"] = DragonTail;
    out["dragon_wing"] = DragonWing;
    out["dragon_gourd"] = DragonGourd;
    out["barrel"] = Barrel;
    out["jar"] = Jar;
    out["guard_0"] = [] { return Guard(0); };
    out["guard_1"] = [] { return Guard(1); };
    out["grenade"] = Grenade;
    out["bomb"] = Bomb;
}

}  // namespace kv::art
