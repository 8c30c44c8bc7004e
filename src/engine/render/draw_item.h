#pragma once
// One textured quad ready for SDL, with the keys that order it. Renderers
// fill a reused vector of these each frame, sort it and submit it.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kv::render {

struct SpriteTexture;

struct DrawItem {
    int layer = 0;
    int order = 0;
    std::uint32_t seq = 0;  // creation order of the object; breaks ties
    std::uint32_t sub = 0;  // particle index inside one system
    SDL_Texture* texture = nullptr;
    bool premultiplied = false;
    /// Opaque where it is drawn (src): without a fade it is copied unblended.
    bool opaque = false;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // the texture's own mode
    /// The sprite whose pieces an unrotated draw may be split into.
    const SpriteTexture* sprite = nullptr;
    SDL_Rect src{};  // w == 0: the whole texture
    SDL_FRect dst{};
    SDL_FPoint centre{};  // rotation centre inside dst
    double angle = 0;     // degrees clockwise on screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    float r = 1, g = 1, b = 1, a = 1;  // straight-alpha tint
    // A material's shine sweep over the sprite (width 0: none).
    const SpriteTexture* shineSprite = nullptr;
    float shineWidth = 0, shineTime = 0;
};

/// Draw order: sorting layer, then order in the layer, then creation.
inline bool DrawsBefore(const DrawItem& x, const DrawItem& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.seq != y.seq) return x.seq < y.seq;
    return x.sub < y.sub;
}

/// Narrows an item that shows a whole texture to the part of it that shows
/// (its transparent margins cost no fill), keeping its place and rotation.
void CropToVisible(DrawItem& item, const SpriteTexture& tex);

/// Submits one item (tint applied to its texture first).
void Submit(SDL_Renderer* r, const DrawItem& item);
/// Submits the part `src` (null: the item's own) of an item's texture to
/// `dst`; `opaque`: every pixel of it is, so without a fade it is copied
/// unblended.
void Submit(SDL_Renderer* r, const DrawItem& item, const SDL_Rect* src, const SDL_FRect& dst,
            bool opaque);

/// Screen-space bounding box of a rotated item.
SDL_FRect Bounds(const DrawItem& item);
bool OnScreen(const DrawItem& item, float width, float height);

}  // namespace kv::render
