// Pit dressing tiles, 64 px per unit, pivot at the cell's top centre, tiling
// horizontally: <world>_pit_stakes is a pit's visible bottom (sharpened
// stakes standing in the murk, rising 0.75 unit above their cell like a
// ground tile's lip), <world>_pit_mist the haze above it that thickens
// toward the bottom. They do not collide; a pit's kill zone sits
// just under the stakes.

#include "engine/art/effects.h"
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/terrain.h"
#include "engine/art/sprites/world_style.h"

namespace kv::art {

namespace {

constexpr float kTile = 64;

Color Murk(const WorldStyle& s, float alpha) {
    Color c = Mix(s.soilDark, FromHex(0x0E1218), 0.65f);
    c.a = alpha;
    return c;
}

// A pale haze, the colour of the world's light seen through the pit's depth.
Color Haze(const WorldStyle& s, float alpha) {
    Color c = Mix(s.capLight, FromHex(0xDCE6EA), 0.7f);
    c.a = alpha;
    return c;
}

Sprite PitMist(const WorldStyle& s) {
    SpriteDraft d(static_cast<int>(kTile), static_cast<int>(kTile), kTile / 2, 0, 1.0f, kWorldPpu);
    Canvas c(d.image());
    c.Fill(Path().Rect(0, 0, kTile, kTile),
           Paint::Linear({0, 0}, {0, kTile}, Haze(s, 0.0f), Haze(s, 0.38f)));
    return d.Finish();
}

// The stakes stand up to this far above their cell, like a ground tile's lip.
constexpr float kRise = 48;
constexpr float kBottom = kRise + kTile;

// One sharpened stake from its foot at x to its cut tip.
void Stake(Canvas& c, const WorldStyle& s, float x, float tipY, float lean, float half, float dim) {
    const Color light = Shade(s.platformLight, dim), dark = Shade(s.platformDark, dim);
    const Vec2 tip{x + lean, tipY};
    Path body;
    body.MoveTo({x - half, kBottom + 2})
        .LineTo({x - half + lean * 0.8f, tipY + 16})
        .LineTo(tip)
        .LineTo({x + half + lean * 0.8f, tipY + 22})
        .LineTo({x + half, kBottom + 2})
        .Close();
    c.Fill(body, Paint::Linear({x - half, 0}, {x + half, 0}, light, dark));
    // The slanted cut shows the pale inside of the cane.
    Path cut;
    cut.MoveTo(tip)
        .LineTo({x - half + lean * 0.8f, tipY + 16})
        .LineTo({x + half + lean * 0.8f, tipY + 22})
        .Close();
    c.Fill(cut, Shade(light, 1.4f));
    // Node rings down the cane.
    for (float f : {0.45f, 0.8f}) {
        const float ny = tipY + (kBottom - tipY) * f;
        c.Stroke(Polyline({{x - half + lean * 0.3f, ny}, {x + half + lean * 0.3f, ny + 2.0f}}),
                 2.5f, Shade(dark, 0.65f));
    }
    c.Stroke(body, 2.0f, Color{s.ink.r, s.ink.g, s.ink.b, 0.85f});
}

Sprite PitStakes(const WorldStyle& s) {
    SpriteDraft d(static_cast<int>(kTile), static_cast<int>(kBottom), kTile / 2, kRise, 1.0f,
                  kWorldPpu);
    Canvas c(d.image());
    c.Fill(Path().Rect(0, kRise, kTile, kTile),
           Paint::Linear({0, kRise}, {0, kBottom}, Haze(s, 0.38f), Murk(s, 0.97f)));
    struct Def {
        float x, tip, lean, half;
        bool back;
    };
    // Back row dim and short, front row lit and tall: depth in one row.
    const Def defs[] = {{0, 34, 3, 5.5f, true},
                        {32, 28, -3, 5.5f, true},
                        {14, 4, -4, 7.0f, false},
                        {46, 12, 4, 7.0f, false}};
    for (const Def& st : defs)
        for (float dx : {-kTile, 0.0f, kTile})
            Stake(c, s, st.x + dx, st.tip, st.lean, st.half, st.back ? 0.5f : 1.0f);
    // Murk swallowing the feet of the stakes.
    c.Fill(Path().Rect(0, kRise + kTile * 0.5f, kTile, kTile * 0.5f),
           Paint::Linear({0, kRise + kTile * 0.5f}, {0, kBottom}, Murk(s, 0.0f), Murk(s, 0.95f)));
    return d.Finish();
}

}  // namespace

void AddPitSprites(SpriteCatalogue& out, const WorldStyle& s) {
    out[s.name + "_pit_mist"] = [&s] { return PitMist(s); };
    out[s.name + "_pit_stakes"] = [&s] { return PitStakes(s); };
}

}  // namespace kv::art
