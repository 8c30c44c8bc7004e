// Ninja frames. Every frame shares one canvas (192 x 144 px, 64 px/unit) and
// one pivot (the feet, 96 px across and 136 px down) so animations never jitter.
#include <cmath>
#include <string>

#include "engine/art/noise.h"
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/ninja_figure.h"
#include "engine/art/sprites/props.h"

namespace kv::art {

namespace {

constexpr int kW = 192, kH = 144;
constexpr float kPivotX = 96, kPivotY = 136;
constexpr float kTwoPi = 2 * Mathf::PI;
const Color kOutline = {0.03f, 0.03f, 0.05f, 1};
const Color kRim = {0.62f, 0.72f, 0.95f, 1};

// The shared ending for sprites with the sticker outline. Effects that should not be outlined are
// composited after this call; a smaller rim value suits the darker or tinted death frames.
Sprite Finish(SpriteDraft& d, float rim = 0.7f) {
    return d.FinishSticker(kOutline, 2.6f, kRim, rim);
}

Sprite Figure(const FigurePose& pose, const FigureStyle& style = {}) {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    DrawFigure(d.canvas(), pose, style);
    return Finish(d);
}

// Four frames a quarter turn apart give b = 0, 1, 0, -1. Frames 0 and 2 therefore share their
// limbs and differ in the scarf phase alone. Throw builds on frame 0, so a change to the resting
// values here also moves the throw.
FigurePose IdlePose(int i) {
    float ph = kTwoPi * i / 4;
    FigurePose p;
    // Feet stay planted, so breathing shows as the knees giving a little,
    // the chest rising and the guard hand drifting.
    const float b = std::sin(ph);
    p.lean = 0.05f + 0.02f * b;
    p.headTilt = -0.03f * b;
    // Thigh and shin turn by equal and opposite amounts, so the knee gives while the foot barely
    // slides. At b = 1 the front thigh carries the foot about 0.018 forward and the shin takes
    // about 0.018 back.
    p.frontThigh = 0.22f + 0.07f * b, p.frontShin = -0.06f - 0.07f * b;
    p.backThigh = -0.12f + 0.07f * b, p.backShin = -0.12f - 0.07f * b;
    p.frontUpperArm = 0.15f + 0.06f * b, p.frontForearm = 1.2f + 0.08f * b;
    p.backUpperArm = -0.15f - 0.04f * b, p.backForearm = 0.6f;
    p.scarfLift = -0.75f + 0.12f * std::sin(ph);
    p.scarfPhase = ph;
    p.scarfLength = 0.8f;
    p.scarfWave = 0.05f;
    // Scaling is about the feet, so the soles stay on the ground while the body grows by 1.2
    // percent.
    p.squashY = 1.0f + 0.012f * b;
    return p;
}

// One full stride over 8 frames. The back leg runs the same cycle half a turn later, and each arm
// swings against the leg on its own side.
FigurePose RunPose(int i) {
    float ph = kTwoPi * i / 8;
    FigurePose p;
    auto leg = [](float a, float& thigh, float& shin) {
        // The cosine is positive while the thigh moves forward. At a = 0 the thigh is vertical and
        // the bend is 1.25, folding the shin up behind; at a = pi the thigh is vertical again but
        // the bend is just 0.25, for the leg carrying the weight.
        thigh = 0.75f * std::sin(a);
        // The leg swinging forward folds its knee; the planted leg is straighter.
        float bend = 0.25f + 1.0f * std::max(0.0f, std::cos(a));
        shin = thigh - bend;
    };
    leg(ph, p.frontThigh, p.frontShin);
    leg(ph + Mathf::PI, p.backThigh, p.backShin);
    p.frontUpperArm = -0.85f * std::sin(ph), p.frontForearm = p.frontUpperArm + 1.4f;
    p.backUpperArm = 0.85f * std::sin(ph), p.backForearm = p.backUpperArm + 1.4f;
    p.lean = 0.28f;
    p.hip = {0.0f, -0.49f - 0.035f * std::fabs(std::cos(ph))};
    p.scarfLift = 0.12f + 0.05f * std::sin(ph * 2);
    // The phase covers two whole ripples per stride, so the scarf meets itself when the last frame
    // wraps to the first. A factor that is not a whole number would make the loop jump.
    p.scarfPhase = -ph * 2;
    p.scarfLength = 0.95f;
    p.scarfWave = 0.07f;
    return p;
}

// Shared by the jump frame and DoubleJump, which overrides the hip height and scarf. The front
// thigh at 1.55 is almost level, as pi / 2 is 1.57.
FigurePose TuckPose() {
    FigurePose p;
    p.hip = {0.0f, -0.66f};
    p.lean = 0.15f;
    p.frontThigh = 1.55f, p.frontShin = -0.25f, p.backThigh = 1.2f, p.backShin = -0.55f;
    p.frontUpperArm = 0.9f, p.frontForearm = 1.9f, p.backUpperArm = 0.5f, p.backForearm = 1.6f;
    p.scarfLift = -0.55f;
    p.scarfLength = 0.9f;
    return p;
}

FigurePose FallPose() {
    // Arms flung up and out (a chibi head leaves no room for hands above it),
    // scarf streaming upward behind.
    FigurePose p;
    p.hip = {0.0f, -0.52f};
    p.lean = -0.08f;
    p.frontThigh = 0.40f, p.frontShin = 0.05f, p.backThigh = -0.30f, p.backShin = -0.55f;
    // The arms pass level at about 1.57 in either direction, so these forearm angles point up and
    // outward, one forward and one back.
    p.frontUpperArm = 1.55f, p.frontForearm = 2.2f, p.backUpperArm = -1.8f, p.backForearm = -2.45f;
    p.scarfLift = 0.85f;
    p.scarfPhase = 1.0f;
    p.scarfLength = 0.9f;
    return p;
}

void Puff(Canvas& c, Vec2 at, float size, float opacity) {
    const Vec2 blobs[] = {
        {-0.22f, 0.02f}, {0.0f, -0.05f}, {0.22f, 0.02f}, {-0.1f, 0.07f}, {0.12f, 0.07f}};
    const float radii[] = {0.13f, 0.17f, 0.13f, 0.11f, 0.11f};
    Path p;
    // The circles go into one path and are filled once, so a translucent puff shows no darker
    // patches where they overlap. The count of 5 must match both arrays.
    for (int i = 0; i < 5; ++i) p.Circle(at + blobs[i] * size, radii[i] * size);
    c.Fill(p, Paint::Linear(at + Vec2{0, -0.2f * size}, at + Vec2{0, 0.2f * size},
                            Color{1, 1, 1, opacity}, Color{0.80f, 0.86f, 0.93f, opacity}));
}

Sprite DoubleJump(int i) {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    FigurePose p = TuckPose();
    // No plant shift applies while spin is non-zero, so in those frames hip.y sets the height of
    // the body and of the point it turns about.
    p.hip.y = -0.62f;
    // Six steps of 60 degrees; frame 5 stops at 300 so that the step back to frame 0 completes the
    // turn.
    p.spin = kTwoPi * i / 6;
    p.scarfLift = -0.3f + p.spin;  // the scarf trails the spin
    p.scarfLength = 0.7f;
    DrawFigure(d.canvas(), p);
    Sprite s = Finish(d);
    if (i <= 1) {
        // The cloud the second jump kicks off from, outside the outline pass.
        Image cloud(kW, kH);
        Canvas cc(cloud);
        // A bare canvas works in pixels. This gives it the same feet origin and unit scale as the
        // draft, so the layer lines up with the figure.
        cc.SetTransform(Affine::Translate(kPivotX, kPivotY) * Affine::Scale(kWorldPpu));
        Puff(cc, {0.0f, -0.08f}, i == 0 ? 1.0f : 1.25f, i == 0 ? 0.95f : 0.55f);
        Outline(cloud, Color{0.55f, 0.62f, 0.75f, i == 0 ? 0.8f : 0.4f}, 1.5f);
        // DestinationOver paints beneath what is already there, which puts the cloud behind the
        // finished figure.
        s.image.Draw(cloud, 0, 0, 1.0f, Blend::DestinationOver);
    }
    return s;
}

Sprite WallGrip() {
    // Clinging to a wall on the +x side: both hands reach forward onto it
    // below the face, knees tucked with the soles against it, scarf hanging.
    FigurePose p;
    p.hip = {-0.08f, -0.58f};
    p.lean = -0.08f;
    p.headTilt = -0.12f;
    p.frontThigh = 1.25f, p.frontShin = 0.45f, p.backThigh = 0.85f, p.backShin = 0.1f;
    p.frontUpperArm = 1.45f, p.frontForearm = 1.65f, p.backUpperArm = 1.15f, p.backForearm = 1.5f;
    // A lift of -1.4 hangs the tails almost straight down, and the small wave keeps them nearly
    // still.
    p.scarfLift = -1.4f;
    p.scarfWave = 0.03f;
    p.scarfLength = 0.85f;
    return Figure(p);
}

// Used by both Dash and DashGhost, so the after-image matches the dash frame. The head tilt of
// -0.55 takes back part of the lean of 1.0, leaving the face turned by 0.45.
FigurePose DashPose() {
    FigurePose p;
    p.hip = {-0.05f, -0.50f};
    p.lean = 1.0f;
    p.headTilt = -0.55f;
    p.frontThigh = -0.55f, p.frontShin = -1.15f, p.backThigh = -1.05f, p.backShin = -1.55f;
    p.frontUpperArm = 1.75f, p.frontForearm = 1.8f, p.backUpperArm = -1.3f, p.backForearm = -1.5f;
    p.scarfLift = 0.02f;
    p.scarfLength = 1.25f;
    p.scarfWave = 0.045f;
    p.squashX = 1.12f, p.squashY = 0.92f;
    return p;
}

Sprite Dash() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    Canvas& c = d.canvas();
    // Speed streaks behind the body.
    for (int k = 0; k < 4; ++k) {
        float y = -0.95f + 0.22f * k;
        // The remainders stagger the ends so the streaks do not line up. The farthest start,
        // -1.45, stays just inside the canvas edge at -1.5.
        float x0 = -1.45f + 0.12f * (k % 2), x1 = -0.55f + 0.1f * (k % 3);
        c.Stroke(Polyline({{x0, y}, {x1, y}}), 0.05f - 0.006f * k,
                 Paint::Linear({x0, y}, {x1, y}, Color{1, 1, 1, 0}, Color{1, 1, 1, 0.85f}));
    }
    // The streaks are drawn through the draft to use its transform, then copied out and cleared.
    // The copy has to come before Clear, and it keeps the streaks out of the outline added by
    // Finish.
    Image streaks = d.image();
    d.image().Clear();
    DrawFigure(c, DashPose());
    Sprite s = Finish(d);
    s.image.Draw(streaks, 0, 0, 1.0f, Blend::DestinationOver);
    return s;
}

// The after-image the dash leaves: the dash pose as a flat, pale silhouette
// with a soft edge; the ghost objects tint and fade their copies.
Sprite DashGhost() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    DrawFigure(d.canvas(), DashPose());
    // Taken from the raw figure before any finishing, so neither outline nor rim light enters the
    // silhouette.
    Image ghost = Silhouette(d.image(), Color{0.82f, 0.93f, 1.0f, 0.85f});
    Blur(ghost, 1.5f);
    // Finish builds the Sprite around the draft, then its picture is swapped for the blurred one.
    // Moving ghost avoids a copy and leaves it not to be used again.
    Sprite s = d.Finish();
    s.image = std::move(ghost);
    return s;
}

