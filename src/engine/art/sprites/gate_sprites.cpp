// Level furniture shared by every world: checkpoint banners (1 x 2 units,
// pivot at the pole's foot), the exit torii (3 x 3 units, pivot bottom
// centre) and a portal swirl (2 x 2 units, centred) in four turning frames.
#include <cmath>
#include <string>

#include "engine/art/effects.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/props.h"
#include "engine/art/sprites/terrain.h"

namespace kv::art {

namespace {

const Color kInk = FromHex(0x140C08);

Sprite Checkpoint(bool on) {
    // The pole stands at a third of the width because the banner flies to the right: its tip at
    // 0.98 units is about 63 px from the pivot, with 64 px available. The finial's top is about
    // 135 px above the pivot, which leaves 3 px for the outline.
    SpriteDraft d(96, 144, 32, 138);
    Canvas& c = d.canvas();
    // The halo is drawn only for the lit banner; the other state carries an empty layer through
    // the steps below.
    if (on) {
        c.Fill(Path().Circle({0.45f, -1.5f}, 0.75f),
               Paint::Radial({0.45f, -1.5f}, 0.75f, Color{1, 0.85f, 0.4f, 0.6f},
                             Color{1, 0.7f, 0.2f, 0}));
    }
    // The halo is set aside and the image cleared so that StickerFinish works on the solid parts
    // alone. Left in place, the soft light would be rimmed and outlined too.
    Image glow = d.image();
    d.image().Clear();
    // Stone foot and a bamboo pole with a gold finial.
    Path foot;
    foot.MoveTo({-0.26f, 0})
        .LineTo({-0.18f, -0.16f})
        .LineTo({0.18f, -0.16f})
        .LineTo({0.26f, 0})
        .Close();
    c.Fill(foot, Paint::Linear({-0.26f, 0}, {0.26f, 0}, FromHex(0xA8A29A), FromHex(0x6D665F)));
    // The pole ends at -0.14, slightly below the foot's top at -0.16, so no gap opens between
    // them.
    c.Fill(Path().Rect(-0.055f, -2.0f, 0.11f, 1.86f),
           Paint::Linear({-0.055f, 0}, {0.055f, 0}, FromHex(0xD4E157), FromHex(0x7C8F2A)));
    for (float y : {-1.6f, -1.0f, -0.45f})
        c.Stroke(Polyline({{-0.065f, y}, {0.065f, y}}), 0.035f, FromHex(0x5A6B1E));
    c.Fill(Path().Circle({0, -2.03f}, 0.08f), FromHex(0xFFC928));
    // Both flags start at x 0.05, just inside the pole's edge at 0.055, so they join it without a
    // seam.
    Path flag;
    if (on) {
        // Flying: a red banner with a gold sun crest.
        flag.MoveTo({0.05f, -1.95f})
            .QuadTo({0.45f, -2.08f}, {0.98f, -1.86f})
            .QuadTo({0.84f, -1.62f}, {0.98f, -1.36f})
            .QuadTo({0.45f, -1.56f}, {0.05f, -1.40f})
            .Close();
        c.Fill(flag,
               Paint::Linear({0, -1.9f}, {0.9f, -1.5f}, FromHex(0xEF5350), FromHex(0xB71C1C)));
        c.Fill(Path().Circle({0.47f, -1.68f}, 0.14f),
               Paint::Radial({0.43f, -1.72f}, 0.16f, FromHex(0xFFF59D), FromHex(0xFFB300)));
    } else {
        // Hanging limp and grey until the ninja reaches it.
        flag.MoveTo({0.05f, -1.95f})
            .LineTo({0.42f, -1.93f})
            .QuadTo({0.38f, -1.6f}, {0.44f, -1.22f})
            .LineTo({0.32f, -1.28f})
            .LineTo({0.22f, -1.18f})
            .LineTo({0.12f, -1.27f})
            .QuadTo({0.08f, -1.6f}, {0.05f, -1.95f})
            .Close();
        c.Fill(flag, Paint::Linear({0.05f, 0}, {0.44f, 0}, FromHex(0x9EA7B3), FromHex(0x5F6772)));
        c.Stroke(Polyline({{0.2f, -1.9f}, {0.18f, -1.5f}, {0.22f, -1.25f}}), 0.02f,
                 FromHex(0x4A5059));
        c.Stroke(Polyline({{0.31f, -1.9f}, {0.3f, -1.55f}, {0.33f, -1.3f}}), 0.02f,
                 FromHex(0x4A5059));
    }
    // Runs once foot, pole and flag are all drawn, so one outline surrounds the joined silhouette.
    StickerFinish(d.image(), kInk, 2.0f, Color{1, 1, 1, 1}, 0.35f);
    // DestinationOver puts the halo behind what is already there, so it shows only around the
    // finished banner and through its translucent edges.
    d.image().Draw(glow, 0, 0, 1.0f, Blend::DestinationOver);
    return d.Finish();
}

Sprite ExitGate() {
    // Three units are 192 px, so the gate has 8 px to spare on each side, 10 above and 6 below for
    // its outline.
    SpriteDraft d(208, 208, 104, 202);
    Canvas& c = d.canvas();
    // Light spilling through the gate.
    c.Fill(
        Path().Rect(-0.95f, -2.5f, 1.9f, 2.5f),
        Paint::Linear({0, -2.5f}, {0, 0}, Color{1, 0.95f, 0.6f, 0}, Color{1, 0.9f, 0.5f, 0.55f}));
    // The light is kept apart from the finishing steps in the same way as the checkpoint's halo,
    // then slipped behind the gate.
    Image light = d.image();
    d.image().Clear();
    DrawTorii(c, 0, 3.0f, 3.0f, FromHex(0xE53935), FromHex(0x3A1212));
    // A plaque on the tie beam.
    c.Fill(Path().RoundRect(-0.2f, -2.58f, 0.4f, 0.34f, 0.04f), FromHex(0x3A1212));
    // The gold face is inset by 0.05 on every side, which leaves a dark border about 3 px wide.
    c.Fill(Path().RoundRect(-0.15f, -2.53f, 0.3f, 0.24f, 0.03f), FromHex(0xFFC928));
    StickerFinish(d.image(), kInk, 2.2f, Color{1, 0.9f, 0.8f, 1}, 0.45f);
    d.image().Draw(light, 0, 0, 1.0f, Blend::DestinationOver);
    return d.Finish();
}

Sprite Portal(int frame) {
    // The disc's radius of 0.95 units is about 61 px of the 68 px available; the remaining 7 px
    // hold the 4 px glow.
    SpriteDraft d(136, 136, 68, 68);
    Canvas& c = d.canvas();
    c.Fill(Path().Circle({0, 0}, 0.95f), Paint::Radial({0, 0}, 0.95f,
                                                       {{0, Color{0.9f, 0.95f, 1, 1}},
                                                        {0.3f, Color{0.55f, 0.35f, 1, 0.9f}},
                                                        {0.8f, Color{0.3f, 0.1f, 0.6f, 0.7f}},
                                                        {1, Color{0.2f, 0.05f, 0.4f, 0}}}));
    // Spiral arms turn a quarter of their spacing per frame.
    const int arms = 4;
    for (int a = 0; a < arms; ++a) {
        // The four arms stand 90 degrees apart and each frame adds 22.5 degrees. A fifth frame
        // would put every arm where its neighbour began, so frame 3 runs back into frame 0 without
        // a jump. Changing the arm count keeps this true for four frames, because the step is
        // divided by it.
        float base = 2 * Mathf::PI * a / arms + frame * (Mathf::PI / 2 / arms);
        std::vector<Vec2> pts;
        for (int i = 0; i <= 24; ++i) {
            float t = i / 24.0f;
            // Along its length an arm turns 3.2 radians, a little over half a circle, while its
            // radius grows from 0.1 to 0.88, so it stays within the disc. The 25 points make the
            // polyline look curved.
            float ang = base + t * 3.2f;
            float r = 0.1f + 0.78f * t;
            pts.push_back({std::cos(ang) * r, std::sin(ang) * r});
        }
        c.Stroke(Polyline(pts), 0.06f, Color{0.85f, 0.8f, 1, 0.75f});
    }
    // The portal takes a glow in place of the sticker finish, so its faded rim gets no dark
    // outline.
    Glow(d.image(), FromHex(0x7C4DFF), 4, 0.8f);
    return d.Finish();
}

}  // namespace

void AddGateSprites(SpriteCatalogue& out) {
    // A catalogue entry is called without arguments, so the lambda fixes which state is drawn.
    out["checkpoint_off"] = [] { return Checkpoint(false); };
    out["checkpoint_on"] = [] { return Checkpoint(true); };
    out["gate_exit"] = ExitGate;
    // The frame number is captured by value because the maker runs after this loop has ended; a
    // reference to i would dangle by then.
    for (int i = 0; i < 4; ++i) out["portal_" + std::to_string(i)] = [i] { return Portal(i); };
}

}  // namespace kv::art
