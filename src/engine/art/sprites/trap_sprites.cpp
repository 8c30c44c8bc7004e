// Mechanical traps and props: spikes, the falling log, the saw, the bear
// trap's jaws, the cage and its guard and the breakable door.
// Steel reads cold and bright, wood warm; every deadly edge is light on dark
// so it pops against any world's ground.
#include <cmath>
#include <string>

#include "engine/art/noise.h"
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/ninja_figure.h"
#include "engine/art/sprites/trap_art.h"

namespace kv::art {
namespace {

// Draws the moving and breakable trap parts as code and registers them, together with the other
// trap families, under the names the catalogue uses. Parts that work together are separate sprites
// whose coordinates agree, such as spikes with their slots and the log's bands with its ropes, so
// a position changed in one function usually has to change in its partner. State variants such as
// warned, pressed or cracked come from one function with a parameter, which keeps the unchanged
// parts in place. Drawing order does the layering: roots and joints are painted first and covered
// by later shapes.
const Color kInk = FromHex(0x140C08);
const Color kSteel = FromHex(0xCFD8DC), kSteelDark = FromHex(0x546E7A);
const Color kIron = FromHex(0x37474F), kIronDark = FromHex(0x1C262B);
const Color kWood = FromHex(0x8D6E63), kWoodDark = FromHex(0x4E342E),
            kWoodLight = FromHex(0xBCAAA4);
const Color kDanger = FromHex(0xFF3D00);

// Takes the finished drawing, so it comes last in a picture function; the one step that may follow
// is a glow on the returned image, as in SpikeBase. Shadow skips it because a soft patch must not
// get an ink outline.
Sprite Done(SpriteDraft& d, float outline = 2.0f) {
    return d.FinishSticker(kInk, outline, Color{1, 1, 1, 1}, 0.35f);
}

// Dark at both edges with the bright line slightly left of the middle, which makes flat shapes
// look round. Pass the left and right x of the shape: for a spike from -0.12 to 0.12 the highlight
// falls at about x = -0.012.
Paint SteelX(float x0, float x1) {
    return Paint::Linear({x0, 0}, {x1, 0}, {{0, kSteelDark}, {0.45f, kSteel}, {1, kSteelDark}});
}

// --- Spikes ---

Sprite SpikeBase(bool warn) {
    SpriteDraft d(120, 28, 60, 18);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.85f, -0.16f, 1.7f, 0.2f, 0.05f),
           Paint::Linear({0, -0.16f}, {0, 0.04f}, kIron, kIronDark));
    for (int i = 0; i < 5; ++i) {
        // Slots lie at -0.56, -0.28, 0, 0.28 and 0.56. Spikes uses the same formula, so the spikes
        // line up with these holes; keep the two in step.
        const float x = -0.56f + 0.28f * i;
        c.Fill(Path().RoundRect(x - 0.08f, -0.11f, 0.16f, 0.07f, 0.03f),
               warn ? Paint(FromHex(0xFF6E40)) : Paint(FromHex(0x0B0F12)));
    }
    for (float x : {-0.78f, 0.78f}) c.Fill(Path().Circle({x, -0.07f}, 0.035f), kSteel);
    Sprite s = Done(d, 1.5f);
    // Added after Done so that the warning light surrounds the outlined plate.
    if (warn) Glow(s.image, kDanger, 3.0f, 0.8f);
    return s;
}

Sprite Spikes() {
    SpriteDraft d(120, 64, 60, 60);
    Canvas& c = d.canvas();
    for (int i = 0; i < 5; ++i) {
        // Even spikes are 0.86 high and odd ones 0.78, giving tall ones at both ends and in the
        // middle. Each is 0.24 wide at a spacing of 0.28, which leaves a gap of 0.04 at the foot.
        const float x = -0.56f + 0.28f * i, h = (i % 2 ? 0.78f : 0.86f);
        Path spike;
        spike.MoveTo({x - 0.12f, -0.12f}).LineTo({x, -h}).LineTo({x + 0.12f, -0.12f}).Close();
        c.Fill(spike, SteelX(x - 0.12f, x + 0.12f));
        c.Stroke(Polyline({{x, -h + 0.04f}, {x + 0.03f, -0.2f}}), 0.025f, Color{1, 1, 1, 0.8f});
        c.Fill(Path().Circle({x, -h + 0.03f}, 0.025f), FromHex(0xB71C1C));
    }
    // Painted after the spikes to hide their flat feet at y -0.12, since the plate reaches up to
    // -0.16.
    c.Fill(Path().RoundRect(-0.78f, -0.16f, 1.56f, 0.16f, 0.04f),
           Paint::Linear({0, -0.16f}, {0, 0}, kIron, kIronDark));
    return Done(d);
}