Sprite Throw(int i) {
    // Starts from the resting stance; each case overrides some fields and the others keep their
    // idle values, such as the front shin of -0.06 in the wind-up.
    FigurePose p = IdlePose(0);
    p.scarfLift = -0.3f;
    switch (i) {
        case 0:  // wind-up: throwing hand drawn back past the hip
            p.lean = -0.14f;
            p.frontUpperArm = -0.95f, p.frontForearm = -1.75f;
            p.backUpperArm = 1.3f, p.backForearm = 1.6f;
            p.frontThigh = 0.35f, p.backThigh = -0.3f;
            break;
        case 1:  // snap: arm straight out
            p.lean = 0.25f;
            // Both angles are just past pi / 2, so the arm is nearly straight and points a little
            // above level.
            p.frontUpperArm = 1.65f, p.frontForearm = 1.62f;
            p.backUpperArm = -0.9f, p.backForearm = -0.6f;
            p.frontThigh = 0.45f, p.frontShin = 0.1f, p.backThigh = -0.4f;
            p.scarfLift = 0.1f;
            break;
        default:  // follow-through
            p.lean = 0.35f;
            p.frontUpperArm = 1.05f, p.frontForearm = 0.6f;
            p.backUpperArm = -0.6f, p.backForearm = -0.2f;
            p.frontThigh = 0.5f, p.frontShin = 0.15f, p.backThigh = -0.35f;
            p.scarfLift = 0.0f;
            break;
    }
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    DrawFigure(d.canvas(), p);
    if (i == 0) {
        // The star about to fly, held in the drawn-back hand.
        Vec2 hand = SolveFigure(p).handF;
        Path star;
        star.Star(hand + Vec2{-0.05f, 0.02f}, 4, 0.13f, 0.04f, 0.3f);
        d.canvas().Fill(star, Paint::Linear(hand - Vec2{0.1f, 0.1f}, hand + Vec2{0.1f, 0.1f},
                                            FromHex(0xECEFF1), FromHex(0x546E7A)));
    }
    return Finish(d);
}

