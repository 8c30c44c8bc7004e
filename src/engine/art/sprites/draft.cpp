/*
 * Gives sprite makers a canvas measured in drawing units from the pivot, and the path and
 * finishing steps they share. A maker constructs a draft, fills and strokes on its canvas, may
 * then apply pixel effects to its image, and finishes last, because finishing moves the sprite
 * out. The path helpers only build geometry; the caller fills or strokes it.
 */
#include "engine/art/sprites/draft.h"

#include <cmath>

namespace kv::art {

SpriteDraft::SpriteDraft(int width, int height, float pivotX, float pivotY, float drawScale,
                         float declaredPpu)
    : pivotPxX_(pivotX), pivotPxY_(pivotY), drawScale_(drawScale), canvas_(sprite_.image) {
    // The canvas was bound to this image object in the initialiser list, so the sized image is
    // assigned into that same object.
    sprite_.image = Image(width, height);
    // The sprite keeps its pivot as a fraction of the size: 32 px in a 96 px image becomes 0.333.
    // A zero size falls back to the middle instead of dividing by zero.
    sprite_.pivotX = width > 0 ? pivotX / static_cast<float>(width) : 0.5f;
    sprite_.pivotY = height > 0 ? pivotY / static_cast<float>(height) : 0.5f;
    sprite_.pixelsPerUnit = declaredPpu > 0 ? declaredPpu : drawScale;
    ResetTransform();
}

void SpriteDraft::ResetTransform() {
    // Points are scaled first and then moved to the pivot: with scale 64 and pivot (32, 138), the
    // point (0, -1) lands on pixel (32, 74).
    canvas_.SetTransform(Affine::Translate(pivotPxX_, pivotPxY_) * Affine::Scale(drawScale_));
}

Sprite SpriteDraft::FinishSticker(Color outline, float outlinePx, Color rim, float rimOpacity) {
    StickerFinish(image(), outline, outlinePx, rim, rimOpacity);
    return Finish();
}

Path RibbonPath(const std::vector<Vec2>& c, float w0, float w1) {
    Path p;
    // One point has no direction, so fewer than two give an empty path; this also keeps n - 1
    // below from being zero.
    if (c.size() < 2) return p;
    const size_t n = c.size();
    std::vector<Vec2> left, right;
    for (size_t i = 0; i < n; ++i) {
        // The ends take the direction of their single segment. Inner points use the line between
        // both neighbours, which keeps the width even through bends.
        Vec2 d = (i + 1 < n ? c[i + 1] - c[i] : c[i] - c[i - 1]).Normalized();
        if (i > 0 && i + 1 < n) d = (c[i + 1] - c[i - 1]).Normalized();
        Vec2 nrm{-d.y, d.x};
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        float hw = 0.5f * (w0 + (w1 - w0) * t);
        left.push_back(c[i] + nrm * hw);
        right.push_back(c[i] - nrm * hw);
    }
    p.MoveTo(left[0]);
    for (size_t i = 1; i < n; ++i) p.LineTo(left[i]);
    // Returns along the right side from last to first, so the two edges form one outline that does
    // not cross itself at the ends. Testing before decrementing lets the unsigned index reach 0
    // and stop.
    for (size_t i = n; i-- > 0;) p.LineTo(right[i]);
    return p.Close();
}

Path Polyline(const std::vector<Vec2>& points) {
    Path p;
    if (points.empty()) return p;
    p.MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) p.LineTo(points[i]);
    return p;
}

Vec2 FromDown(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

void StickerFinish(Image& image, Color outline, float outlinePx, Color rim, float rimOpacity) {
    // Rim light goes on before the outline, so it brightens the shape and not the dark border. An
    // opacity of 0 skips it.
    if (rimOpacity > 0) RimLight(image, rim, -2, 2, rimOpacity);
    Outline(image, outline, outlinePx);
}

}  // namespace kv::art