// --- Falling log ---

Sprite Log() {
    SpriteDraft d(176, 80, 88, 40);
    Canvas& c = d.canvas();
    // Positive y is down, so these spikes point at the ground. They are drawn first, and the log,
    // whose lower edge is at 0.28, covers their roots at 0.22.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.95f + 0.38f * i;
        Path spike;
        spike.MoveTo({x - 0.09f, 0.22f}).LineTo({x, 0.55f}).LineTo({x + 0.09f, 0.22f}).Close();
        c.Fill(spike, SteelX(x - 0.09f, x + 0.09f));
    }
    c.Fill(
        Path().RoundRect(-1.15f, -0.32f, 2.3f, 0.6f, 0.28f),
        Paint::Linear({0, -0.32f}, {0, 0.28f}, {{0, kWoodLight}, {0.35f, kWood}, {1, kWoodDark}}));
    for (float y : {-0.15f, 0.0f, 0.14f})
        c.Stroke(Polyline({{-0.9f, y}, {-0.3f, y + 0.02f}, {0.4f, y - 0.02f}, {0.85f, y}}), 0.025f,
                 Shade(kWood, 0.6f));
    c.Fill(Path().Ellipse({1.02f, -0.02f}, 0.13f, 0.27f), FromHex(0xD7B98E));
    c.Stroke(Path().Ellipse({1.02f, -0.02f}, 0.07f, 0.15f), 0.02f, FromHex(0xA1887F));
    // The iron bands sit at the same x as the two ropes in LogRope, so the ropes seem to hold the
    // log by them.
    for (float x : {-0.55f, 0.55f}) {
        c.Fill(Path().Rect(x - 0.06f, -0.33f, 0.12f, 0.62f),
               Paint::Linear({x - 0.06f, 0}, {x + 0.06f, 0}, kIron, kIronDark));
    }
    return Done(d);
}

Sprite LogRope() {
    SpriteDraft d(176, 64, 88, 24);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-1.3f, -0.3f, 2.6f, 0.22f, 0.06f),
           Paint::Linear({0, -0.3f}, {0, -0.08f}, kWood, kWoodDark));
    for (float x : {-0.55f, 0.55f}) {
        c.Stroke(Polyline({{x, -0.08f}, {x, 0.55f}}), 0.05f, FromHex(0xC8A96E));
        c.Fill(Path().Circle({x, -0.19f}, 0.07f), kSteel);
    }
    return Done(d, 1.5f);
}

// Three stops take the opacity from 0.75 in the centre through 0.45 to zero at the rim, so the
// patch has no hard edge.
Sprite Shadow() {
    SpriteDraft d(176, 40, 88, 20);
    d.canvas().Fill(Path().Ellipse({0, 0}, 1.3f, 0.2f),
                    Paint::Radial({0, 0}, 1.3f,
                                  {{0, Color{0.1f, 0, 0, 0.75f}},
                                   {0.6f, Color{0.25f, 0.02f, 0, 0.45f}},
                                   {1, Color{0.3f, 0, 0, 0}}},
                                  0.16f));
    return d.Finish();
}

// --- Saw ---

