// Sinking ground: a slab four units wide whose top is the walkable line.
// The forests' slab is earth under a strip of grass; the mountain's is
// blue-grey rock and ice under a snow cap, so it belongs with the snowy
// ground around it. Both keep one silhouette, so a slab reads the same in
// every world, and the cracked frame shows the slab about to give.
#include "engine/art/noise.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/trap_art.h"

namespace kv::art {
namespace {

const Color kInk = FromHex(0x140C08);
const Color kSnowInk = FromHex(0x1C2A33);

Sprite Done(SpriteDraft& d, Color ink) {
    return d.FinishSticker(ink, 2.0f, Color{1, 1, 1, 1}, 0.35f);
}

// The slab's body: the same rounded block in every world.
Path Body() {
    return Path().RoundRect(-2.05f, -0.08f, 4.1f, 0.58f, 0.1f);
}

Sprite EarthSlab(bool cracked) {
    SpriteDraft d(272, 48, 136, 8);
    Canvas& c = d.canvas();
    c.Fill(
        Body(),
        Paint::Linear({0, -0.08f}, {0, 0.5f},
                      {{0, FromHex(0xA1887F)}, {0.3f, FromHex(0x8D7B6E)}, {1, FromHex(0x4E3B31)}}));
    Rng rng(cracked ? 7 : 3);
    for (int i = 0; i < 9; ++i) {
        const float x = -1.8f + 0.45f * i;
        c.Fill(Path().Ellipse({x + rng.Range(-0.1f, 0.1f), 0.2f + rng.Range(-0.05f, 0.1f)}, 0.12f,
                              0.06f),
               Color{0.3f, 0.22f, 0.17f, 0.5f});
    }
    c.Stroke(Polyline({{-2.0f, -0.04f}, {2.0f, -0.04f}}), 0.05f, FromHex(0x7CB342));
    const int cracks = cracked ? 6 : 2;
    for (int i = 0; i < cracks; ++i) {
        const float x = -1.6f + 3.2f * (i + 0.5f) / cracks;
        c.Stroke(
            Polyline({{x, -0.05f}, {x + 0.08f, 0.12f}, {x - 0.05f, 0.28f}, {x + 0.04f, 0.46f}}),
            cracked ? 0.045f : 0.025f, FromHex(0x2B1D16));
    }
    return Done(d, kInk);
}

// Rock and ice under snow: cold stone in the mountain's palette, a pale ice
// seam through it, a snow cap whose lower edge sags in drifts and spills over
// both ends, and short icicles under the lip.
Sprite SnowSlab(bool cracked) {
    SpriteDraft d(272, 48, 136, 8);
    Canvas& c = d.canvas();
    c.Fill(Body(),
           Paint::Linear(
               {0, -0.08f}, {0, 0.5f},
               {{0, FromHex(0x90A4AE)}, {0.45f, FromHex(0x607D8B)}, {1, FromHex(0x37474F)}}));
    // An ice seam catching the light along the slab.
    c.Stroke(
        Polyline({{-1.9f, 0.3f}, {-1.1f, 0.26f}, {-0.2f, 0.33f}, {0.7f, 0.27f}, {1.9f, 0.31f}}),
        0.06f, Color{0.7f, 0.9f, 0.99f, 0.55f});
    Rng rng(cracked ? 11 : 5);
    for (int i = 0; i < 7; ++i) {
        const float x = -1.7f + 0.55f * i + rng.Range(-0.08f, 0.08f);
        c.Fill(Path().Ellipse({x, 0.38f + rng.Range(-0.03f, 0.04f)}, 0.14f, 0.05f),
               Color{0.15f, 0.22f, 0.27f, 0.45f});
    }
    // Icicles under the lip, a few at uneven spacing.
    for (float x : {-1.55f, -0.9f, 0.15f, 0.8f, 1.45f}) {
        const float len = 0.05f + 0.045f * rng.Float();
        c.Fill(Path().PolygonPath({{x - 0.05f, 0.46f}, {x + 0.05f, 0.46f}, {x, 0.5f + len}}),
               Paint::Linear({0, 0.46f}, {0, 0.5f + len}, FromHex(0xE1F5FE), FromHex(0x81D4FA)));
    }
    // The snow cap: a flat top on the walkable line, drifts sagging under it.
    Path cap;
    cap.MoveTo({-2.12f, -0.12f}).LineTo({2.12f, -0.12f}).LineTo({2.12f, 0.08f});
    const int drifts = 8;
    for (int i = drifts; i > 0; --i) {
        const float x0 = -2.12f + 4.24f * i / drifts, x1 = -2.12f + 4.24f * (i - 1) / drifts;
        const float sag = 0.11f + 0.06f * rng.Float();
        cap.QuadTo({(x0 + x1) / 2, 0.08f + sag}, {x1, 0.08f});
    }
    cap.Close();
    c.Fill(cap, Paint::Linear({0, -0.12f}, {0, 0.2f}, FromHex(0xFFFFFF), FromHex(0xB8D4EA)));
    c.Stroke(Polyline({{-1.95f, -0.07f}, {1.95f, -0.07f}}), 0.03f, Color{1, 1, 1, 0.9f});
    // Cracks through rock and snow: a hairline or two at rest, open splits
    // showing the ice's blue when it is about to fall.
    const int cracks = cracked ? 6 : 2;
    for (int i = 0; i < cracks; ++i) {
        const float x = -1.6f + 3.2f * (i + 0.5f) / cracks;
        const Path split =
            Polyline({{x, -0.1f}, {x + 0.08f, 0.1f}, {x - 0.05f, 0.28f}, {x + 0.04f, 0.46f}});
        if (cracked) c.Stroke(split, 0.08f, Color{0.5f, 0.83f, 0.98f, 0.8f});
        c.Stroke(split, cracked ? 0.04f : 0.022f, FromHex(0x1C2A33));
    }
    return Done(d, kSnowInk);
}

}  // namespace

void AddSinkingGroundSprites(SpriteCatalogue& out) {
    out["trap_sinking_ground"] = [] { return EarthSlab(false); };
    out["trap_sinking_ground_cracked"] = [] { return EarthSlab(true); };
    out["nui_sinking_ground"] = [] { return SnowSlab(false); };
    out["nui_sinking_ground_cracked"] = [] { return SnowSlab(true); };
}

}  // namespace kv::art
