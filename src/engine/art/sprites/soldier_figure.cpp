/*
 * Draws a soldier as layered, inked vector shapes: a posable figure dressed with the face,
 * headgear, armour and weapon that a look selects. DrawSoldier solves the joints once and hangs
 * the parts on them, so the order of its calls decides what covers what. Weapons are drawn around
 * their grip and heads around their centre, after the caller has moved and turned the canvas,
 * while armour is placed by offsets from the hip. The helpers can therefore use fixed coordinates
 * whatever the pose. y grows downward, so negative y means up.
 */
#include "engine/art/sprites/soldier_figure.h"

#include <cmath>

#include "engine/art/sprites/draft.h"

namespace kv::art {

namespace {

// Default outline width in figure units; at 64 pixels to the unit it is about 2.9 pixels, of which
// Inked leaves roughly the outer half visible.
constexpr float kLine = 0.045f;
const Color kInk = {0.03f, 0.03f, 0.05f, 1};
const Color kSteel = {0.86f, 0.89f, 0.93f, 1};
const Color kSteelDark = {0.45f, 0.50f, 0.58f, 1};
const Color kWood = {0.55f, 0.36f, 0.20f, 1};
const Color kWoodDark = {0.33f, 0.20f, 0.10f, 1};
const Color kIron = {0.22f, 0.23f, 0.27f, 1};

// The ink goes down first and the fill on top, so the fill hides the inner half of the stroke.
// Swapping the two calls would thicken the outline and eat into small shapes. A translucent paint
// would let the ink show through along the edge.
void Inked(Canvas& c, const Path& p, const Paint& paint, float line = kLine) {
    c.Stroke(p, line, kInk);
    c.Fill(p, paint);
}

// --- weapons, in a frame with the grip at the origin and +x along the weapon ---

void Dao(Canvas& c) {
    // The handle runs from x = -0.22 to 0 and so ends at the grip point. The guard (x from -0.015
    // to 0.055) and then the blade (from 0.05) are drawn later to cover the joints.
    Path handle;
    handle.RoundRect(-0.22f, -0.035f, 0.22f, 0.07f, 0.03f);
    Inked(c, handle, kWoodDark);
    Path guard;
    guard.Ellipse({0.02f, 0}, 0.035f, 0.085f);
    Inked(c, guard, Color{0.80f, 0.62f, 0.25f, 1});
    // Broad curved blade, widening toward the tip, spine on the -y side.
    Path blade;
    // The outline goes out along the spine to the tip at x = 0.84 and back along the cutting edge,
    // so either side can be reshaped alone as long as both still meet at the tip.
    blade.MoveTo({0.05f, -0.035f})
        .QuadTo({0.45f, -0.06f}, {0.84f, -0.16f})
        .QuadTo({0.80f, 0.02f}, {0.62f, 0.09f})
        .QuadTo({0.33f, 0.06f}, {0.05f, 0.035f})
        .Close();
    Inked(c, blade, Paint::Linear({0.4f, -0.08f}, {0.4f, 0.08f}, kSteel, kSteelDark));
    c.Stroke(Polyline({{0.10f, 0.025f}, {0.40f, 0.05f}, {0.64f, 0.07f}}), 0.018f,
             Color{1, 1, 1, 0.9f});
}

void Katana(Canvas& c) {
    Path handle;
    handle.RoundRect(-0.30f, -0.03f, 0.30f, 0.06f, 0.025f);
    Inked(c, handle, Color{0.12f, 0.10f, 0.12f, 1});
    // The wrap strokes start at x = -0.26, -0.19, -0.12 and -0.05 and slant 0.035 forward, so the
    // last one ends at -0.015, still on the handle, which stops at 0.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.26f + 0.07f * i;
        c.Stroke(Polyline({{x, -0.03f}, {x + 0.035f, 0.03f}}), 0.015f, Color{0.85f, 0.8f, 0.7f, 1});
    }
    Path tsuba;
    tsuba.Ellipse({0.01f, 0}, 0.03f, 0.075f);
    Inked(c, tsuba, Color{0.75f, 0.6f, 0.25f, 1});
    Path blade;
    blade.MoveTo({0.04f, -0.025f})
        .QuadTo({0.60f, -0.05f}, {1.06f, -0.11f})
        .QuadTo({0.62f, 0.0f}, {0.04f, 0.025f})
        .Close();
    Inked(c, blade, Paint::Linear({0.5f, -0.06f}, {0.5f, 0.03f}, kSteel, kSteelDark), 0.035f);
    c.Stroke(Polyline({{0.1f, 0.008f}, {0.6f, -0.02f}, {0.98f, -0.09f}}), 0.012f,
             Color{1, 1, 1, 0.95f});
}

// from and to are the two ends along the weapon's axis, not a start and a length; to must be the
// larger, since to - from becomes the rectangle's width. The corner radius of w / 2 makes the ends
// fully round.
void Shaft(Canvas& c, float from, float to, float w) {
    Path s;
    s.RoundRect(from, -w / 2, to - from, w, w / 2);
    Inked(c, s, Paint::Linear({0, -w / 2}, {0, w / 2}, kWood, kWoodDark), 0.035f);
}

void Spear(Canvas& c, const SoldierLook& look) {
    // The shaft ends at 1.36 but the head starts at 1.30, and drawing the head second hides the
    // shaft's round end in that overlap.
    Shaft(c, -0.72f, 1.36f, 0.06f);
    Path head;
    head.MoveTo({1.30f, -0.05f})
        .QuadTo({1.52f, -0.10f}, {1.76f, 0})
        .QuadTo({1.52f, 0.10f}, {1.30f, 0.05f})
        .Close();
    Inked(c, head, Paint::Linear({1.5f, -0.1f}, {1.5f, 0.1f}, kSteel, kSteelDark));
    // Red horsehair tassel hanging below the head.
    Path tassel;
    // These points are fixed in the weapon's frame, so the tassel turns with the shaft and hangs
    // downward only while the spear is near level. Its accent colour is the reason Spear takes the
    // look.
    tassel.MoveTo({1.30f, 0.02f})
        .QuadTo({1.26f, 0.16f}, {1.18f, 0.24f})
        .LineTo({1.26f, 0.22f})
        .QuadTo({1.32f, 0.14f}, {1.36f, 0.03f})
        .Close();
    Inked(c, tassel, look.accent, 0.03f);
}

void Pike(Canvas& c) {
    // With the blade tip at x = 2.06 this is the longest weapon. Its length less the grip shift,
    // added to the hand's position, has to fit the 2.25 units that the soldier canvas has ahead of
    // the feet.
    Shaft(c, -0.95f, 1.50f, 0.07f);
    Path blade;
    blade.MoveTo({1.44f, -0.055f})
        .LineTo({1.98f, -0.02f})
        .LineTo({2.06f, 0})
        .LineTo({1.98f, 0.03f})
        .LineTo({1.44f, 0.055f})
        .Close();
    Inked(c, blade, Paint::Linear({1.7f, -0.06f}, {1.7f, 0.06f}, kSteel, kSteelDark));
    // A hook under the blade: the charger's cruel silhouette.
    Path hook;
    hook.MoveTo({1.55f, 0.04f}).QuadTo({1.62f, 0.20f}, {1.76f, 0.16f}).LineTo({1.64f, 0.05f});
    // The hook is an open curve with no inside to fill, so two strokes make its outline: 0.06 of
    // ink under 0.03 of steel leaves 0.015 of ink on either side.
    c.Stroke(hook, 0.06f, kInk);
    c.Stroke(hook, 0.03f, kSteelDark);
    Path collar;
    // The collar covers x from 1.38 to 1.46, which hides the root of the blade at 1.44, so it has
    // to come after both shaft and blade.
    collar.RoundRect(1.38f, -0.06f, 0.08f, 0.12f, 0.02f);
    Inked(c, collar, Color{0.75f, 0.56f, 0.25f, 1}, 0.03f);
}

void Rifle(Canvas& c) {
    // Stock behind the grip, barrel ahead; the muzzle is 0.72 forward.
    Path stock;
    stock.MoveTo({-0.78f, -0.05f})
        .LineTo({-0.10f, -0.045f})
        .LineTo({0.42f, -0.04f})
        .LineTo({0.42f, 0.035f})
        .LineTo({-0.20f, 0.05f})
        .QuadTo({-0.50f, 0.08f}, {-0.78f, 0.13f})
        .Close();
    Inked(c, stock, Paint::Linear({0, -0.05f}, {0, 0.12f}, kWood, kWoodDark));
    Path barrel;
    // Starting at -0.12 with a width of 0.84 puts the front end at 0.72, the same x where the
    // muzzle piece ends (0.68 plus 0.04). Changing the barrel's length means moving the muzzle
    // too.
    barrel.RoundRect(-0.12f, -0.085f, 0.84f, 0.05f, 0.02f);
    Inked(c, barrel,
          Paint::Linear({0, -0.085f}, {0, -0.035f}, Color{0.55f, 0.58f, 0.64f, 1}, kIron), 0.035f);
    Path lock;
    lock.RoundRect(-0.18f, -0.07f, 0.12f, 0.08f, 0.02f);
    Inked(c, lock, Color{0.72f, 0.55f, 0.25f, 1}, 0.03f);
    // Each band spans y from -0.09 to 0.04 and so crosses both barrel and stock, which is why the
    // bands follow those two shapes.
    for (float x : {0.12f, 0.34f}) {
        Path band;
        band.Rect(x, -0.09f, 0.03f, 0.13f);
        c.Fill(band, Color{0.75f, 0.58f, 0.28f, 1});
    }
    Path muzzle;
    muzzle.Rect(0.68f, -0.095f, 0.04f, 0.07f);
    c.Fill(muzzle, kInk);
}

void Grenade(Canvas& c) {
    Path ball;
    // The ball spans x from -0.07 to 0.19 and so contains the grip point; the fist that
    // DrawSoldier adds later lands on the ball, not beside it.
    ball.Circle({0.06f, 0}, 0.13f);
    Inked(c, ball, Paint::Radial({0.02f, -0.05f}, 0.2f, Color{0.45f, 0.45f, 0.50f, 1}, kIron));
    Path cap;
    cap.RoundRect(0.02f, -0.19f, 0.08f, 0.07f, 0.02f);
    Inked(c, cap, Color{0.70f, 0.52f, 0.24f, 1}, 0.03f);
    c.Stroke(Polyline({{0.06f, -0.19f}, {0.04f, -0.26f}, {0.09f, -0.31f}}), 0.025f, kWoodDark);
    Path spark;
    spark.Star({0.09f, -0.32f}, 5, 0.07f, 0.025f);
    c.Fill(spark, Color{1.0f, 0.85f, 0.3f, 1});
}

// --- head and gear, in a frame centred on the head, facing +x ---

constexpr float kFaceR = 0.31f;

// Expects the canvas to be centred on the head and turned with it already. Helmet comes afterwards
// in the same frame and covers the upper part of the skin.
void Face(Canvas& c, const SoldierLook& l, const SoldierPose& p) {
    Path face;
    face.Ellipse({0.02f, 0.02f}, kFaceR, kFaceR * 0.96f);
    // The bright centre sits forward of and above the middle of the face, and the gradient reaches
    // 1.6 face radii, so the darkest skin falls at the lower back edge.
    Inked(c, face,
          Paint::Radial({0.12f, -0.08f}, kFaceR * 1.6f,
                        {{0, Shade(l.skin, 1.15f)}, {0.6f, l.skin}, {1, Shade(l.skin, 0.8f)}}));
    // Ear at the side of the head.
    Path ear;
    ear.Ellipse({-0.08f, 0.05f}, 0.05f, 0.07f);
    Inked(c, ear, Shade(l.skin, 0.9f), 0.03f);
    // The hurt face replaces eyes and mouth as a whole and returns early, so p.anger has no effect
    // on it.
    if (p.hurtFace) {
        // Squeezed eyes and an open yelp.
        for (Vec2 e : {Vec2{0.08f, 0.0f}, Vec2{0.22f, 0.0f}}) {
            // Each eye is an arrowhead pointing forward: for the one at x = 0.08 the stroke goes
            // from 0.03 to 0.11 and back to 0.03.
            c.Stroke(
                Polyline({e + Vec2{-0.05f, -0.04f}, e + Vec2{0.03f, 0}, e + Vec2{-0.05f, 0.04f}}),
                0.03f, kInk);
        }
        Path mouth;
        mouth.Ellipse({0.20f, 0.16f}, 0.05f, 0.045f);
        c.Fill(mouth, Color{0.35f, 0.05f, 0.08f, 1});
        return;
    }
    DrawCartoonEyes(c, {0.13f, -0.01f}, 0.95f, {0.8f, 0.1f}, p.anger);
    // A scowl: a short mouth line curving down and a moustache.
    c.Stroke(Polyline({{0.11f, 0.17f}, {0.18f, 0.155f}, {0.25f, 0.175f}}), 0.025f, kInk);
}

void Helmet(Canvas& c, const SoldierLook& l) {
    const Paint metal = Paint::Radial({0.10f, -0.22f}, 0.5f,
                                      {{0, l.armourLight}, {0.55f, l.armour}, {1, l.armourDark}});
    // Each Headgear value has a case and there is no default, so a newly added value would leave
    // the head bare until it gets one. Only the Crested and Horned cases use the shared metal
    // paint.
    switch (l.gear) {
        case Headgear::Crested: {
            // Plume sweeping back from the crown.
            Path plume;
            // The plume is drawn before the dome, whose crown at y = -0.36 then covers the plume's
            // root at -0.30.
            plume.MoveTo({-0.02f, -0.30f})
                .QuadTo({-0.20f, -0.52f}, {-0.50f, -0.40f})
                .QuadTo({-0.36f, -0.36f}, {-0.30f, -0.26f})
                .QuadTo({-0.14f, -0.30f}, {-0.02f, -0.30f})
                .Close();
            Inked(c, plume,
                  Paint::Linear({0, -0.5f}, {-0.4f, -0.26f}, l.accent, Shade(l.accent, 0.6f)));
            Path dome;
            // The path runs over the crown to the brow, back along the rim, then down behind the
            // ear as a neck guard. The ear reaches back to x = -0.13, so the guard's front edge
            // near -0.18 leaves it in view.
            dome.MoveTo({-0.36f, 0.04f})
                .QuadTo({-0.38f, -0.36f}, {0.02f, -0.36f})
                .QuadTo({0.32f, -0.34f}, {0.36f, -0.08f})
                .LineTo({0.30f, -0.06f})
                .QuadTo({0.05f, -0.12f}, {-0.16f, -0.05f})
                .LineTo({-0.20f, 0.20f})
                .LineTo({-0.40f, 0.22f})
                .Close();
            Inked(c, dome, metal);
            c.Stroke(Polyline({{-0.14f, -0.08f}, {0.08f, -0.13f}, {0.34f, -0.08f}}), 0.04f,
                     l.armourDark);
            break;
        }
        case Headgear::Headband: {
            Path hair;
            hair.MoveTo({-0.33f, 0.06f})
                .QuadTo({-0.34f, -0.32f}, {0.02f, -0.33f})
                .QuadTo({0.28f, -0.32f}, {0.32f, -0.10f})
                .QuadTo({0.10f, -0.18f}, {-0.12f, -0.08f})
                .LineTo({-0.20f, 0.12f})
                .Close();
            Inked(c, hair, Color{0.10f, 0.09f, 0.12f, 1});
            Path knot;
            knot.Ellipse({-0.12f, -0.40f}, 0.09f, 0.07f);
            Inked(c, knot, Color{0.10f, 0.09f, 0.12f, 1});
            Path band;
            band.MoveTo({-0.33f, -0.16f})
                .QuadTo({0.0f, -0.26f}, {0.33f, -0.16f})
                .LineTo({0.33f, -0.09f})
                .QuadTo({0.0f, -0.19f}, {-0.33f, -0.09f})
                .Close();
            Inked(c, band, l.accent, 0.035f);
            // dy shifts the bend and the free end but not the two root points, so both tails leave
            // the band at one spot and end 0.07 apart.
            for (float dy : {0.0f, 0.07f}) {
                Path tail;
                tail.MoveTo({-0.32f, -0.13f})
                    .QuadTo({-0.46f, -0.10f + dy}, {-0.58f, 0.02f + dy})
                    .LineTo({-0.52f, 0.05f + dy})
                    .QuadTo({-0.44f, -0.02f + dy}, {-0.31f, -0.08f})
                    .Close();
                Inked(c, tail, Shade(l.accent, 0.85f), 0.03f);
            }
            break;
        }
        case Headgear::StrawHat: {
            Path hat;
            hat.MoveTo({-0.58f, -0.10f})
                .QuadTo({-0.20f, -0.40f}, {0.02f, -0.58f})
                .QuadTo({0.24f, -0.40f}, {0.62f, -0.10f})
                .QuadTo({0.02f, -0.05f}, {-0.58f, -0.10f})
                .Close();
            Inked(c, hat,
                  Paint::Linear({0, -0.58f}, {0, -0.06f}, Color{0.95f, 0.83f, 0.52f, 1},
                                Color{0.70f, 0.54f, 0.28f, 1}));
            // The straw lines fan out from just below the peak: t of -0.3, 0 and 0.3 gives lower
            // ends at x = -0.46, 0.02 and 0.50, inside the brim's -0.58 to 0.62.
            for (float t : {-0.3f, 0.0f, 0.3f})
                c.Stroke(Polyline({{0.02f, -0.56f}, {t * 1.6f + 0.02f, -0.09f}}), 0.012f,
                         Color{0.55f, 0.40f, 0.18f, 0.8f});
            c.Stroke(Polyline({{-0.30f, -0.22f}, {0.02f, -0.27f}, {0.34f, -0.22f}}), 0.035f,
                     l.accent);
            break;
        }
        case Headgear::Cap: {
            Path cap;
            cap.MoveTo({-0.30f, -0.10f})
                .LineTo({-0.28f, -0.40f})
                .QuadTo({0.02f, -0.46f}, {0.28f, -0.40f})
                .LineTo({0.30f, -0.12f})
                .QuadTo({0.0f, -0.16f}, {-0.30f, -0.10f})
                .Close();
            Inked(c, cap,
                  Paint::Linear({0, -0.45f}, {0, -0.1f}, Color{0.30f, 0.20f, 0.18f, 1},
                                Color{0.16f, 0.10f, 0.09f, 1}));
            Path visor;
            visor.MoveTo({0.18f, -0.13f})
                .QuadTo({0.40f, -0.14f}, {0.48f, -0.07f})
                .LineTo({0.22f, -0.08f});
            Inked(c, visor, Color{0.10f, 0.07f, 0.06f, 1}, 0.03f);
            c.Stroke(Polyline({{-0.29f, -0.15f}, {0.29f, -0.17f}}), 0.04f, l.accent);
            Path badge;
            badge.Star({0.12f, -0.30f}, 5, 0.07f, 0.03f);
            Inked(c, badge, l.armourLight, 0.025f);
            break;
        }
        case Headgear::Horned: {
            // Both horns sweep forward, because the tip is at x + 0.26 for either sign: 0.10 for
            // the rear horn and 0.40 for the front one. s changes just the base and the bend. The
            // dome follows so that it covers the roots.
            for (float s : {-1.0f, 1.0f}) {
                Path horn;
                const float x = s > 0 ? 0.14f : -0.16f;
                horn.MoveTo({x - 0.06f, -0.28f})
                    .QuadTo({x + 0.05f * s, -0.55f}, {x + 0.26f, -0.62f})
                    .QuadTo({x + 0.10f, -0.46f}, {x + 0.07f, -0.27f})
                    .Close();
                Inked(c, horn,
                      Paint::Linear({x, -0.3f}, {x + 0.2f, -0.6f}, Color{0.92f, 0.88f, 0.78f, 1},
                                    Color{0.60f, 0.55f, 0.45f, 1}));
            }
            Path dome;
            dome.MoveTo({-0.37f, 0.10f})
                .QuadTo({-0.40f, -0.38f}, {0.02f, -0.38f})
                .QuadTo({0.36f, -0.36f}, {0.37f, -0.05f})
                .LineTo({0.30f, -0.04f})
                .QuadTo({0.08f, -0.10f}, {-0.12f, -0.04f})
                .LineTo({-0.16f, 0.24f})
                .LineTo({-0.40f, 0.24f})
                .Close();
            Inked(c, dome, metal);
            // Face guard: a bar down over the nose.
            Path guard;
            guard.RoundRect(0.22f, -0.09f, 0.06f, 0.18f, 0.02f);
            Inked(c, guard, l.armourDark, 0.03f);
            break;
        }
        case Headgear::Iron: {
            // This helmet has its own fixed greys and ignores the look's armour colours, so
            // recolouring a look changes its chest plate but not this dome.
            const Paint iron = Paint::Radial({0.1f, -0.25f}, 0.5f,
                                             {{0, Color{0.70f, 0.72f, 0.78f, 1}},
                                              {0.5f, Color{0.42f, 0.44f, 0.50f, 1}},
                                              {1, Color{0.20f, 0.21f, 0.25f, 1}}});
            Path dome;
            // Open-faced: the brow rim stops above the eyes, a nose bar below it.
            dome.MoveTo({-0.38f, 0.18f})
                .QuadTo({-0.42f, -0.40f}, {0.02f, -0.40f})
                .QuadTo({0.38f, -0.38f}, {0.37f, -0.10f})
                .QuadTo({0.10f, -0.17f}, {-0.14f, -0.06f})
                .LineTo({-0.14f, 0.20f})
                .Close();
            Inked(c, dome, iron);
            Path noseBar;
            noseBar.RoundRect(0.27f, -0.14f, 0.045f, 0.17f, 0.02f);
            Inked(c, noseBar, Color{0.42f, 0.44f, 0.50f, 1}, 0.03f);
            for (float x : {-0.25f, -0.05f, 0.15f}) {
                Path rivet;
                // The small term in |x| lowers the rivets as they move away from the middle,
                // following the dome: y is -0.195, -0.215 and -0.205 from back to front.
                rivet.Circle({x, -0.22f + std::fabs(x) * 0.1f}, 0.025f);
                c.Fill(rivet, Color{0.85f, 0.87f, 0.9f, 1});
            }
            break;
        }
        case Headgear::Bandana: {
            Path cloth;
            cloth.MoveTo({-0.33f, -0.02f})
                .QuadTo({-0.34f, -0.34f}, {0.02f, -0.34f})
                .QuadTo({0.30f, -0.32f}, {0.33f, -0.10f})
                .QuadTo({0.05f, -0.16f}, {-0.33f, -0.02f})
                .Close();
            Inked(c, cloth,
                  Paint::Linear({0, -0.34f}, {0, -0.05f}, l.accent, Shade(l.accent, 0.65f)));
            for (float dy : {0.0f, 0.09f}) {
                Path tail;
                tail.MoveTo({-0.30f, -0.12f})
                    .QuadTo({-0.44f, -0.06f + dy}, {-0.50f, 0.08f + dy})
                    .LineTo({-0.42f, 0.08f + dy})
                    .QuadTo({-0.38f, 0.0f + dy}, {-0.28f, -0.06f})
                    .Close();
                Inked(c, tail, Shade(l.accent, 0.75f), 0.03f);
            }
            break;
        }
    }
}

// h is the hip, and the caller must already have turned the canvas about it by the torso's angle.
// The plate stops at y = -0.10 and the skirt starts at 0, which leaves a strip of the figure's own
// belt area showing between them.
void ChestPlate(Canvas& c, Vec2 h, const SoldierLook& l, bool wide) {
    // wide stretches x alone, by 15 percent, so the heights still line up with the belt and
    // shoulders; the back top corner moves from -0.19 to about -0.22.
    const float w = wide ? 1.15f : 1.0f;
    Path plate;
    plate.MoveTo(h + Vec2{-0.19f * w, -0.40f})
        .LineTo(h + Vec2{0.17f * w, -0.42f})
        .QuadTo(h + Vec2{0.24f * w, -0.25f}, h + Vec2{0.18f * w, -0.10f})
        .LineTo(h + Vec2{-0.18f * w, -0.10f})
        .QuadTo(h + Vec2{-0.24f * w, -0.25f}, h + Vec2{-0.19f * w, -0.40f})
        .Close();
    Inked(c, plate,
          Paint::Linear(h + Vec2{0.2f, -0.42f}, h + Vec2{-0.15f, -0.1f}, l.armourLight,
                        l.armourDark));
    // Lamellar rows.
    for (float y : {-0.32f, -0.24f, -0.16f})
        c.Stroke(Polyline({h + Vec2{-0.19f * w, y}, h + Vec2{0.20f * w, y - 0.01f}}), 0.014f,
                 Shade(l.armourDark, 0.8f));
    // Skirt of plates below the belt.
    Path skirt;
    skirt.MoveTo(h + Vec2{-0.22f * w, 0.0f})
        .LineTo(h + Vec2{0.20f * w, 0.0f})
        .LineTo(h + Vec2{0.24f * w, 0.17f})
        .LineTo(h + Vec2{-0.26f * w, 0.17f})
        .Close();
    Inked(c, skirt, Paint::Linear(h, h + Vec2{0, 0.17f}, l.armour, l.armourDark), 0.035f);
    c.Stroke(Polyline({h + Vec2{-0.02f, 0.01f}, h + Vec2{-0.02f, 0.16f}}), 0.014f, l.armourDark);
}

void Satchel(Canvas& c, Vec2 h) {
    Path bag;
    bag.RoundRect(h.x - 0.30f, h.y - 0.12f, 0.22f, 0.20f, 0.05f);
    Inked(c, bag,
          Paint::Linear(h + Vec2{0, -0.12f}, h + Vec2{0, 0.08f}, Color{0.55f, 0.42f, 0.26f, 1},
                        Color{0.35f, 0.25f, 0.14f, 1}));
    c.Stroke(Polyline({h + Vec2{-0.22f, -0.12f}, h + Vec2{0.12f, -0.44f}}), 0.035f,
             Color{0.35f, 0.25f, 0.14f, 1});
    Path ball;
    // The ball is centred just above the bag's top edge at -0.12, so about half of it stands out
    // of the bag.
    ball.Circle(h + Vec2{-0.19f, -0.13f}, 0.06f);
    Inked(c, ball, kIron, 0.03f);
}

}  // namespace