Sprite Saw() {
    // The pivot is the exact centre of the image, so turning the sprite about it spins the blade
    // without wobble.
    SpriteDraft d(112, 112, 56, 56);
    Canvas& c = d.canvas();
    Path teeth;
    const int n = 16;
    for (int i = 0; i < n; ++i) {
        // Each tooth takes 22.5 degrees. Its tip lies 70 percent of the way along, at 15.75
        // degrees, so one flank is long and the other steep, and the teeth all lean the same way
        // round.
        const float a0 = 2 * Mathf::PI * i / n, a1 = a0 + 2 * Mathf::PI / n * 0.7f;
        const Vec2 p0{std::cos(a0) * 0.66f, std::sin(a0) * 0.66f};
        const Vec2 tip{std::cos(a1) * 0.84f, std::sin(a1) * 0.84f};
        const Vec2 p1{std::cos(a0 + 2 * Mathf::PI / n) * 0.66f,
                      std::sin(a0 + 2 * Mathf::PI / n) * 0.66f};
        if (i == 0)
            teeth.MoveTo(p0);
        else
            teeth.LineTo(p0);
        // The end point p1 is also the next tooth's p0, so the teeth join into one outline, which
        // Close ends after the last tooth.
        teeth.LineTo(tip).LineTo(p1);
    }
    teeth.Close();
    c.Fill(teeth, Paint::Radial({-0.2f, -0.2f}, 1.0f, kSteel, kSteelDark));
    // The disc's radius of 0.6 stays inside the tooth roots at 0.66, leaving a rim of the darker
    // steel visible.
    c.Fill(Path().Circle({0, 0}, 0.6f),
           Paint::Radial({-0.15f, -0.2f}, 0.8f, FromHex(0xECEFF1), FromHex(0x78909C)));
    // Motion streaks and a red hub say it spins and cuts.
    for (int k = 0; k < 3; ++k) {
        Path arc;
        // Each streak is 1.1 radians long and starts 2.1 radians, about a third of a turn, after
        // the one before, on a radius 0.1 larger. This spreads them round the disc.
        arc.Arc({0, 0}, 0.3f + 0.1f * k, 0.3f + k * 2.1f, 1.4f + k * 2.1f);
        c.Stroke(arc, 0.035f, Color{1, 1, 1, 0.55f});
    }
    c.Fill(Path().Circle({0, 0}, 0.16f), FromHex(0xB71C1C));
    c.Fill(Path().Circle({0, 0}, 0.06f), kIronDark);
    return Done(d);
}

Sprite SawSlot() {
    SpriteDraft d(144, 44, 72, 28);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-1.0f, -0.34f, 2.0f, 0.4f, 0.08f),
           Paint::Linear({0, -0.34f}, {0, 0.06f}, kIron, kIronDark));
    for (int i = 0; i < 7; ++i) {
        // The last stripe starts at 0.72 and its top leans to 0.94, so it still ends inside the
        // plate's edge at 1.0.
        const float x = -0.9f + 0.27f * i;
        Path stripe;
        stripe.MoveTo({x, -0.06f})
            .LineTo({x + 0.12f, -0.06f})
            .LineTo({x + 0.22f, -0.28f})
            .LineTo({x + 0.1f, -0.28f})
            .Close();
        c.Fill(stripe, FromHex(0xFFC107));
    }
    return Done(d, 1.5f);
}

// --- Bear trap ---

void Jaw(Canvas& c, float side, float open) {
    // One half of the jaws: an arc of teeth hinged at the centre.
    CanvasState st(c);
    // Multiplying by side mirrors the turn, so equal values of open move both halves
    // symmetrically. The CanvasState above limits the rotation to this one jaw.
    c.RotateAbout(side * open, {0, -0.1f});
    Path jaw;
    jaw.MoveTo({0, -0.1f}).QuadTo({side * 0.45f, -0.12f}, {side * 0.62f, -0.14f});
    c.Stroke(jaw, 0.07f, SteelX(-0.6f, 0.6f));
    for (int i = 0; i < 4; ++i) {
        const float x = side * (0.14f + 0.14f * i);
        Path tooth;
        tooth.MoveTo({x - 0.05f, -0.13f}).LineTo({x, -0.3f}).LineTo({x + 0.05f, -0.13f}).Close();
        c.Fill(tooth, kSteel);
    }
}

