/*
 * Turns draw items into SDL render calls and works out where they land on screen. CropToVisible
 * narrows an item to its texture's visible part and records the blend mode that Submit puts back
 * after an unblended draw, so it must run before an opaque item is submitted. OnScreen tests the
 * box from Bounds, which takes rotation into account.
 */
#include "engine/render/draw_item.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_cache.h"

namespace kv::render {
namespace {
// The clamp keeps the cast in range and the added half rounds to nearest: 0.5 gives 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void Submit(SDL_Renderer* r, const DrawItem& it) {
    Submit(r, it, it.src.w > 0 ? &it.src : nullptr, it.dst, it.opaque);
}

void Submit(SDL_Renderer* r, const DrawItem& it, const SDL_Rect* src, const SDL_FRect& dst,
            bool opaque) {
    if (!it.texture || it.a <= 0.0f) return;
    // Premultiplied colours already contain their alpha, and the alpha mod scales only the alpha
    // channel, so a fade must scale the colour too: r = 1 with a = 0.5 sends 128 for both.
    if (it.premultiplied)
        SDL_SetTextureColorMod(it.texture, ToByte(it.r * it.a), ToByte(it.g * it.a),
                               ToByte(it.b * it.a));
    else
        SDL_SetTextureColorMod(it.texture, ToByte(it.r), ToByte(it.g), ToByte(it.b));
    SDL_SetTextureAlphaMod(it.texture, ToByte(it.a));
    // Unblended is the same picture for opaque pixels, at a fraction of the
    // fill cost; the texture keeps its mode for every other draw.
    const bool solid = opaque && it.a >= 1.0f;
    if (solid) SDL_SetTextureBlendMode(it.texture, SDL_BLENDMODE_NONE);
    if (it.angle == 0.0 && it.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r, it.texture, src, &dst);
    else
        SDL_RenderCopyExF(r, it.texture, src, &dst, it.angle, &it.centre, it.flip);
    if (solid) SDL_SetTextureBlendMode(it.texture, it.blend);
}

void CropToVisible(DrawItem& it, const SpriteTexture& tex) {
    it.blend = tex.blend;
    it.sprite = &tex;
    const SDL_Rect v = tex.visible;
    // Without a visible area the item keeps its full rectangle and its opaque flag.
    if (v.w <= 0 || tex.width <= 0 || tex.height <= 0) return;
    it.opaque = tex.opaque;
    if (v.w == tex.width && v.h == tex.height) return;
    // Screen pixels per texel. A texture 100 wide drawn 200 wide gives 2, so a visible part at x =
    // 10, 30 wide, starts 20 pixels in, or 120 when mirrored, and is 60 wide.
    const float kx = it.dst.w / static_cast<float>(tex.width);
    const float ky = it.dst.h / static_cast<float>(tex.height);
    // A mirrored draw shows the texture's right margin on the left.
    const int left = (it.flip & SDL_FLIP_HORIZONTAL) ? tex.width - v.x - v.w : v.x;
    const int top = (it.flip & SDL_FLIP_VERTICAL) ? tex.height - v.y - v.h : v.y;
    const float ox = static_cast<float>(left) * kx, oy = static_cast<float>(top) * ky;
    it.dst = {it.dst.x + ox, it.dst.y + oy, static_cast<float>(v.w) * kx,
              static_cast<float>(v.h) * ky};
    it.centre = {it.centre.x - ox, it.centre.y - oy};  // the same point on screen
    it.src = v;
}

SDL_FRect Bounds(const DrawItem& it) {
    if (it.angle == 0.0) return it.dst;
    const double rad = it.angle * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    const float ox = it.dst.x + it.centre.x, oy = it.dst.y + it.centre.y;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // Corners relative to the pivot, which is what they turn around. A 4x2 item at the origin with
    // its pivot at (2, 1), turned 90 degrees, gets the box x = 1, y = -1, 2 wide and 4 high.
    const float xs[2] = {-it.centre.x, it.dst.w - it.centre.x};
    const float ys[2] = {-it.centre.y, it.dst.h - it.centre.y};
    for (float x : xs)
        for (float y : ys) {
            const float px = ox + x * c - y * s, py = oy + x * s + y * c;
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool OnScreen(const DrawItem& it, float width, float height) {
    const SDL_FRect b = Bounds(it);
    // Strict comparisons, so a box that only touches a screen edge counts as off screen.
    return b.x < width && b.y < height && b.x + b.w > 0 && b.y + b.h > 0;
}

}  // namespace kv::render