Sprite Check(int i) {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    FigurePose p;
    p.hip = {-0.02f, -0.24f};
    p.frontThigh = 1.5f, p.frontShin = -1.45f, p.backThigh = 1.25f, p.backShin = -1.6f;
    p.frontUpperArm = 0.35f, p.frontForearm = 1.75f, p.backUpperArm = 0.15f, p.backForearm = 1.9f;
    p.eyesClosed = true;
    p.scarfLift = -1.1f + 0.1f * i;
    p.scarfWave = 0.04f;
    p.scarfPhase = i * 0.8f;
    p.scarfLength = 0.6f;
    DrawFigure(d.canvas(), p);
    Sprite s = Finish(d);
    // A growing golden aura behind, and rising motes in front.
    Image aura(kW, kH);
    Canvas ac(aura);
    ac.SetTransform(Affine::Translate(kPivotX, kPivotY) * Affine::Scale(kWorldPpu));
    // The radius grows through 0.45, 0.61, 0.77 and 0.93 over the four frames, and the gradient
    // reaches zero opacity at that radius, so the halo has no hard edge.
    float r = 0.45f + 0.16f * i;
    Vec2 centre = FigureCentre(p) + Vec2{0, -0.2f};
    Path halo;
    halo.Circle(centre, r);
    ac.Fill(halo, Paint::Radial(centre, r,
                                {{0, Color{1.0f, 0.95f, 0.6f, 0.9f}},
                                 {0.5f, Color{1.0f, 0.8f, 0.3f, 0.45f}},
                                 {1, Color{1.0f, 0.7f, 0.2f, 0}}}));
    s.image.Draw(aura, 0, 0, 1.0f, Blend::DestinationOver);
    Image motes(kW, kH);
    Canvas mc(motes);
    mc.SetTransform(ac.transform());
    // A constant seed makes each frame come out the same whenever it is drawn.
    Rng rng(77);
    for (int k = 0; k < 3 + 2 * i; ++k) {
        // Values in braces are evaluated left to right, so x is drawn before y on any compiler.
        // The count rises 3, 5, 7, 9 and the upper height limit goes from 0.5 to 1.25, so later
        // frames hold more motes over a taller space.
        Vec2 m{rng.Range(-0.6f, 0.6f), -rng.Range(0.1f, 0.5f + 0.25f * i)};
        Path star;
        star.Star(m, 4, 0.07f, 0.02f);
        mc.Fill(star, Color{1.0f, 0.95f, 0.7f, 0.95f});
    }
    s.image.Draw(motes, 0, 0, 1.0f, Blend::Additive);
    return s;
}