// State 0 is open, 1 is shut, and any other value draws the broken trap. The chain and the dark
// base are common to all three, so they come before the choice.
Sprite BearTrap(int state) {
    SpriteDraft d(104, 56, 52, 50);
    Canvas& c = d.canvas();
    // Chain and stake.
    c.Stroke(Polyline({{0.1f, -0.06f}, {0.45f, -0.02f}, {0.7f, -0.05f}}), 0.035f, kIron);
    c.Fill(Path().Ellipse({0, -0.06f}, 0.2f, 0.06f), kIronDark);
    if (state == 0) {
        // Open: flat on the ground, teeth up, a pale plate in the middle.
        c.Fill(Path().Ellipse({0, -0.09f}, 0.62f, 0.08f),
               Paint::Linear({-0.6f, 0}, {0.6f, 0}, kSteelDark, kIron));
        for (int i = -4; i <= 4; ++i) {
            // The middle tooth is left out to make room for the pale plate, which leaves four
            // teeth on each side from 0.13 to 0.52.
            if (i == 0) continue;
            const float x = 0.13f * i;
            Path tooth;
            tooth.MoveTo({x - 0.05f, -0.1f}).LineTo({x, -0.24f}).LineTo({x + 0.05f, -0.1f}).Close();
            c.Fill(tooth, SteelX(x - 0.05f, x + 0.05f));
        }
        c.Fill(Path().Ellipse({0, -0.12f}, 0.16f, 0.045f), FromHex(0xD7CCC8));
    } else if (state == 1) {
        // Shut: the two jaws meet upright, teeth interlocked.
        for (float side : {-1.0f, 1.0f}) {
            Path half;
            half.MoveTo({0, -0.06f}).QuadTo({side * 0.5f, -0.1f}, {side * 0.08f, -0.62f}).Close();
            c.Stroke(half, 0.07f, SteelX(-0.4f, 0.4f));
        }
        for (int i = 0; i < 4; ++i) {
            // Left teeth point to x 0.06 and right ones to -0.06, so they cross the middle. The
            // right ones sit 0.04 higher, which fits them between the left ones. The topmost ends
            // at y -0.62, level with the tips of the jaws.
            const float y = -0.2f - 0.1f * i;
            c.Fill(Path().PolygonPath({{-0.2f, y}, {0.06f, y - 0.04f}, {-0.2f, y - 0.08f}}),
                   kSteel);
            c.Fill(Path().PolygonPath({{0.2f, y - 0.04f}, {-0.06f, y - 0.08f}, {0.2f, y - 0.12f}}),
                   kSteel);
        }
        c.Fill(Path().Ellipse({0, -0.06f}, 0.3f, 0.07f), kIron);
    } else {
        // Broken: sprung wide, one jaw bent, the spring loose.
        Jaw(c, -1, -0.5f);
        // Here both jaws turn the same way, by 0.5 and 0.25, because the signs of side and open
        // cancel for the left one. One half rises while the other dips, which makes the trap look
        // wrecked.
        Jaw(c, 1, 0.25f);
        Path spring;
        spring.MoveTo({-0.2f, -0.06f});
        // Odd points are raised by 0.1, giving a zigzag from x -0.15 to 0.2.
        for (int i = 0; i < 6; ++i)
            spring.LineTo({-0.15f + 0.07f * i, -0.06f - (i % 2 ? 0.1f : 0)});
        c.Stroke(spring, 0.025f, kSteelDark);
    }
    return Done(d, 1.5f);
}

// --- Cage and guard ---

Sprite CagePlate(bool down) {
    SpriteDraft d(80, 20, 40, 14);
    Canvas& c = d.canvas();
    // Pressing moves the plate down by 0.05 units. The leaves take their height from y, so they
    // sink with it.
    const float y = down ? -0.05f : -0.1f;
    c.Fill(Path().RoundRect(-0.5f, y, 1.0f, 0.1f, 0.03f), FromHex(0x6D4C41));
    for (int i = 0; i < 5; ++i)
        c.Fill(Path().Ellipse({-0.38f + 0.19f * i, y - 0.01f}, 0.1f, 0.035f),
               FromHex(i % 2 ? 0x558B2F : 0x7CB342));
    return Done(d, 1.2f);
}

