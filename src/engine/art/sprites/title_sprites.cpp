// The game's emblem: a red sun between bamboo stalks with the ninja leaping
// across it. The start-up screen shows it large ("title_emblem", 440 px,
// interface scale, drawn at the size shown so the first frame comes fast);
// the window uses the square icon "app_icon" (128 px) and packaging exports
// "app_icon_64" to "app_icon_512" as PNG files.
#include <cmath>
#include <string>

#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/ninja_figure.h"
#include "engine/art/sprites/props.h"

namespace kv::art {

namespace {

FigurePose LeapPose() {
    FigurePose p;
    p.planted = false;
    p.hip = {0.0f, -0.62f};
    p.lean = 0.55f;
    p.headTilt = -0.15f;
    p.frontThigh = 1.25f;
    p.frontShin = -0.35f;
    p.backThigh = -0.75f;
    p.backShin = -1.35f;
    p.frontUpperArm = 1.9f;
    p.frontForearm = 2.3f;
    p.backUpperArm = -1.1f;
    p.backForearm = -0.7f;
    p.scarfLift = 0.45f;
    p.scarfLength = 1.25f;
    p.scarfWave = 0.1f;
    return p;
}

// Drawn in units of the sun's radius around its centre.
void DrawEmblem(Canvas& c, bool withStalks) {
    Path halo;
    halo.Circle({0, 0}, 1.18f);
    c.Fill(halo, Paint::Radial({0, 0}, 1.18f,
                               {{0.78f, Color{0.95f, 0.35f, 0.18f, 0.45f}},
                                {1.0f, Color{0.95f, 0.35f, 0.18f, 0.0f}}}));
    Path sun;
    sun.Circle({0, 0}, 1.0f);
    c.Fill(sun, Paint::Radial(
                    {-0.25f, -0.3f}, 1.25f,
                    {{0, FromHex(0xFFB36B)}, {0.45f, FromHex(0xF0512E)}, {1, FromHex(0xA3161B)}}));
    // Brush ring: a broken stroke like ink on paper.
    for (int i = 0; i < 3; ++i) {
        const float a0 = -2.6f + i * 2.15f;
        Path arc;
        arc.Arc({0, 0}, 0.93f, a0, a0 + 1.6f);
        c.Stroke(arc, 0.05f - i * 0.01f, Color{0.35f, 0.04f, 0.06f, 0.55f});
    }
    if (withStalks) {
        const Color light = FromHex(0x2E5E3A), dark = FromHex(0x13281A);
        CanvasState s(c);
        c.Translate(0, 1.2f);
        c.Scale(0.55f);
        DrawBamboo(c, -1.65f, 4.2f, 0.2f, light, dark, 11, true, 1.0f);
        DrawBamboo(c, -1.2f, 3.4f, 0.16f, light, dark, 12, true, 0.9f);
        DrawBamboo(c, 1.4f, 3.9f, 0.19f, light, dark, 13, true, 1.0f);
        DrawBamboo(c, 1.8f, 3.1f, 0.15f, light, dark, 14, true, 0.85f);
    }
    // The ninja, inked dark against the sun with its red scarf.
    FigureStyle ink;
    ink.suit = FromHex(0x15121D);
    ink.suitDark = FromHex(0x0A080E);
    ink.suitLight = FromHex(0x2B2838);
    ink.wraps = FromHex(0x221E2C);
    ink.scarf = FromHex(0xE8302A);
    ink.scarfDark = FromHex(0x8E0F16);
    CanvasState s(c);
    c.Translate(-0.05f, 0.5f);
    c.Scale(0.95f);
    c.Rotate(-0.12f);
    DrawFigure(c, LeapPose(), ink);
}

Sprite TitleEmblem() {
    constexpr int kSize = 440;
    SpriteDraft d(kSize, kSize, kSize / 2.0f, kSize / 2.0f, kSize * 0.36f, kInterfacePpu);
    DrawEmblem(d.canvas(), true);
    Glow(d.image(), Color{1.0f, 0.45f, 0.2f, 1}, 7.0f, 0.35f);
    // Everything fades out toward the edge, so stalks and leaves never end
    // on the image border.
    const float edge = kSize * 0.5f / (kSize * 0.36f);
    Path all;
    all.Rect(-edge, -edge, 2 * edge, 2 * edge);
    d.canvas().Fill(
        all, Paint::Radial({0, 0}, edge, {{0.78f, Color{0, 0, 0, 0}}, {1.0f, Color{0, 0, 0, 1}}}),
        FillRule::NonZero, Blend::DestinationOut);
    return d.Finish();
}

Sprite AppIcon(int kSize) {
    SpriteDraft d(kSize, kSize, kSize / 2.0f, kSize / 2.0f, kSize * 0.5f, kInterfacePpu);
    Canvas& c = d.canvas();
    Path tile;
    tile.RoundRect(-0.96f, -0.96f, 1.92f, 1.92f, 0.36f);
    c.Fill(tile, Paint::Linear({0, -0.96f}, {0, 0.96f}, FromHex(0x2A2140), FromHex(0x0E0B16)));
    {
        CanvasState s(c);
        c.Scale(0.78f);
        DrawEmblem(c, false);
    }
    return d.Finish();
}

}  // namespace

void AddTitleSprites(SpriteCatalogue& out) {
    out["title_emblem"] = TitleEmblem;
    out["app_icon"] = [] { return AppIcon(128); };
    for (int size : {64, 128, 256, 512})
        out["app_icon_" + std::to_string(size)] = [size] { return AppIcon(size); };
}

}  // namespace kv::art