// Derives the dark, light and wrap tones from one suit colour. Scarf and slit keep their defaults,
// so a caller wanting another scarf sets it afterwards, as DiePoison and DieBurn do.
FigureStyle Tinted(Color suit, Color eye) {
    FigureStyle st;
    st.suit = suit;
    st.suitDark = Shade(suit, 0.55f);
    st.suitLight = Shade(suit, 1.35f);
    st.wraps = Shade(suit, 1.15f);
    st.eye = eye;
    return st;
}

Sprite DiePoison() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    FigurePose p;
    p.hip = {-0.05f, -0.34f};
    p.lean = 0.75f;
    p.headTilt = 0.45f;
    p.frontThigh = 1.3f, p.frontShin = -0.9f, p.backThigh = 0.9f, p.backShin = -1.3f;
    p.frontUpperArm = 0.6f, p.frontForearm = 0.2f, p.backUpperArm = 0.3f, p.backForearm = 0.0f;
    p.eyesClosed = true;
    p.scarfLift = -1.2f;
    FigureStyle st = Tinted(FromHex(0x3F7D2A), FromHex(0xDDFFB0));
    st.scarf = FromHex(0x8BC34A);
    st.scarfDark = FromHex(0x4E7A1E);
    DrawFigure(d.canvas(), p, st);
    Sprite s = Finish(d, 0.3f);
    Image bubbles(kW, kH);
    Canvas bc(bubbles);
    bc.SetTransform(Affine::Translate(kPivotX, kPivotY) * Affine::Scale(kWorldPpu));
    Rng rng(5);
    for (int k = 0; k < 7; ++k) {
        // Position and then radius come from one random sequence; adding or reordering a draw
        // changes the bubbles that follow.
        Vec2 at{rng.Range(-0.4f, 0.6f), -rng.Range(0.7f, 1.5f)};
        float r = rng.Range(0.04f, 0.09f);
        Path b;
        b.Circle(at, r);
        bc.Fill(b, Color{0.55f, 0.95f, 0.35f, 0.75f});
        Path shine;
        // The highlight's far edge lies about 0.35 * 1.41 + 0.3 = 0.79 of r from the centre, so it
        // stays inside the bubble.
        shine.Circle(at + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.3f);
        bc.Fill(shine, Color{1, 1, 1, 0.9f});
    }
    // The bubbles get a thin green outline on their own layer before they are laid over the
    // figure.
    Outline(bubbles, FromHex(0x1B4010), 1.2f);
    s.image.Draw(bubbles, 0, 0);
    return s;
}