Sprite CageRope() {
    SpriteDraft d(24, 112, 12, 100);
    Canvas& c = d.canvas();
    c.Stroke(Polyline({{0, -1.55f}, {0.01f, -0.2f}}), 0.05f, FromHex(0xC8A96E));
    Path hook;
    hook.MoveTo({0, -0.2f})
        .QuadTo({0.1f, -0.05f}, {0, 0.05f})
        .QuadTo({-0.08f, 0.02f}, {-0.06f, -0.06f});
    c.Stroke(hook, 0.035f, kSteelDark);
    return Done(d, 1.2f);
}

Sprite Cage() {
    SpriteDraft d(168, 168, 84, 162);
    Canvas& c = d.canvas();
    const Color bamboo = FromHex(0xA1887F), bambooDark = FromHex(0x5D4037);
    // The filling is mostly transparent, so whatever is behind the cage shows through between the
    // bars.
    c.Fill(Path().Rect(-1.05f, -2.35f, 2.1f, 2.3f), Color{0.1f, 0.05f, 0.02f, 0.18f});
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7, one less than the number of bars, puts the first and last exactly at -1.0
        // and 1.0, where the lashings are tied.
        const float x = -1.0f + 2.0f * i / 7;
        c.Fill(Path().RoundRect(x - 0.055f, -2.35f, 0.11f, 2.35f, 0.05f),
               Paint::Linear({x - 0.055f, 0}, {x + 0.055f, 0}, bamboo, bambooDark));
        for (float y : {-1.7f, -0.9f})
            c.Stroke(Polyline({{x - 0.06f, y}, {x + 0.06f, y}}), 0.03f, bambooDark);
    }
    for (float y : {-2.3f, -1.2f, -0.12f})
        c.Fill(Path().RoundRect(-1.12f, y - 0.07f, 2.24f, 0.14f, 0.06f),
               Paint::Linear({0, y - 0.07f}, {0, y + 0.07f}, FromHex(0x8D6E63), FromHex(0x4E342E)));
    // Rope lashings and a red tag so it reads as a trap, not scenery.
    for (float x : {-1.0f, 1.0f})
        for (float y : {-2.3f, -1.2f}) c.Fill(Path().Circle({x, y}, 0.07f), FromHex(0xC8A96E));
    c.Fill(Path().PolygonPath({{-0.12f, -2.37f}, {0.12f, -2.37f}, {0.0f, -2.55f}}),
           FromHex(0xC62828));
    return Done(d);
}

