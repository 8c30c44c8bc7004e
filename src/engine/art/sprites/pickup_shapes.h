#pragma once
// Pickup shapes drawn in units around the origin (about 0.3 radius), shared
// by the world pickups and the interface icons.
#include "engine/art/canvas.h"

namespace kv::art {

/// A square-holed gold coin; `squeeze` is the cosine of its spin angle.
void DrawCoin(Canvas& c, float squeeze);
/// A cut blue gem, scaled by s.
void DrawDiamond(Canvas& c, float s);
/// A rolled scroll with a red seal.
void DrawScroll(Canvas& c);
/// A heater shield, scaled by s.
void DrawShieldIcon(Canvas& c, float s, const Paint& fill, Color edge);
/// Adds a heart centred at c, scaled by s (about 0.8 s wide).
void HeartPath(Path& p, Vec2 c, float s);

}  // namespace kv::art
