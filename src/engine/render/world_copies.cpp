// The world pass's copies: each sorted item is one copy, or, unrotated and
// with a large texture, one copy per piece of it that shows (clear parts cost
// nothing, solid parts are copied unblended). Walked front to back, copies
// wholly behind opaque ones nearer the camera are dropped.
#include <cmath>

#include "engine/render/texture_cache.h"
#include "engine/render/world_renderer.h"

namespace kv::render {
namespace {

// A logical coordinate on a whole real pixel, so pieces that share an edge
// share a pixel boundary (the bias keeps truncating renderers on it).
float Snap(float v, float scale) {
    return scale > 0 ? (std::round(v * scale) + 0.01f) / scale : v;
}

}  // namespace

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
            float x0 = Snap(screenX(src.x), outputScale),
                  x1 = Snap(screenX(src.x + src.w), outputScale);
            float y0 = Snap(screenY(src.y), outputScale),
                  y1 = Snap(screenY(src.y + src.h), outputScale);
            if (x1 < x0) std::swap(x0, x1);
            if (y1 < y0) std::swap(y0, y1);
            if (x1 - x0 < 0.5f / std::max(outputScale, 1.0f) || y1 - y0 <= 0.0f) continue;
            copies_.push_back({&it, src, {x0, y0, x1 - x0, y1 - y0}, p.opaque, false});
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