Sprite DieImpaled() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    FigurePose p;
    p.hip = {-0.05f, -0.50f};
    p.lean = -0.45f;
    p.headTilt = -0.35f;
    p.frontThigh = 0.5f, p.frontShin = 0.3f, p.backThigh = -0.2f, p.backShin = -0.3f;
    p.frontUpperArm = 2.3f, p.frontForearm = 2.0f, p.backUpperArm = -2.0f, p.backForearm = -1.6f;
    p.eyesClosed = true;
    p.scarfLift = 0.6f;
    DrawFigure(d.canvas(), p, Tinted(FromHex(0x7A1F1F), FromHex(0xFFD0D0)));
    Sprite s = Finish(d, 0.3f);
    // Red impact burst.
    Image burst(kW, kH);
    Canvas bc(burst);
    bc.SetTransform(Affine::Translate(kPivotX, kPivotY) * Affine::Scale(kWorldPpu));
    Path star;
    star.Star({0.05f, -0.72f}, 8, 0.62f, 0.26f, 0.2f);
    // The gradient ends at 0.62, the same size as the star, so the points fade out.
    bc.Fill(star, Paint::Radial({0.05f, -0.72f}, 0.62f,
                                {{0, Color{1, 0.9f, 0.5f, 0.9f}},
                                 {0.5f, Color{1, 0.3f, 0.1f, 0.7f}},
                                 {1, Color{0.8f, 0.05f, 0.05f, 0.0f}}}));
    s.image.Draw(burst, 0, 0, 1.0f, Blend::DestinationOver);
    return s;
}

