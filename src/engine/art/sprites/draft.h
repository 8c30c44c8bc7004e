#pragma once
// Shared drawing helpers for sprite makers. A SpriteDraft is an image whose
// canvas works in world units with the origin at the sprite's pivot, y down.
#include <vector>

#include "engine/art/canvas.h"
#include "engine/art/effects.h"
#include "engine/art/sprite.h"

namespace kv::art {

/// World sprites: 64 px per unit (the ninja is about 64 x 102 px).
inline constexpr float kWorldPpu = 64.0f;
/// Interface sprites are drawn at reference-screen size (1280x720).
inline constexpr float kInterfacePpu = 1.0f;

class SpriteDraft {
public:
    /// `pivotX`, `pivotY` in pixels from the top-left corner; `drawScale`
    /// pixels per drawing unit; `declaredPpu` the sprite's density when it
    /// differs from the drawing scale (interface art drawn in fractions of
    /// its size but shipped at reference pixels).
    SpriteDraft(int width, int height, float pivotX, float pivotY, float drawScale = kWorldPpu,
                float declaredPpu = 0);
    // The canvas refers to the draft's own image.
    SpriteDraft(const SpriteDraft&) = delete;
    SpriteDraft& operator=(const SpriteDraft&) = delete;

    Image& image() { return sprite_.image; }
    Canvas& canvas() { return canvas_; }
    /// Resets the canvas to units-at-pivot (after code drew in pixels).
    void ResetTransform();
    Sprite Finish() { return std::move(sprite_); }
    /// The standard sticker finish (see StickerFinish below) on the image, then
    /// the sprite.
    Sprite FinishSticker(Color outline, float outlinePx, Color rim, float rimOpacity);

private:
    Sprite sprite_;
    float pivotPxX_, pivotPxY_, drawScale_;
    Canvas canvas_;
};

/// A ribbon along a centre line whose width runs from w0 to w1 (scarves,
/// vines, flames).
Path RibbonPath(const std::vector<Vec2>& centre, float w0, float w1);

/// Polyline through points (limbs, bamboo stems) for stroking.
Path Polyline(const std::vector<Vec2>& points);

/// Unit direction at `radians` measured from straight down, positive toward +x.
Vec2 FromDown(float radians);

/// The standard sticker finish of game objects: rim light from the
/// top-right, then a dark outline of `outlinePx` pixels.
void StickerFinish(Image& image, Color outline, float outlinePx, Color rim, float rimOpacity);

}  // namespace kv::art
