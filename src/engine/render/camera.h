#pragma once
// The orthographic view of the world. The camera object (tagged "Cam") gives
// the centre; the view is kViewHeight world units tall on the 1280x720
// logical screen (64 screen pixels per world unit, the density the art is
// drawn at) unless a Camera component on it sets another size.
#include "platform/math.h"

namespace kv {
class World;
}

namespace kv::render {

inline constexpr float kScreenWidth = 1280.0f;
inline constexpr float kScreenHeight = 720.0f;
inline constexpr float kViewHeight = 11.25f;

/// Axis-aligned box in world units.
struct WorldBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Overlaps(const WorldBox& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

class Camera2D {
public:
    Vec2 centre;
    float viewHeight = kViewHeight;

    float PixelsPerUnit() const { return kScreenHeight / viewHeight; }
    float ViewWidth() const { return viewHeight * kScreenWidth / kScreenHeight; }

    /// World point to logical screen pixels (origin top-left, y down).
    Vec2 WorldToScreen(Vec2 w) const {
        const float ppu = PixelsPerUnit();
        return {(w.x - centre.x) * ppu + kScreenWidth * 0.5f,
                kScreenHeight * 0.5f - (w.y - centre.y) * ppu};
    }
    Vec2 ScreenToWorld(Vec2 s) const {
        const float ppu = PixelsPerUnit();
        return {(s.x - kScreenWidth * 0.5f) / ppu + centre.x,
                (kScreenHeight * 0.5f - s.y) / ppu + centre.y};
    }
    /// The world area on screen, widened by `margin` units on every side.
    WorldBox Visible(float margin = 0) const {
        const float hw = ViewWidth() * 0.5f + margin, hh = viewHeight * 0.5f + margin;
        return {centre.x - hw, centre.y - hh, centre.x + hw, centre.y + hh};
    }
};

/// The view of a world: centred on its first live object tagged "Cam", or on
/// the origin when there is none.
Camera2D CameraOf(const World& world);

/// A screen point (reference pixels, origin bottom-left, y up) in world
/// coordinates: where a ray from the camera through that point meets the 2D
/// world.
inline Vec2 ScreenPointToWorld(const Camera2D& cam, Vec2 bottomLeft) {
    return cam.ScreenToWorld({bottomLeft.x, kScreenHeight - bottomLeft.y});
}

}  // namespace kv::render