Sprite DieBurn(int i) {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    // Takes run frames 0, 2, 4 and 6, so four burning frames cover one whole stride. The lines
    // below replace the lean, arms and scarf length.
    FigurePose p = RunPose(i * 2);
    p.lean = 0.15f;
    p.frontUpperArm = 2.6f + 0.3f * std::sin(i * 1.7f), p.frontForearm = 2.9f;
    p.backUpperArm = 2.4f - 0.3f * std::sin(i * 1.7f), p.backForearm = 2.8f;
    p.scarfLength = 0.5f;
    FigureStyle st = Tinted(FromHex(0x2A1C14), FromHex(0xFFF2C0));
    st.scarf = FromHex(0x5A2A1A);
    st.scarfDark = FromHex(0x3A1A10);
    DrawFigure(d.canvas(), p, st);
    Sprite s = Finish(d, 0.0f);
    // Flames licking up from the shoulders and head; each frame flickers.
    Image fire(kW, kH);
    Canvas fc(fire);
    fc.SetTransform(Affine::Translate(kPivotX, kPivotY) * Affine::Scale(kWorldPpu));
    // The seed changes with the frame, so the flames differ from one to the next and appear to
    // flicker, yet each frame is repeatable.
    Rng rng(100 + i);
    for (int k = 0; k < 6; ++k) {
        float x = -0.35f + 0.14f * k + rng.Range(-0.04f, 0.04f);
        // Flame roots follow the outline of the head and shoulders: at x = 0 the root is -0.75 -
        // 0.45 = -1.20, and at x = 0.35 it falls to about -0.92.
        float base = -0.75f - 0.45f * std::exp(-x * x * 8);
        float h = rng.Range(0.35f, 0.7f);
        DrawFlame(fc, {x, base}, 0.22f, h, rng.Range(-0.25f, 0.1f));
    }
    // Applied to the fire layer before compositing, so the glow comes from the flames and not from
    // the body.
    Glow(fire, Color{1.0f, 0.55f, 0.1f, 1}, 5, 0.9f);
    s.image.Draw(fire, 0, 0);
    return s;
}

Sprite DieElectric(int i) {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    FigurePose p;
    p.hip = {0.0f, -0.52f};
    p.frontThigh = 0.45f, p.frontShin = 0.2f, p.backThigh = -0.45f, p.backShin = -0.25f;
    p.frontUpperArm = 2.1f, p.frontForearm = 2.4f, p.backUpperArm = -2.1f, p.backForearm = -2.4f;
    p.scarfLift = 0.9f;
    p.scarfWave = 0.12f;
    const bool bright = i == 0;
    Color body = bright ? Color{0.55f, 0.95f, 1.0f, 1} : Color{0.08f, 0.12f, 0.28f, 1};
    FigureStyle st;
    // Giving these fields one colour collapses the gradients, so the body reads as a near-flat
    // shape. Ink lines and the shaded back wraps still stand out.
    st.suit = st.suitDark = st.suitLight = st.wraps = st.scarf = st.scarfDark = st.slit = body;
    st.eye = body;
    DrawFigure(d.canvas(), p, st);
    // The two frames swap light and dark: bright body with dark bones, then dark body with bright
    // bones. Passing the same pose as DrawFigure keeps the bones in place, and in the bright frame
    // the sockets match the body and look like holes.
    DrawSkeleton(d.canvas(), p, bright ? FromHex(0x10203A) : FromHex(0xF4FBFF),
                 bright ? body : FromHex(0x0A0F1E));
    // Plain Finish skips the sticker outline, so the electric outline and glow below take its
    // place.
    Sprite s = d.Finish();
    Outline(s.image, bright ? FromHex(0xFFFFFF) : FromHex(0x58D8FF), 2.0f);
    Glow(s.image, FromHex(0x4FC3F7), 6, 1.0f);
    return s;
}

Sprite DieCrushed() {
    FigurePose p;
    p.hip = {0.0f, -0.5f};
    p.frontThigh = 1.2f, p.frontShin = 1.5f, p.backThigh = -1.2f, p.backShin = -1.5f;
    p.frontUpperArm = 1.9f, p.frontForearm = 2.2f, p.backUpperArm = -1.9f, p.backForearm = -2.2f;
    p.eyesClosed = true;
    p.scarfLift = -0.1f;
    // Planting happens before the squash, so the soles stay at y = 0 while the body flattens to a
    // third of its height and spreads sideways.
    p.squashX = 1.45f, p.squashY = 0.33f;
    return Figure(p);
}