// Frame 0 stands at rest, 1 winds up, and any other value is the thrust. The pose must be complete
// before SolveFigure, because the spear, helmet and eyes are placed from its joints, and the same
// pose goes to DrawFigure so that they fit the body.
Sprite Guard(int frame) {
    SpriteDraft d(192, 144, 96, 136);
    Canvas& c = d.canvas();
    FigurePose p;
    FigureStyle s;
    s.suit = FromHex(0x8E3B2E), s.suitDark = FromHex(0x5A2119), s.suitLight = FromHex(0xC0634B);
    s.wraps = FromHex(0x6D5A3A);
    p.hideScarf = true;
    float spearBack = 0, spearY = -0.95f, spearAngle = 0;
    if (frame == 0) {
        p.frontUpperArm = 0.5f, p.frontForearm = 1.4f;
        spearBack = -0.2f, spearAngle = -1.2f;
    } else if (frame == 1) {
        // Wind-up: weight back, spear drawn level behind the shoulder.
        p.lean = -0.12f, p.frontThigh = 0.35f, p.backThigh = -0.35f;
        p.frontUpperArm = -0.6f, p.frontForearm = 1.3f;
        spearBack = -0.75f;
    } else {
        // Thrust: lunging forward, arm straight.
        p.lean = 0.35f, p.frontThigh = 0.7f, p.frontShin = 0.1f, p.backThigh = -0.5f,
        p.backShin = -0.6f;
        p.frontUpperArm = 1.45f, p.frontForearm = 1.55f;
        spearBack = 0.15f;
    }
    const FigureJoints j = SolveFigure(p);
    // The spear: a long shaft with a bright steel head at its tip.
    const Vec2 hand = j.handF;
    const Vec2 dir =
        frame == 0 ? Vec2{std::sin(-spearAngle), -std::cos(-spearAngle)} * -1.0f : Vec2{1, 0};
    // At rest the shaft stands on the ground at y 0 beside the hand. In the attack frames its tail
    // lies level with the hand, 1.35 units behind it in the wind-up and 0.45 in the thrust.
    const Vec2 tail =
        frame == 0 ? Vec2{hand.x + 0.05f, 0.0f} : Vec2{hand.x + spearBack - 0.6f, hand.y};
    const Vec2 tip = frame == 0 ? Vec2{hand.x + 0.1f, -1.55f} : Vec2{1.15f, spearY};
    (void)dir;
    c.Stroke(Polyline({tail, tip}), 0.06f, FromHex(0x6D4C41));
    // The unit vector along the shaft and its perpendicular let the head follow any spear angle.
    // At rest the shaft vector is (0.05, -1.55), so u is about (0.03, -1.0) and the point reaches
    // y -1.77. The tip and tail must differ, or the length is zero and the division fails.
    const Vec2 u = (tip - tail) * (1.0f / (tip - tail).Length());
    const Vec2 nrm{-u.y, u.x};
    c.Fill(Path().PolygonPath(
               {tip + u * 0.22f, tip + nrm * 0.07f, tip - u * 0.05f, tip - nrm * 0.07f}),
           Paint::Linear(tip - nrm * 0.07f, tip + nrm * 0.07f, kSteel, kSteelDark));
    c.Fill(Path().Circle(tip - u * 0.07f, 0.04f), FromHex(0xC62828));
    // Drawn after the spear so that body and hand cover the shaft; the helmet and eyes follow
    // because they must cover the figure's own head.
    DrawFigure(c, p, s);
    // Helmet with a bronze crest and cartoon eyes: a soldier, never the ninja.
    c.Fill(Path().Ellipse(j.head + Vec2{0, -0.05f}, 0.22f, 0.16f),
           Paint::Linear(j.head + Vec2{0, -0.2f}, j.head, FromHex(0xC9A227), FromHex(0x7A5C12)));
    c.Fill(Path().RoundRect(j.head.x - 0.27f, j.head.y - 0.02f, 0.54f, 0.06f, 0.03f),
           FromHex(0x7A5C12));
    DrawCartoonEyes(c, j.head + Vec2{0.07f, 0.08f}, 0.09f, {1, 0}, frame == 0 ? 0.3f : 0.9f);
    return Done(d);
}

// --- Door ---

Sprite Door(bool cracked) {
    // The pivot is at the foot of the door, which rises 4.1 units above it.
    SpriteDraft d(88, 280, 44, 274);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.5f, -4.1f, 1.0f, 4.1f, 0.08f),
           Paint::Linear({-0.5f, 0}, {0.5f, 0}, {{0, kWoodDark}, {0.4f, kWood}, {1, kWoodDark}}));
    for (float x : {-0.25f, 0.0f, 0.25f})
        c.Stroke(Polyline({{x, -4.05f}, {x, -0.05f}}), 0.025f, Shade(kWood, 0.55f));
    for (float y : {-3.5f, -2.0f, -0.55f}) {
        c.Fill(Path().Rect(-0.52f, y - 0.1f, 1.04f, 0.2f),
               Paint::Linear({0, y - 0.1f}, {0, y + 0.1f}, kIron, kIronDark));
        for (float x : {-0.38f, 0.0f, 0.38f}) c.Fill(Path().Circle({x, y}, 0.045f), kSteel);
    }
    // Damage is painted over the complete door, so the cracks run across the iron bands too, and
    // switching sprites leaves the door in place.
    if (cracked) {
        c.Stroke(
            Polyline(
                {{-0.1f, -3.3f}, {0.08f, -2.8f}, {-0.05f, -2.3f}, {0.12f, -1.6f}, {0.0f, -1.0f}}),
            0.06f, FromHex(0x1A0F0A));
        // Both side cracks start at corners of the main crack, and the chip below touches the end
        // of the second one. Moving a corner means moving these points as well.
        c.Stroke(Polyline({{0.08f, -2.8f}, {0.35f, -2.6f}}), 0.04f, FromHex(0x1A0F0A));
        c.Stroke(Polyline({{0.12f, -1.6f}, {-0.3f, -1.35f}}), 0.04f, FromHex(0x1A0F0A));
        c.Fill(Path().PolygonPath({{-0.5f, -1.2f}, {-0.3f, -1.35f}, {-0.5f, -1.5f}}),
               Color{0, 0, 0, 0.6f});
    }
    return Done(d);
}

