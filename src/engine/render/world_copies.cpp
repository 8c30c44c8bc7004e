// The world pass's copies: each sorted item is one copy, or, unrotated and
// with a large texture, one copy per piece of it that shows (clear parts cost
// nothing, solid parts are copied unblended). Walked front to back, copies
// wholly behind opaque ones nearer the camera are dropped.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/texture_cache.h"
#include "engine/render/texture_resample.h"
#include "engine/render/world_renderer.h"

namespace kv::render {
namespace {

constexpr float kBias = 0.01f;

// A whole real pixel coordinate nudged so that truncating it, as the software
// renderer does (toward zero, also left of the screen), gives it back.
float OnPixel(float whole) {
    return whole < 0 ? whole - kBias : whole + kBias;
}

// The logical rectangle between two corners rounded to whole real pixels, so
// pieces that share an edge share a pixel boundary. The bias keeps renderers
// that truncate (the software one) on the intended pixel, and its size on the
// intended count of pixels.
SDL_FRect Snapped(float x0, float y0, float x1, float y1, float scale) {
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    if (scale <= 0) return {x0, y0, x1 - x0, y1 - y0};
    const float rx0 = std::round(x0 * scale), ry0 = std::round(y0 * scale);
    const float rx1 = std::round(x1 * scale), ry1 = std::round(y1 * scale);
    return {OnPixel(rx0) / scale, OnPixel(ry0) / scale, (rx1 - rx0 + kBias) / scale,
            (ry1 - ry0 + kBias) / scale};
}

// An object scaled by exactly one (or mirrored by it) draws at one size for
// as long as the camera and window keep theirs; a tweened scale would ask
// for a new resized copy every frame.
bool SteadyScale(float s) {
    return std::fabs(std::fabs(s) - 1.0f) < 1e-4f;
}

}  // namespace

bool WorldRenderer::UseResized(DrawItem& it, const SpriteTexture*& tex, Vec3 scale,
                               float outputScale, SDL_Point& end) {
    if (!textures_.resizesOnce() || it.angle != 0.0 || outputScale <= 0 || !SteadyScale(scale.x) ||
        !SteadyScale(scale.y))
        return false;
    const float exactW = it.dst.w * outputScale, exactH = it.dst.h * outputScale;
    const int w = ResampledSize(exactW), h = ResampledSize(exactH);
    // Already its size on screen, give or take a fraction of a pixel: copied
    // as it is, 1:1.
    const bool asItIs = w == tex->width && h == tex->height && it.flip == SDL_FLIP_NONE;
    const SpriteTexture* resized = asItIs ? tex : textures_.Resized(*tex, exactW, exactH, it.flip);
    SDL_Texture* pixels = !resized ? nullptr : asItIs ? textures_.Pixels(*tex) : resized->texture;
    if (!pixels) return false;
    // The copy's pixels hold the item at its exact scale from its top-left
    // corner; rounded up, the last column or row may reach a little further.
    end = {static_cast<int>(std::lround((it.dst.x + it.dst.w) * outputScale)),
           static_cast<int>(std::lround((it.dst.y + it.dst.h) * outputScale))};
    const float kx = static_cast<float>(resized->width) / exactW;
    const float ky = static_cast<float>(resized->height) / exactH;
    it.dst.w *= kx;
    it.dst.h *= ky;
    it.centre = {it.centre.x * kx, it.centre.y * ky};
    it.texture = pixels;
    it.premultiplied = resized->premultiplied;
    it.flip = SDL_FLIP_NONE;  // mirrored in the copy
    tex = resized;
    return true;
}

void WorldRenderer::SnapToPixels(DrawItem& it, float outputScale, bool keepSize) {
    if (it.angle != 0.0 || outputScale <= 0) return;
    // Neighbouring tiles share a rounded edge, so no gap opens between them.
    // The small bias keeps renderers that truncate (the software one) on the
    // intended pixel.
    const float x0 = std::round(it.dst.x * outputScale), y0 = std::round(it.dst.y * outputScale);
    const float x1 = keepSize ? x0 + std::round(it.dst.w * outputScale)
                              : std::round((it.dst.x + it.dst.w) * outputScale);
    const float y1 = keepSize ? y0 + std::round(it.dst.h * outputScale)
                              : std::round((it.dst.y + it.dst.h) * outputScale);
    it.dst = {OnPixel(x0) / outputScale, OnPixel(y0) / outputScale, (x1 - x0 + kBias) / outputScale,
              (y1 - y0 + kBias) / outputScale};
}

void WorldRenderer::EndAt(DrawItem& it, SDL_Point end, float outputScale) {
    if (!it.sprite || outputScale <= 0) return;
    if (it.src.w <= 0) it.src = {0, 0, it.sprite->width, it.sprite->height};
    const int x1 = static_cast<int>(std::lround((it.dst.x + it.dst.w) * outputScale));
    const int y1 = static_cast<int>(std::lround((it.dst.y + it.dst.h) * outputScale));
    if (x1 > end.x && it.src.w > x1 - end.x) {
        it.src.w -= x1 - end.x;
        it.dst.w = (static_cast<float>(it.src.w) + kBias) / outputScale;
    }
    if (y1 > end.y && it.src.h > y1 - end.y) {
        it.src.h -= y1 - end.y;
        it.dst.h = (static_cast<float>(it.src.h) + kBias) / outputScale;
    }
}

void WorldRenderer::SplitIntoCopies(float outputScale) {
    copies_.clear();
    for (const DrawItem& it : items_) {
        const SpriteTexture* tex = it.sprite;
        if (!fillSaving_ || !tex || tex->pieces.empty() || it.angle != 0.0 ||
            it.shineWidth > 0.0f) {
            copies_.push_back({&it, {}, it.dst, it.opaque, false});
            continue;
        }
        // Texture pixels to the screen, through the item's own part of it.
        const SDL_Rect whole{0, 0, tex->width, tex->height};
        const SDL_Rect own = it.src.w > 0 ? it.src : whole;
        const float kx = it.dst.w / static_cast<float>(own.w);
        const float ky = it.dst.h / static_cast<float>(own.h);
        const bool flipH = it.flip & SDL_FLIP_HORIZONTAL, flipV = it.flip & SDL_FLIP_VERTICAL;
        auto screenX = [&](int u) {
            return it.dst.x + (flipH ? own.x + own.w - u : u - own.x) * kx;
        };
        auto screenY = [&](int v) {
            return it.dst.y + (flipV ? own.y + own.h - v : v - own.y) * ky;
        };
        for (const TexturePiece& p : tex->pieces) {
            SDL_Rect src;
            if (!SDL_IntersectRect(&p.src, &own, &src)) continue;
            const SDL_FRect dst = Snapped(screenX(src.x), screenY(src.y), screenX(src.x + src.w),
                                          screenY(src.y + src.h), outputScale);
            if (dst.w < 0.5f / std::max(outputScale, 1.0f) ||
                dst.h < 0.5f / std::max(outputScale, 1.0f))
                continue;
            copies_.push_back({&it, src, dst, p.opaque, false});
        }
    }
}

void WorldRenderer::HideCovered(float outputScale) {
    cover_.Clear(outputScale);
    if (!fillSaving_) return;
    for (size_t i = copies_.size(); i-- > 0;) {
        Copy& c = copies_[i];
        const bool flat = c.item->angle == 0.0;
        if (cover_.Hidden(flat ? c.dst : Bounds(*c.item))) {
            c.hidden = true;
            ++stats_.hidden;
            continue;
        }
        if (flat && c.opaque && c.item->a >= 1.0f) cover_.Cover(c.dst);
    }
}

}  // namespace kv::render