// Draws one ragdoll piece with its pivot in the middle of a small canvas. For limbs the pose is
// ignored and the default style is used.
Sprite Part(int w, int h, Vec2 centre, const FigurePose& pose, bool limb, bool leg) {
    SpriteDraft d(w, h, w / 2.0f, h / 2.0f);
    Canvas& c = d.canvas();
    // Moves centre, given in sprite units, onto the pivot so the piece turns about it.
    c.Translate(-centre.x, -centre.y);
    if (limb) {
        FigureStyle st;
        if (leg)
            DrawFigureLimb(c, {0, -0.26f}, {0.02f, 0.0f}, {0, 0.26f}, true, st);
        else
            DrawFigureLimb(c, {0, -0.2f}, {0.01f, 0.0f}, {0, 0.2f}, false, st);
    } else {
        DrawFigure(c, pose);
    }
    return Finish(d);
}

Sprite RagdollHead() {
    FigurePose p;
    // hideScarf drops the neck tails, but the headband tails and neck wrap belong to the head and
    // remain.
    p.hideTorso = p.hideArms = p.hideLegs = p.hideScarf = true;
    p.eyesClosed = true;
    return Part(64, 64, {0.005f, -1.16f}, p, false, false);
}

Sprite RagdollBody() {
    FigurePose p;
    p.hideHead = p.hideArms = p.hideLegs = true;
    // Short, drooping tails fit the 64 px canvas: they reach about 0.1 + 0.45 * cos(0.8) = 0.41
    // behind the centre, where half the width is 0.5.
    p.scarfLength = 0.45f;
    p.scarfLift = -0.8f;
    return Part(64, 64, {0.0f, -0.70f}, p, false, false);
}

Sprite Disguise(int kind) {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    Canvas& c = d.canvas();
    // Props big enough to hide a crouching ninja.
    if (kind == 0) {
        // The origin is at the feet, so the larger stump grows upward and outward from the ground.
        c.Scale(1.3f);
        DrawTreeStump(c);
    } else if (kind == 1) {
        DrawScarecrow(c);
    } else {
        DrawPumpkin(c, {0, -0.50f}, 0.56f, true);
    }
    return Finish(d, 0.35f);
}

}  // namespace

// Registers a generator under each name; no sprite is drawn here. The lambdas capture i by value
// because they outlive the loop. The loop counts must match the divisors in the pose code, 4 for
// idle, 8 for run and 6 for the double jump, or the cycles no longer close.
void AddNinjaSprites(SpriteCatalogue& out) {
    for (int i = 0; i < 4; ++i)
        out["ninja_idle_" + std::to_string(i)] = [i] { return Figure(IdlePose(i)); };
    for (int i = 0; i < 8; ++i)
        out["ninja_run_" + std::to_string(i)] = [i] { return Figure(RunPose(i)); };
    out["ninja_jump"] = [] { return Figure(TuckPose()); };
    out["ninja_fall"] = [] { return Figure(FallPose()); };
    for (int i = 0; i < 6; ++i)
        out["ninja_doublejump_" + std::to_string(i)] = [i] { return DoubleJump(i); };
    out["ninja_wallgrip"] = WallGrip;
    out["ninja_dash"] = Dash;
    out["ninja_dash_ghost"] = DashGhost;
    for (int i = 0; i < 3; ++i) out["ninja_throw_" + std::to_string(i)] = [i] { return Throw(i); };
    for (int i = 0; i < 4; ++i) out["ninja_check_" + std::to_string(i)] = [i] { return Check(i); };
    out["bienhinh_goccay"] = [] { return Disguise(0); };
    out["bienhinh_bingo"] = [] { return Disguise(1); };
    out["bienhinh_bingo2"] = [] { return Disguise(2); };
    out["ninja_die_poison"] = DiePoison;
    out["ninja_die_impaled"] = DieImpaled;
    for (int i = 0; i < 4; ++i)
        out["ninja_die_burn_" + std::to_string(i)] = [i] { return DieBurn(i); };
    for (int i = 0; i < 2; ++i)
        out["ninja_die_electric_" + std::to_string(i)] = [i] { return DieElectric(i); };
    out["ninja_die_crushed"] = DieCrushed;
    out["ninja_part_head"] = RagdollHead;
    out["ninja_part_body"] = RagdollBody;
    // The empty pose is a placeholder, since Part does not read it when limb is true.
    out["ninja_part_arm"] = [] { return Part(32, 48, {0, 0}, {}, true, false); };
    out["ninja_part_leg"] = [] { return Part(32, 56, {0, 0}, {}, true, true); };
}

}  // namespace kv::art
