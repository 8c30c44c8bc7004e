// Disguises sold in the shop beyond the three the ninja was drawn with
// (192 x 144, feet pivot, 64 px per unit, like every bienhinh_* sprite).
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/props.h"

namespace kv::art {
namespace {

// The pivot sits 8 px above the bottom edge, which leaves room for the outline under the feet. At
// 64 px per unit a disguise has 1.5 units on either side of the pivot and 2.125 units above it;
// whatever reaches further is cut off.
constexpr int kW = 192, kH = 144;
constexpr float kPivotX = 96, kPivotY = 136;

// Gives the disguises one common outline and rim light. The image is moved out of the draft, so
// this must be the maker's last use of d.
Sprite Finish(SpriteDraft& d) {
    return d.FinishSticker(FromHex(0x1A1020), 2.6f, Color{1, 1, 1, 1}, 0.35f);
}

Sprite Boulder() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    DrawRock(d.canvas(), 0, 1.5f, 1.25f, FromHex(0x8D8A84), 7u);
    return Finish(d);
}

Sprite Barrel() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    Canvas& c = d.canvas();
    Path body;
    // With y down, heights above the ground are negative. The side bulges from 0.5 at both ends to
    // 0.58 halfway up.
    body.MoveTo({-0.5f, 0}).LineTo({-0.58f, -0.65f}).LineTo({-0.5f, -1.3f}).LineTo({0.5f, -1.3f});
    body.LineTo({0.58f, -0.65f}).LineTo({0.5f, 0}).Close();
    c.Fill(body, Paint::Linear(
                     {-0.58f, 0}, {0.58f, 0},
                     {{0, FromHex(0x6D4222)}, {0.45f, FromHex(0xB07840)}, {1, FromHex(0x5A3418)}}));
    for (float y : {-0.22f, -1.08f}) {
        Path hoop;
        // Each hoop lies 0.22 from an end, where the body is about 0.527 wide on each side, so at
        // 0.56 it stands out by roughly 2 px.
        hoop.Rect(-0.56f, y - 0.06f, 1.12f, 0.12f);
        c.Fill(hoop, FromHex(0x3C3F48));
    }
    for (float x : {-0.25f, 0.0f, 0.25f}) {
        Path stave;
        stave.Rect(x - 0.012f, -1.28f, 0.024f, 1.26f);
        c.Fill(stave, Color{0.2f, 0.1f, 0.05f, 0.5f});
    }
    return Finish(d);
}

Sprite StoneLantern() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    DrawStoneLantern(d.canvas(), 0, 1.9f, FromHex(0x9E9A90), FromHex(0xFFD180));
    return Finish(d);
}

Sprite Bush() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    Canvas& c = d.canvas();
    const Vec2 blobs[] = {
        {-0.45f, -0.45f}, {0.42f, -0.47f}, {0, -0.8f}, {-0.2f, -0.4f}, {0.2f, -0.4f}};
    const float radii[] = {0.42f, 0.44f, 0.5f, 0.38f, 0.38f};
    // Later blobs cover earlier ones: the two small ones come last and close the gap at the foot
    // of the bush. Both arrays must keep five entries in matching order.
    for (int i = 0; i < 5; ++i) {
        Path b;
        b.Circle(blobs[i], radii[i]);
        c.Fill(b, Paint::Radial({blobs[i].x - 0.1f, blobs[i].y - 0.15f}, radii[i] * 1.2f,
                                FromHex(0x7CB342), FromHex(0x33691E)));
    }
    Path berries;
    for (Vec2 p : {Vec2{-0.3f, -0.6f}, Vec2{0.25f, -0.8f}, Vec2{0.5f, -0.35f}})
        berries.Circle(p, 0.06f);
    c.Fill(berries, FromHex(0xE53935));
    return Finish(d);
}

Sprite GoldenStump() {
    SpriteDraft d(kW, kH, kPivotX, kPivotY);
    // Enlarges the stump about its foot, so it still stands on the ground line.
    d.canvas().Scale(1.3f);
    DrawTreeStump(d.canvas());
    // Tint works on pixels already drawn, so it follows the stump; it precedes Finish so that the
    // outline keeps its own dark colour.
    Tint(d.image(), FromHex(0xFFC83D), 0.65f);
    return Finish(d);
}

}  // namespace

// Stores the makers themselves, so no image is drawn until an entry is called.
void AddDisguiseSprites(SpriteCatalogue& out) {
    out["bienhinh_dahoa"] = Boulder;
    out["bienhinh_thungruou"] = Barrel;
    out["bienhinh_denda"] = StoneLantern;
    out["bienhinh_bui"] = Bush;
    out["bienhinh_vang"] = GoldenStump;
}

}  // namespace kv::art
