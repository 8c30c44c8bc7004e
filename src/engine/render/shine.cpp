/*
 * Builds a band of light in an offscreen texture, cuts it to a sprite's alpha and adds the result
 * over the sprite on screen. The constructor finds out whether the renderer can do this, and Draw
 * does nothing if it cannot. The one target texture is shared by all draws, so each Draw clears it
 * first and copies it out before returning.
 */
#include "engine/render/shine.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_cache.h"

namespace kv::render {
namespace {
constexpr int kMaxTarget = 1024;
// Horizontal lean of the band across the sprite's height, as a fraction of its width.
constexpr float kLean = 0.35f;
constexpr Uint8 kBandAlpha = 190;
}  // namespace

ShineDrawer::ShineDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    // Keeps the band (already in the target) only where the sprite has alpha.
    maskMode_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                           SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_RendererInfo info;
    const bool targets =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    // The mask mode is tried on the target only to see whether the renderer accepts it; the target
    // then goes back to additive blending for its copy to the screen.
    if (targets && EnsureTarget(64, 64))
        supported_ = SDL_SetTextureBlendMode(target_, maskMode_) == 0;
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_ADD);
    verts_.reserve(6);
}

ShineDrawer::~ShineDrawer() {
    if (target_) SDL_DestroyTexture(target_);
}

// Grows the target and never shrinks it, so sprites of mixed sizes do not recreate it each time.
// Growing loses the old contents. After a failure target_ is null, so the next call tries again.
bool ShineDrawer::EnsureTarget(int w, int h) {
    if (target_ && w <= targetW_ && h <= targetH_) return true;
    if (target_) SDL_DestroyTexture(target_);
    targetW_ = std::max(w, targetW_);
    targetH_ = std::max(h, targetH_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                targetW_, targetH_);
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_ADD);
    return target_ != nullptr;
}

void ShineDrawer::Draw(const SpriteTexture& tex, const SDL_Rect* src, const SDL_FRect& dst,
                       float width, float time, SDL_RendererFlip flip) {
    if (!supported_ || width <= 0.0f || !tex.texture || dst.w < 1 || dst.h < 1) return;
    // Sprites over 1024 pixels get a smaller band, which the last copy stretches to dst.
    const int w = std::min(kMaxTarget, static_cast<int>(std::ceil(dst.w)));
    const int h = std::min(kMaxTarget, static_cast<int>(std::ceil(dst.h)));
    if (!EnsureTarget(w, h)) return;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target_) != 0) return;
    // Unblended, so the band's own alpha is written into the target for the mask to scale.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);

    // The band: bright in the middle, fading to nothing at both edges.
    const float bw = std::clamp(width, 0.01f, 2.0f) * w;
    const float travel = w + bw + kLean * w;
    // The band starts and ends just outside the sprite. With w 100 and width 0.2, bw is 20 and
    // travel 155: centre runs from -45, where the band's top right corner is at 0, to 110, where
    // its bottom left corner is at 100.
    const float centre = -bw * 0.5f - kLean * w + std::clamp(time, 0.0f, 1.0f) * travel;
    const SDL_Color clear{255, 255, 255, 0}, bright{255, 255, 255, kBandAlpha};
    auto vertex = [&](float x, float y, SDL_Color c) {
        SDL_Vertex v;
        v.position = {x, y};
        v.color = c;
        v.tex_coord = {0, 0};
        verts_.push_back(v);
    };
    verts_.clear();
    const float lean = kLean * w;
    const float xs[3] = {centre - bw * 0.5f, centre, centre + bw * 0.5f};
    const SDL_Color cs[3] = {clear, bright, clear};
    for (int i = 0; i < 3; ++i) {
        vertex(xs[i] + lean, 0, cs[i]);  // top edge leans right
        vertex(xs[i], static_cast<float>(h), cs[i]);
    }
    const int idx[12] = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()), idx, 12);

    // Cut it to the sprite's shape.
    SDL_BlendMode normal;
    SDL_GetTextureBlendMode(tex.texture, &normal);
    SDL_SetTextureBlendMode(tex.texture, maskMode_);
    // The sprite's last tint is still set on its texture, and a faded alpha would weaken the mask.
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    const SDL_Rect whole{0, 0, w, h};
    SDL_RenderCopyEx(renderer_, tex.texture, src, &whole, 0, nullptr, flip);
    SDL_SetTextureBlendMode(tex.texture, normal);

    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The target may be larger than this sprite, so only the part just drawn is copied.
    const SDL_Rect part{0, 0, w, h};
    SDL_RenderCopyF(renderer_, target_, &part, &dst);
}

}  // namespace kv::render