void DrawWeapon(Canvas& c, Weapon w, Vec2 grip, float angle, const SoldierLook& look) {
    // The move must come before the turn: that puts the grip at the given point and swings the
    // weapon about it. The other way round, the grip itself would circle the canvas origin.
    // Weapon::None draws nothing.
    CanvasState keep(c);
    c.Translate(grip.x, grip.y);
    c.Rotate(angle);
    switch (w) {
        case Weapon::Dao:
            Dao(c);
            break;
        case Weapon::Katana:
            Katana(c);
            break;
        case Weapon::Spear:
            Spear(c, look);
            break;
        case Weapon::Rifle:
            Rifle(c);
            break;
        case Weapon::Pike:
            Pike(c);
            break;
        case Weapon::Grenade:
            Grenade(c);
            break;
        case Weapon::None:
            break;
    }
}

void DrawSoldier(Canvas& c, const SoldierPose& sp, const SoldierLook& look) {
    // Works on a copy so that the caller's pose keeps its own flags. The figure's head is switched
    // off because Face and Helmet draw one here.
    FigurePose p = sp.body;
    p.hideHead = true;
    p.hideScarf = true;
    // The joints come from the same adjusted pose that DrawFigure gets, which keeps armour, head
    // and weapon attached to the body. Changing p between the two calls would pull them apart.
    const FigureJoints j = SolveFigure(p);
    // Armour and head follow the torso's total rotation. In the last dying frame, a lean of 0.10
    // and a spin of -1.57 give -1.47, close to flat on the back.
    const float turn = p.lean + p.spin;
    const bool longArm =
        look.weapon == Weapon::Spear || look.weapon == Weapon::Pike || look.weapon == Weapon::Rifle;
    // Long weapons pass behind the body when held; short blades are in front.
    auto weapon = [&] {
        if (sp.hideWeapon || look.weapon == Weapon::None) return;
        if (sp.weaponDropped) return;
        // The weapon's origin is set back from the hand by gripShift, so a positive shift puts the
        // hand nearer the tip. A spear with a shift of 0.30 has its tip 1.76 - 0.30 = 1.46 ahead
        // of the hand; a negative shift pushes the weapon forward.
        const Vec2 along{std::cos(sp.weaponAngle), std::sin(sp.weaponAngle)};
        DrawWeapon(c, look.weapon, j.handF - along * sp.gripShift, sp.weaponAngle, look);
    };
    // A dropped weapon lies at a fixed place near the ground, whatever the body does, and is drawn
    // first so the body can fall across it. hideWeapon overrules weaponDropped.
    if (sp.weaponDropped && look.weapon != Weapon::None && !sp.hideWeapon)
        DrawWeapon(c, look.weapon, {0.45f, -0.06f}, 0.04f, look);
    if (longArm) weapon();
    DrawFigure(c, p, look.style);
    {
        CanvasState t(c);
        c.RotateAbout(turn, j.hip);
        const Vec2 h = j.hip;
        // The wide plate is tied to the Iron headgear and not to a field of its own, so another
        // look that takes that helmet also gets the broader armour.
        if (look.chestPlate) ChestPlate(c, h, look, look.gear == Headgear::Iron);
        if (look.satchel) Satchel(c, h);
    }
    {
        CanvasState hs(c);
        // The head frame starts at the solved head joint, then adds headTilt to the torso's turn,
        // so a tilt of 0 keeps the head in line with the body.
        c.Translate(j.head.x, j.head.y);
        c.Rotate(turn + p.headTilt);
        Face(c, look, sp);
        Helmet(c, look);
    }
    // Front arm again over the head and armour, then the weapon it holds.
    DrawFigureLimb(c, j.shoulderF, j.elbowF, j.handF, false, look.style);
    if (!longArm) weapon();
    // Pauldron on the front shoulder.
    if (look.chestPlate) {
        Path pad;
        // The pad sits at the solved shoulder outside the rotated armour block, so it follows the
        // joint's position while its ellipse stays upright.
        pad.Ellipse(j.shoulderF + Vec2{0.0f, 0.02f}, 0.11f, 0.085f);
        Inked(c, pad,
              Paint::Linear(j.shoulderF + Vec2{0, -0.08f}, j.shoulderF + Vec2{0, 0.1f},
                            look.armourLight, look.armourDark),
              0.035f);
    }
    // The gripping fist over the haft.
    if (!sp.hideWeapon && !sp.weaponDropped && look.weapon != Weapon::None) {
        Path fist;
        fist.Circle(j.handF, 0.075f);
        Inked(c, fist, look.style.wraps, 0.035f);
    }
}

}  // namespace kv::art
