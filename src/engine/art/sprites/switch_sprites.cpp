// Shuriken puzzle pieces: the wooden target, hanging or on a pole, (plain, then struck with
// a gold heart and the shuriken in it) and the bamboo gate that sinks away.
// The target is warm straw and red so it reads against green bamboo; once
// struck it glows, so a player sees from afar which ones are done.
#include <cmath>

#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/trap_art.h"

namespace kv::art {
namespace {

const Color kInk = FromHex(0x140C08);
const Color kStraw = FromHex(0xE8C97A), kStrawDark = FromHex(0xB08A3E);
const Color kRed = FromHex(0xC62828), kRedDark = FromHex(0x7F1212);
const Color kGold = FromHex(0xFFD54F), kGoldHot = FromHex(0xFFF8E1);
const Color kRope = FromHex(0x6D4C2F);
const Color kBamboo = FromHex(0x9CCC65), kBambooDark = FromHex(0x558B2F),
            kBambooLight = FromHex(0xDCEDC8);

Sprite Done(SpriteDraft& d) {
    return d.FinishSticker(kInk, 2.0f, Color{1, 1, 1, 1}, 0.35f);
}

// The round board, centred on the pivot, 1 unit across.
Sprite Target(bool struck) {
    SpriteDraft d(96, 96, 48, 48);
    Canvas& c = d.canvas();
    const Vec2 o{0, 0};
    c.Fill(Path().Circle(o, 0.46f), Paint::Radial(Vec2{-0.12f, -0.14f}, 0.6f, kStraw, kStrawDark));
    // Woven straw: a few rings of darker stitching.
    for (float r : {0.40f, 0.30f}) c.Stroke(Path().Circle(o, r), 0.018f, Shade(kStrawDark, 0.8f));
    c.Fill(Path().Circle(o, 0.25f), struck ? Shade(kRed, 1.15f) : kRedDark);
    c.Fill(Path().Circle(o, 0.17f), struck ? kGoldHot : Shade(kStraw, 0.85f));
    c.Fill(Path().Circle(o, 0.09f),
           struck ? Paint::Radial(o, 0.1f, kGoldHot, kGold) : Paint(Shade(kRedDark, 0.8f)));
    if (struck) {
        // The shuriken that did it, stuck a little off the middle.
        Path star;
        star.Star({0.04f, -0.03f}, 4, 0.16f, 0.05f, 0.4f);
        c.Fill(star, Paint::Linear({-0.12f, -0.15f}, {0.16f, 0.12f}, FromHex(0xECEFF1),
                                   FromHex(0x546E7A)));
        c.Fill(Path().Circle({0.04f, -0.03f}, 0.03f), kInk);
    }
    Sprite s = Done(d);
    if (struck) Glow(s.image, kGold, 7.0f, 0.9f);
    return s;
}

// Two ropes from the board up to a short bamboo bar it hangs from.
Sprite Hanger() {
    SpriteDraft d(96, 96, 48, 48);
    Canvas& c = d.canvas();
    for (float x : {-0.22f, 0.22f})
        c.Stroke(Polyline({{x * 1.25f, -0.62f}, {x, -0.3f}}), 0.03f, kRope);
    c.Fill(Path().RoundRect(-0.42f, -0.7f, 0.84f, 0.11f, 0.05f),
           Paint::Linear({0, -0.7f}, {0, -0.59f}, kBambooLight, kBambooDark));
    for (float x : {-0.15f, 0.15f}) c.Fill(Path().Rect(x, -0.71f, 0.025f, 0.13f), kBambooDark);
    return Done(d);
}

// A bamboo pole with a crossed foot for a target that stands on the ground:
// the board's centre (the pivot) 1 unit above the foot.
Sprite Stand() {
    SpriteDraft d(96, 112, 48, 40);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.06f, 0.3f, 0.12f, 0.7f, 0.04f),
           Paint::Linear({-0.06f, 0}, {0.06f, 0}, kBambooLight, kBambooDark));
    c.Fill(Path().Rect(-0.06f, 0.62f, 0.12f, 0.03f), kBambooDark);
    for (float dir : {-1.0f, 1.0f})
        c.Stroke(Polyline({{0, 0.78f}, {dir * 0.32f, 1.0f}}), 0.07f, kBambooDark);
    return Done(d);
}

// Five lashed poles, 4 units tall, foot at the pivot.
Sprite Gate() {
    SpriteDraft d(80, 272, 40, 264);
    Canvas& c = d.canvas();
    for (int i = 0; i < 4; ++i) {
        const float x = -0.44f + i * 0.22f;
        const float top = -4.0f + (i % 2) * 0.12f;
        c.Fill(Path().RoundRect(x, top, 0.2f, -top, 0.06f),
               Paint::Linear(
                   {x, 0}, {x + 0.2f, 0},
                   {{0, kBambooDark}, {0.35f, kBamboo}, {0.6f, kBambooLight}, {1, kBambooDark}}));
        // Knots, and the cut tops' pale rings.
        for (float y = top + 0.7f; y < -0.2f; y += 0.95f)
            c.Fill(Path().Rect(x, y, 0.2f, 0.045f), Shade(kBambooDark, 0.8f));
        c.Fill(Path().Ellipse({x + 0.1f, top + 0.03f}, 0.09f, 0.03f), kBambooLight);
    }
    // Rope lashings across the poles.
    for (float y : {-3.3f, -0.8f})
        c.Fill(Path().RoundRect(-0.47f, y, 0.94f, 0.12f, 0.04f),
               Paint::Linear({0, y}, {0, y + 0.12f}, FromHex(0xA1887F), kRope));
    return Done(d);
}

// The slot in the ground the poles sink into: a dark lip with a stone at each side.
Sprite Sill() {
    SpriteDraft d(96, 40, 48, 16);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.5f, -0.08f, 1.0f, 0.2f, 0.06f), FromHex(0x2B1D14));
    for (float x : {-0.58f, 0.42f})
        c.Fill(Path().RoundRect(x, -0.2f, 0.18f, 0.32f, 0.07f),
               Paint::Linear({0, -0.2f}, {0, 0.12f}, FromHex(0xB0BEC5), FromHex(0x546E7A)));
    return Done(d);
}

}  // namespace

void AddSwitchSprites(SpriteCatalogue& out) {
    out["shuriken_target_off"] = [] { return Target(false); };
    out["shuriken_target_on"] = [] { return Target(true); };
    out["shuriken_target_hanger"] = Hanger;
    out["shuriken_target_stand"] = Stand;
    out["bamboo_gate"] = Gate;
    out["bamboo_gate_sill"] = Sill;
}

}  // namespace kv::art
