#pragma once
// Reusable prop painters in world units (origin where the caller puts it,
// y down). Shared by disguises, terrain props and, later, traps and enemies.
#include "engine/art/canvas.h"

namespace kv::art {

/// A teardrop flame rising from `base`: width w, height h, lean in radians.
void DrawFlame(Canvas& c, Vec2 base, float w, float h, float lean);

/// A cut tree stump standing on y = 0 (about 0.9 wide, 0.8 tall).
void DrawTreeStump(Canvas& c);

/// A scarecrow with a pumpkin head standing on y = 0 (about 1.7 tall).
void DrawScarecrow(Canvas& c);

/// A carved pumpkin centred at `centre` with radius r.
void DrawPumpkin(Canvas& c, Vec2 centre, float r, bool carved);

/// A hanging paper lantern centred at `centre` (radius r), warm glowing.
void DrawLantern(Canvas& c, Vec2 centre, float r, Color body);

/// A rounded boulder resting on y = 0, `w` wide, `h` tall.
void DrawRock(Canvas& c, float x, float w, float h, Color base, unsigned seed);

/// A torii gate standing on y = 0, `w` wide, `h` tall.
void DrawTorii(Canvas& c, float x, float w, float h, Color wood, Color dark);

}  // namespace kv::art

namespace kv::art {

/// A bamboo stalk from (x, 0) up to height h (y = -h), segmented with nodes.
void DrawBamboo(Canvas& c, float x, float h, float w, Color light, Color dark, unsigned seed,
                bool leaves, float leafScale = 1.0f);

/// A conifer standing at (x, 0); `snow` adds white caps on each tier.
void DrawPine(Canvas& c, float x, float h, float w, Color body, Color dark, bool snow);

/// A forest mushroom cluster standing on y = 0.
void DrawMushrooms(Canvas& c, float x, float s);

/// A fern of arching fronds rooted at (x, 0).
void DrawFern(Canvas& c, float x, float s, Color leaf, unsigned seed);

/// A stone lantern (toro) on y = 0, `h` tall, with a lit window.
void DrawStoneLantern(Canvas& c, float x, float h, Color stone, Color light);

}  // namespace kv::art