Sprite Plank() {
    // The pivot is in the middle of the image, as with the crate, instead of at the foot as with
    // the door.
    SpriteDraft d(56, 28, 28, 14);
    Canvas& c = d.canvas();
    c.Fill(Path().PolygonPath(
               {{-0.38f, -0.1f}, {0.3f, -0.14f}, {0.4f, -0.02f}, {0.32f, 0.1f}, {-0.36f, 0.12f}}),
           Paint::Linear({0, -0.14f}, {0, 0.12f}, kWood, kWoodDark));
    return Done(d, 1.5f);
}

Sprite Crate() {
    SpriteDraft d(72, 72, 36, 36);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.5f, -0.5f, 1.0f, 1.0f, 0.05f),
           Paint::Linear({0, -0.5f}, {0, 0.5f}, FromHex(0xC49A6C), FromHex(0x7B5B3A)));
    c.Stroke(Path().RoundRect(-0.42f, -0.42f, 0.84f, 0.84f, 0.03f), 0.06f, FromHex(0x5D4037));
    // The brace ends at 0.4 in both directions, inside the 0.06 wide frame centred on 0.42, so its
    // ends merge with the corners.
    c.Stroke(Polyline({{-0.4f, 0.4f}, {0.4f, -0.4f}}), 0.08f, FromHex(0x5D4037));
    return Done(d);
}

}  // namespace

void AddMechanicalTrapSprites(SpriteCatalogue& out) {
    out["trap_spike_base"] = [] { return SpikeBase(false); };
    out["trap_spike_base_warn"] = [] { return SpikeBase(true); };
    out["trap_spikes"] = Spikes;
    out["trap_log"] = Log;
    out["trap_log_rope"] = LogRope;
    out["trap_shadow"] = Shadow;
    out["trap_saw"] = Saw;
    out["trap_saw_slot"] = SawSlot;
    out["trap_beartrap_open"] = [] { return BearTrap(0); };
    out["trap_beartrap_shut"] = [] { return BearTrap(1); };
    out["trap_beartrap_broken"] = [] { return BearTrap(2); };
    out["trap_cage_plate"] = [] { return CagePlate(false); };
    out["trap_cage_plate_down"] = [] { return CagePlate(true); };
    out["trap_cage_rope"] = CageRope;
    out["trap_cage"] = Cage;
    for (int i = 0; i < 3; ++i) out["trap_guard_" + std::to_string(i)] = [i] { return Guard(i); };
    // The sinking ground sprites are registered from here, which is why AddTrapSprites does not
    // name them.
    AddSinkingGroundSprites(out);
    out["trap_door"] = [] { return Door(false); };
    out["trap_door_cracked"] = [] { return Door(true); };
    out["trap_door_plank"] = Plank;
    out["trap_crate"] = Crate;
}

// Registers all four families with three calls, the sinking ground coming in through the
// mechanical one. A new family needs its call here or inside one of these functions, or its names
// will be absent from the catalogue.
void AddTrapSprites(SpriteCatalogue& out) {
    AddMechanicalTrapSprites(out);
    AddElementTrapSprites(out);
    AddSwitchSprites(out);
}

}  // namespace kv::art
