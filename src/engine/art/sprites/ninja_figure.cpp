/*
 * Turns a pose of angles and offsets into joint positions and paints a layered cartoon ninja from
 * them. Solve places the joints, PlantShift finds the vertical move that sets the lowest sole on y
 * = 0, and the drawing functions put squash, spin and that shift on the canvas before painting.
 * DrawFigure, DrawSkeleton and SolveFigure repeat the same transform order, so body, bones and
 * props land on the same spots; a change to one must be made in the others. The limb and eye
 * painters take plain points and colours, so they also work without a pose.
 */
#include "engine/art/sprites/ninja_figure.h"

#include <cmath>

#include "engine/art/sprites/draft.h"

namespace kv::art {

namespace {

constexpr float kThigh = 0.26f, kShin = 0.26f, kUpperArm = 0.21f, kForearm = 0.20f;
constexpr float kTorso = 0.40f, kHeadR = 0.34f;

using Joints = FigureJoints;

// With y down, a positive angle turns +x toward +y. Rot({0, -1}, a) gives (sin a, -cos a), so a
// positive lean tips the torso toward +x, which is forward.
Vec2 Rot(Vec2 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Works outward from the hip: torso axis, neck, head, then each limb from its root. Limb angles
// are absolute: a forearm is not measured from its upper arm, and lean moves the limb roots
// without turning the limbs. The result is in pose space, before planting, spin and squash.
Joints Solve(const FigurePose& p) {
    Joints j;
    j.hip = p.hip;
    j.up = Rot({0, -1}, p.lean);
    j.neck = j.hip + j.up * kTorso;
    j.head = j.neck + Rot({0.02f, -1}, p.lean + p.headTilt) * 0.27f;
    Vec2 side = Rot({1, 0}, p.lean);
    j.shoulderF = j.neck - j.up * 0.07f + side * 0.06f;
    j.shoulderB = j.neck - j.up * 0.07f - side * 0.07f;
    // DrawFigure repeats the offsets 0.05 and 0.06 when it draws the legs. Both places must agree,
    // or a thigh starts from a different point than its knee was measured from.
    Vec2 hipF = j.hip + side * 0.05f, hipB = j.hip - side * 0.06f;
    j.kneeF = hipF + FromDown(p.frontThigh) * kThigh;
    j.footF = j.kneeF + FromDown(p.frontShin) * kShin;
    j.kneeB = hipB + FromDown(p.backThigh) * kThigh;
    j.footB = j.kneeB + FromDown(p.backShin) * kShin;
    j.elbowF = j.shoulderF + FromDown(p.frontUpperArm) * kUpperArm;
    j.handF = j.elbowF + FromDown(p.frontForearm) * kForearm;
    j.elbowB = j.shoulderB + FromDown(p.backUpperArm) * kUpperArm;
    j.handB = j.elbowB + FromDown(p.backForearm) * kForearm;
    return j;
}

// Parts carry their own thin dark line so overlapping limbs stay readable.
constexpr float kLine = 0.045f;
const Color kInk = {0.03f, 0.03f, 0.05f, 1};

// Ink goes down first and colour over it, so the dark line survives just at the outer edge. The
// stroke gains kLine in width and the shoe kLine / 2 in radius, which both leave a 0.0225 rim.
void DrawLeg(Canvas& c, Vec2 hip, Vec2 knee, Vec2 foot, Color body, Color wrap, float shinDir) {
    Vec2 d0 = (foot - knee).Normalized();
    Vec2 f0{d0.y, -d0.x};
    // Of the shin's two normals this keeps the one facing +x. A foot kicked up above its knee has
    // d0.y < 0 and needs the flip, or its toe would point backward.
    if (f0.x < 0) f0 = -f0;
    Path shoeInk;
    shoeInk.Capsule(foot - f0 * 0.03f, foot + f0 * 0.09f, 0.075f + kLine / 2);
    c.Fill(shoeInk, kInk);
    c.Stroke(Polyline({hip, knee, foot}), 0.19f + kLine, kInk);
    c.Stroke(Polyline({hip, knee, foot}), 0.19f, body);
    // Shin wraps and a tabi foot pointing forward along the shin's normal.
    Vec2 mid = knee + (foot - knee) * 0.55f;
    c.Stroke(Polyline({mid, foot}), 0.17f, wrap);
    Vec2 d = (foot - knee).Normalized();
    Vec2 fwd{d.y, -d.x};
    if (fwd.x < 0) fwd = -fwd;
    (void)shinDir;
    Path shoe;
    shoe.Capsule(foot - fwd * 0.03f, foot + fwd * 0.09f, 0.075f);
    c.Fill(shoe, wrap);
}

// Same ink-then-colour order as DrawLeg. The wrap begins halfway down the forearm, and the fist is
// painted last to cover its end.
void DrawArm(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, Color body, Color wrap) {
    Path fistInk;
    fistInk.Circle(hand, 0.078f + kLine / 2);
    c.Fill(fistInk, kInk);
    c.Stroke(Polyline({shoulder, elbow, hand}), 0.14f + kLine, kInk);
    c.Stroke(Polyline({shoulder, elbow, hand}), 0.14f, body);
    Vec2 mid = elbow + (hand - elbow) * 0.5f;
    c.Stroke(Polyline({mid, hand}), 0.135f, wrap);
    Path fist;
    fist.Circle(hand, 0.078f);
    c.Fill(fist, wrap);
}

// Samples 15 points on a straight line from the anchor, pushes them sideways by a sine wave and
// down by sag, then builds a ribbon around them. The phase is an argument rather than read from
// the pose, so tails sharing one pose can ripple out of step.
void DrawScarfTail(Canvas& c, const FigurePose& p, Vec2 anchor, float lengthScale, float phase,
                   const Paint& paint, float widthScale = 1.0f) {
    std::vector<Vec2> pts;
    const int n = 14;
    const float len = p.scarfLength * lengthScale;
    // Tails leave the neck backward (-x), lifted by scarfLift, rippling more
    // toward the free end.
    Vec2 dir{-std::cos(p.scarfLift), -std::sin(p.scarfLift)};
    Vec2 nrm{-dir.y, dir.x};
    for (int i = 0; i <= n; ++i) {
        float s = static_cast<float>(i) / n;
        // The factor s holds the wave at zero on the anchor, so the cloth stays attached. With
        // scarfWave 0.06 the tip swings up to 0.06 * 1.6 = 0.096 to either side.
        float wave = std::sin(phase + s * 5.5f) * p.scarfWave * s * 1.6f;
        // Gravity bends the tail downward a little at low lift.
        float sag = 0.12f * s * s * std::cos(p.scarfLift);
        // Sag acts in plain y, not along the normal: a level tail drops 0.12 at the tip, while one
        // hanging straight down gets none because the cosine is 0.
        pts.push_back(anchor + dir * (s * len) + nrm * wave + Vec2{0, sag});
    }
    Path ribbon = RibbonPath(pts, 0.15f * widthScale, 0.07f * widthScale);
    c.Stroke(ribbon, kLine, kInk);
    c.Fill(ribbon, paint);
    // A sheen along the upper side of the cloth gives it volume.
    std::vector<Vec2> sheen;
    // The slope reads pts[i - 1] and pts[i + 1], so i starts at 1. The last i is 11, which ends
    // the sheen at s = 0.79, short of the tip.
    for (int i = 1; i < n - 2; ++i) {
        float s = static_cast<float>(i) / n;
        Vec2 d = (pts[i + 1] - pts[i - 1]).Normalized();
        Vec2 side{-d.y, d.x};
        if (side.y > 0) side = -side;  // the side facing up
        sheen.push_back(pts[i] + side * (0.035f * widthScale * (1.0f - 0.5f * s)));
    }
    c.Stroke(Polyline(sheen), 0.022f * widthScale, Color{1, 0.75f, 0.7f, 1}, Blend::SourceOver,
             0.55f);
}

// Must keep the same toe rule as DrawLeg, since PlantShift uses it to find where the drawn sole
// ends.
Vec2 ShoeForward(Vec2 knee, Vec2 foot) {
    Vec2 d = (foot - knee).Normalized();
    Vec2 fwd{d.y, -d.x};
    return fwd.x < 0 ? -fwd : fwd;
}

// How far the figure must move down (negative: up) for the lowest sole,
// including its ink line, to touch y = 0.
float PlantShift(const FigurePose& p, const Joints& j) {
    // A spinning figure stays where the pose puts it; planting each frame would make the body bob
    // as the feet go round. It also keeps FigureCentre, which ignores the shift, valid as the
    // pivot.
    if (!p.planted || p.spin != 0) return 0;
    float lowest = -1e9f;
    for (auto [knee, foot] : {std::pair{j.kneeF, j.footF}, std::pair{j.kneeB, j.footB}}) {
        Vec2 fwd = ShoeForward(knee, foot);
        // The lowest point has the largest y, and either the toe or the heel can be it, depending
        // on the shin. For a vertical shin with the foot at y = 0.02, fwd.y is 0 and the sole lies
        // at 0.02 + 0.075 + 0.0225 = 0.1175.
        float bottom = std::max(foot.y + fwd.y * 0.09f, foot.y - fwd.y * 0.03f);
        lowest = std::max(lowest, bottom + 0.075f + kLine / 2);
    }
    // Hip height cancels out here: subtracting 0.1 from hip.y raises both soles by 0.1 and the
    // shift takes it back. In planted poses the leg angles, not hip.y, decide how high the body
    // sits.
    return -lowest;
}

}  // namespace

// The three points are used as given, with no solving, planting or squash, and the limb gets the
// front-side colours.
void DrawFigureLimb(Canvas& c, Vec2 a, Vec2 b, Vec2 e, bool leg, const FigureStyle& st) {
    if (leg)
        DrawLeg(c, a, b, e, st.suit, st.wraps, 0);
    else
        DrawArm(c, a, b, e, st.suit, st.wraps);
}

// Takes its scale, spin and plant shift from the pose exactly as DrawFigure does, so bones drawn
// over a figure with the same pose fall inside its body.
void DrawSkeleton(Canvas& c, const FigurePose& p, Color bone, Color socket) {
    CanvasState keep(c);
    c.Scale(p.squashX, p.squashY);
    if (p.spin != 0) c.RotateAbout(p.spin, FigureCentre(p));
    const Joints j = Solve(p);
    c.Translate(0, PlantShift(p, j));
    // The knobs have radius 0.8 * w against a bone half width of 0.5 * w, so neighbouring bones
    // meet in a bulging joint.
    auto boneLine = [&](Vec2 a, Vec2 b, float w) {
        c.Stroke(Polyline({a, b}), w, bone);
        Path knobs;
        knobs.Circle(a, w * 0.8f).Circle(b, w * 0.8f);
        c.Fill(knobs, bone);
    };
    boneLine(j.hip, j.neck, 0.05f);
    for (int i = 0; i < 4; ++i) {
        Vec2 at = j.hip + j.up * (0.16f + 0.065f * i);
        Vec2 side = Rot({1, 0}, p.lean) * 0.14f;
        c.Stroke(Polyline({at - side, at + side * 0.9f}), 0.035f, bone);
    }
    boneLine(j.hip - Vec2{0.05f, 0}, j.kneeB, 0.045f);
    boneLine(j.kneeB, j.footB, 0.04f);
    boneLine(j.hip + Vec2{0.05f, 0}, j.kneeF, 0.045f);
    boneLine(j.kneeF, j.footF, 0.04f);
    boneLine(j.shoulderB, j.elbowB, 0.04f);
    boneLine(j.elbowB, j.handB, 0.035f);
    boneLine(j.shoulderF, j.elbowF, 0.04f);
    boneLine(j.elbowF, j.handF, 0.035f);
    Path skull;
    skull.Ellipse(j.head + Vec2{0.02f, -0.02f}, 0.22f, 0.21f);
    skull.RoundRect(j.head.x - 0.04f, j.head.y + 0.10f, 0.2f, 0.12f, 0.04f);
    c.Fill(skull, bone);
    Path sockets;
    sockets.Ellipse(j.head + Vec2{0.02f, -0.01f}, 0.055f, 0.06f);
    sockets.Ellipse(j.head + Vec2{0.15f, -0.01f}, 0.045f, 0.055f);
    c.Fill(sockets, socket);
}

FigureJoints SolveFigure(const FigurePose& p) {
    Joints j = Solve(p);
    // Report where the joints land on the sprite: plant shift, then spin
    // and squash, as DrawFigure applies them.
    Affine t = Affine::Scale(p.squashX, p.squashY);
    if (p.spin != 0) {
        Vec2 c = FigureCentre(p);
        t = t * Affine::Translate(c.x, c.y) * Affine::Rotate(p.spin) *
            Affine::Translate(-c.x, -c.y);
    }
    // The rightmost factor acts first, so planting comes before spin and squash. A hand at y =
    // -0.60 after planting ends at -0.198 with squashY = 0.33, while a sole at 0 stays there.
    t = t * Affine::Translate(0, PlantShift(p, j));
    // Changes the 13 points in place. The torso axis is left out because it is a direction, which
    // a translation would corrupt.
    for (Vec2* v : {&j.hip, &j.neck, &j.head, &j.shoulderF, &j.shoulderB, &j.kneeF, &j.footF,
                    &j.kneeB, &j.footB, &j.elbowF, &j.handF, &j.elbowB, &j.handB})
        *v = t.Apply(*v);
    return j;
}

// Lies 0.40 * 0.45 = 0.18 up the torso axis from the hip. Plant shift and squash are not included.
Vec2 FigureCentre(const FigurePose& p) {
    return p.hip + Rot({0, -1}, p.lean) * (kTorso * 0.45f);
}

void DrawMaskEyes(Canvas& c, Vec2 ctr, float s, Color eye, Color slit, bool closed) {
    // Slit band across the face, thicker toward the front of the head.
    Path band;
    // The top edge dips toward the front: a frowning brow.
    band.MoveTo(ctr + Vec2{-0.30f, -0.09f} * s)
        .QuadTo(ctr + Vec2{0.02f, -0.15f} * s, ctr + Vec2{0.33f, -0.04f} * s)
        .QuadTo(ctr + Vec2{0.39f, 0.02f} * s, ctr + Vec2{0.32f, 0.08f} * s)
        .QuadTo(ctr + Vec2{0.02f, 0.12f} * s, ctr + Vec2{-0.30f, 0.05f} * s)
        .Close();
    c.Fill(band, slit);
    // Closed eyes are two short strokes on the band, and the early return keeps the open shapes
    // from being painted over them.
    if (closed) {
        c.Stroke(Polyline({ctr + Vec2{0.00f, 0.0f} * s, ctr + Vec2{0.11f, 0.02f} * s}), 0.025f * s,
                 eye);
        c.Stroke(Polyline({ctr + Vec2{0.17f, 0.02f} * s, ctr + Vec2{0.27f, 0.0f} * s}), 0.025f * s,
                 eye);
        return;
    }
    // Two determined almond eyes; the far eye is narrower (three-quarter view).
    auto almond = [&](Vec2 o, float w, float h, float tilt) {
        Path e;
        e.MoveTo(o + Vec2{-w, h * 0.3f})
            .QuadTo(o + Vec2{0, -h * 1.4f + tilt}, o + Vec2{w, -h * 0.2f + tilt})
            .QuadTo(o + Vec2{0, h * 1.1f}, o + Vec2{-w, h * 0.3f})
            .Close();
        c.Fill(e, eye);
    };
    almond(ctr + Vec2{0.06f, 0.0f} * s, 0.085f * s, 0.062f * s, 0.02f * s);
    almond(ctr + Vec2{0.245f, 0.0f} * s, 0.065f * s, 0.056f * s, 0.025f * s);
}

void DrawCartoonEyes(Canvas& c, Vec2 ctr, float s, Vec2 look, float anger, Color sclera,
                     Color pupil) {
    const Vec2 offsets[2] = {Vec2{-0.07f, 0} * s, Vec2{0.12f, 0} * s};
    const float widths[2] = {0.075f * s, 0.085f * s};
    for (int e = 0; e < 2; ++e) {
        Vec2 o = ctr + offsets[e];
        float rx = widths[e], ry = 0.1f * s;
        Path white;
        white.Ellipse(o, rx, ry);
        c.Stroke(white, kLine * s, kInk);
        c.Fill(white, sclera);
        // With look at 1 on one axis the pupil's edge reaches 0.45 + 0.5 = 0.95 of rx, or 0.45 +
        // 0.55 = 1.0 of ry, so it stays within the white. Nothing clamps look here; larger values
        // push it out.
        Vec2 pp = o + Vec2{look.x * rx * 0.45f, look.y * ry * 0.45f};
        c.Fill(Path().Ellipse(pp, rx * 0.5f, ry * 0.55f), pupil);
        c.Fill(Path().Circle(pp + Vec2{-rx * 0.18f, -ry * 0.25f}, rx * 0.16f),
               Color{1, 1, 1, 0.9f});
        // Brows slope down toward the middle of the face with anger.
        float inner = e == 0 ? 1.0f : -1.0f;
        // Point a is the outer brow end and b the one by the nose; inner mirrors them between the
        // two eyes. Anger moves b alone, from 1.35 * ry above the eye centre at 0 to 0.75 * ry at
        // 1.
        Vec2 a = o + Vec2{-rx * 1.1f * inner, -ry * 1.35f};
        Vec2 b = o + Vec2{rx * 1.0f * inner, -ry * (1.35f - 0.6f * anger)};
        c.Stroke(Polyline({a, b}), 0.035f * s, kInk);
    }
}

// Layers run from far to near: scarf, back arm, back leg, torso, front leg, head, front arm. Later
// parts hide the joint ends of earlier ones, so the order decides which limb looks nearer.
void DrawFigure(Canvas& c, const FigurePose& p, const FigureStyle& st) {
    CanvasState keep(c);
    // Squash about the feet, spin about the torso.
    c.Scale(p.squashX, p.squashY);
    if (p.spin != 0) c.RotateAbout(p.spin, FigureCentre(p));
    const Joints j = Solve(p);
    c.Translate(0, PlantShift(p, j));
    const Color back = st.suitDark;

    if (!p.hideScarf) {
        Vec2 anchor = j.neck + Rot({-0.10f, 0.04f}, p.lean);
        // The darker tail is shorter and 1.3 radians ahead, so the two tails separate instead of
        // moving as one.
        DrawScarfTail(c, p, anchor, 0.82f, p.scarfPhase + 1.3f, st.scarfDark);
        DrawScarfTail(c, p, anchor, 1.0f, p.scarfPhase,
                      Paint::Linear(anchor, anchor + Vec2{-p.scarfLength, 0}, st.scarf,
                                    Mix(st.scarf, st.scarfDark, 0.35f)));
    }
    if (!p.hideArms) DrawArm(c, j.shoulderB, j.elbowB, j.handB, back, Shade(st.wraps, 0.6f));
    if (!p.hideLegs) {
        DrawLeg(c, j.hip - Rot({0.06f, 0}, p.lean), j.kneeB, j.footB, back, Shade(st.wraps, 0.6f),
                p.backShin);
    }
    if (!p.hideTorso) {
        CanvasState t(c);
        // The torso is drawn upright and turned as a whole. The inner scope confines this
        // rotation, because the limb joints already carry the lean.
        c.RotateAbout(p.lean, j.hip);
        Path torso;
        Vec2 h = j.hip;
        // Slightly barrel-shaped chest narrowing to the waist.
        torso.MoveTo(h + Vec2{-0.20f, 0.04f})
            .CubicTo(h + Vec2{-0.25f, -0.15f}, h + Vec2{-0.27f, -0.36f}, h + Vec2{-0.16f, -0.44f})
            .LineTo(h + Vec2{0.15f, -0.44f})
            .CubicTo(h + Vec2{0.26f, -0.36f}, h + Vec2{0.24f, -0.15f}, h + Vec2{0.19f, 0.04f})
            .QuadTo(h + Vec2{0, 0.10f}, h + Vec2{-0.20f, 0.04f})
            .Close();
        c.Stroke(torso, kLine, kInk);
        c.Fill(torso, Paint::Linear(h + Vec2{0.2f, -0.45f}, h + Vec2{-0.15f, 0.05f}, st.suitLight,
                                    st.suitDark));
        // Cross-over collar line of the jacket.
        c.Stroke(
            Polyline({h + Vec2{-0.10f, -0.42f}, h + Vec2{0.06f, -0.18f}, h + Vec2{0.14f, -0.06f}}),
            0.025f, Shade(st.suitDark, 0.7f));
        // Sash at the waist with a knot at the back.
        Path sash;
        sash.RoundRect(h.x - 0.22f, h.y - 0.09f, 0.43f, 0.10f, 0.03f);
        c.Stroke(sash, kLine * 0.6f, kInk);
        c.Fill(sash,
               Paint::Linear(h + Vec2{0, -0.09f}, h + Vec2{0, 0.01f}, st.scarf, st.scarfDark));
        Path knot;
        knot.Ellipse(h + Vec2{-0.21f, -0.04f}, 0.05f, 0.045f);
        c.Fill(knot, st.scarfDark);
        c.Stroke(Polyline({h + Vec2{-0.22f, -0.02f}, h + Vec2{-0.30f, 0.08f}}), 0.04f,
                 st.scarfDark);
    }
    if (!p.hideLegs) {
        DrawLeg(c, j.hip + Rot({0.05f, 0}, p.lean), j.kneeF, j.footF, st.suit, st.wraps,
                p.frontShin);
    }
    if (!p.hideHead) {
        CanvasState hs(c);
        c.RotateAbout(p.lean + p.headTilt, j.head);
        Vec2 hc = j.head;
        // Headband tails flutter from a knot at the back of the head.
        {
            // A copy of the pose lets DrawScarfTail serve the headband with its own length, wave
            // and lift. A scarfLift of 0.15 becomes 0.15 * 0.6 + 0.35 = 0.44, measured against the
            // turned head. hideScarf has no effect on these tails; hideHead removes them.
            FigurePose tails = p;
            tails.scarfLength = 0.34f;
            tails.scarfWave = p.scarfWave * 0.8f;
            tails.scarfLift = p.scarfLift * 0.6f + 0.35f;
            Vec2 knot = hc + Vec2{-0.31f, -0.12f};
            DrawScarfTail(c, tails, knot, 0.75f, p.scarfPhase + 2.1f, st.scarfDark, 0.55f);
            DrawScarfTail(c, tails, knot, 1.0f, p.scarfPhase + 0.7f, st.scarf, 0.55f);
        }
        Path head;
        head.Ellipse(hc, kHeadR * 1.02f, kHeadR * 0.95f);
        c.Stroke(head, kLine, kInk);
        c.Fill(head, Paint::Radial(hc + Vec2{0.10f, -0.14f}, kHeadR * 1.5f,
                                   {{0, st.suitLight}, {0.55f, st.suit}, {1, st.suitDark}}));
        // Hood seam and a cowl lobe at the back of the head.
        c.Stroke(Polyline({hc + Vec2{-0.05f, -0.33f}, hc + Vec2{-0.16f, -0.10f},
                           hc + Vec2{-0.14f, 0.18f}}),
                 0.022f, Shade(st.suitDark, 0.8f));
        // Glossy highlight on the crown.
        Path gloss;
        gloss.MoveTo(hc + Vec2{-0.02f, -0.29f})
            .QuadTo(hc + Vec2{0.20f, -0.30f}, hc + Vec2{0.27f, -0.14f})
            .QuadTo(hc + Vec2{0.16f, -0.22f}, hc + Vec2{-0.02f, -0.29f})
            .Close();
        c.Fill(gloss, Shade(st.suitLight, 1.5f), FillRule::NonZero, Blend::SourceOver, 0.55f);
        DrawMaskEyes(c, hc + Vec2{0.07f, -0.01f}, 1.15f, st.eye, st.slit, p.eyesClosed);
        // Headband across the brow, tied at the back.
        Path hb;
        hb.MoveTo(hc + Vec2{-0.33f, -0.20f})
            .QuadTo(hc + Vec2{0.02f, -0.27f}, hc + Vec2{0.31f, -0.17f})
            .LineTo(hc + Vec2{0.33f, -0.11f})
            .QuadTo(hc + Vec2{0.02f, -0.20f}, hc + Vec2{-0.34f, -0.12f})
            .Close();
        c.Stroke(hb, kLine * 0.7f, kInk);
        c.Fill(hb,
               Paint::Linear(hc + Vec2{0, -0.26f}, hc + Vec2{0, -0.12f}, st.scarf, st.scarfDark));
        Path knot;
        knot.Ellipse(hc + Vec2{-0.32f, -0.15f}, 0.055f, 0.05f);
        c.Stroke(knot, kLine * 0.7f, kInk);
        c.Fill(knot, st.scarfDark);
        // Scarf wrap around the neck, bulging over the chin.
        Path wrap;
        wrap.MoveTo(hc + Vec2{-0.21f, 0.20f})
            .QuadTo(hc + Vec2{0.0f, 0.26f}, hc + Vec2{0.22f, 0.18f})
            .QuadTo(hc + Vec2{0.26f, 0.27f}, hc + Vec2{0.20f, 0.34f})
            .QuadTo(hc + Vec2{0.0f, 0.40f}, hc + Vec2{-0.20f, 0.34f})
            .QuadTo(hc + Vec2{-0.25f, 0.27f}, hc + Vec2{-0.21f, 0.20f})
            .Close();
        c.Stroke(wrap, kLine, kInk);
        c.Fill(wrap,
               Paint::Linear(hc + Vec2{0, 0.20f}, hc + Vec2{0, 0.38f}, st.scarf, st.scarfDark));
        c.Stroke(
            Polyline({hc + Vec2{-0.15f, 0.29f}, hc + Vec2{0.0f, 0.33f}, hc + Vec2{0.17f, 0.28f}}),
            0.018f, Shade(st.scarfDark, 0.8f));
    }
    // Comes last so that a raised hand passes in front of the face.
    if (!p.hideArms) DrawArm(c, j.shoulderF, j.elbowF, j.handF, st.suit, st.wraps);
}

}  // namespace kv::art
