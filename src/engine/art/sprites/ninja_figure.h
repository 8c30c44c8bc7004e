#pragma once
// The ninja as a posable figure. Poses are in world units with the origin at
// the feet, y down, facing +x; the renderer mirrors for facing left.
// Reusable for other humanoids (soldiers) through FigureStyle.
#include "engine/art/canvas.h"

namespace kv::art {

struct FigurePose {
    Vec2 hip{0.0f, -0.50f};
    float lean = 0;      // torso tilt, radians; positive leans forward
    float headTilt = 0;  // extra head rotation
    // Limb angles from straight down; positive swings forward (+x).
    float frontThigh = 0.08f, frontShin = -0.04f, backThigh = -0.08f, backShin = -0.12f;
    float frontUpperArm = 0.25f, frontForearm = 0.45f, backUpperArm = -0.2f, backForearm = 0.05f;
    // Scarf: direction of the tails (radians from straight back, positive
    // lifts them), wave phase and length in units.
    float scarfLift = 0.15f;
    float scarfPhase = 0;
    float scarfLength = 0.85f;
    float scarfWave = 0.06f;
    float squashX = 1, squashY = 1;  // about the feet
    float spin = 0;                  // whole-body rotation about the torso centre
    bool eyesClosed = false;
    // Lifts the figure so its lowest sole rests on y = 0 (ignored while
    // spinning): poses then share one ground line whatever the leg angles.
    bool planted = true;
    bool hideHead = false, hideTorso = false, hideArms = false, hideLegs = false, hideScarf = false;
};

struct FigureStyle {
    Color suit = {0.17f, 0.18f, 0.26f, 1};       // front parts (ink navy)
    Color suitDark = {0.085f, 0.09f, 0.14f, 1};  // back limbs, shadows
    Color suitLight = {0.32f, 0.35f, 0.50f, 1};  // top highlight of gradients
    Color scarf = {0.90f, 0.20f, 0.20f, 1};
    Color scarfDark = {0.60f, 0.08f, 0.10f, 1};
    Color wraps = {0.29f, 0.30f, 0.36f, 1};  // hands, shins, feet
    Color eye = {1, 1, 1, 1};
    Color slit = {0.04f, 0.04f, 0.06f, 1};
};

/// Joint positions in sprite units (after planting, spin and squash), for
/// attaching props: weapons in hands, a custom head, hit sparks.
struct FigureJoints {
    Vec2 hip, neck, head, shoulderF, shoulderB;
    Vec2 kneeF, footF, kneeB, footB, elbowF, handF, elbowB, handB;
    Vec2 up;  // torso axis (not transformed)
};
FigureJoints SolveFigure(const FigurePose& pose);

/// Draws the figure; the canvas transform must map world units at the feet.
void DrawFigure(Canvas& canvas, const FigurePose& pose, const FigureStyle& style = {});

/// Torso centre in pose space (spin pivot, glow centre of the check pose).
Vec2 FigureCentre(const FigurePose& pose);

/// Bones over the figure's joints (the electrocution flash).
void DrawSkeleton(Canvas& canvas, const FigurePose& pose, Color bone, Color socket);

/// One limb on its own (ragdoll parts): three joints, leg or arm thickness.
void DrawFigureLimb(Canvas& canvas, Vec2 a, Vec2 b, Vec2 c, bool leg, const FigureStyle& style);

/// Cartoon eyes with pupils and brows for unmasked characters (soldiers,
/// creatures): `look` moves the pupils (-1..1 per axis), `anger` tilts the
/// brows down toward the nose (0 calm, 1 furious). Facing +x.
void DrawCartoonEyes(Canvas& canvas, Vec2 centre, float size, Vec2 look, float anger,
                     Color sclera = {1, 1, 1, 1}, Color pupil = {0.05f, 0.05f, 0.08f, 1});

/// Eyes: two almond shapes looking along +x, centred at `c` (units).
void DrawMaskEyes(Canvas& canvas, Vec2 c, float size, Color eye, Color slit, bool closed);

}  // namespace kv::art
