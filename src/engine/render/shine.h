#pragma once
// The shine sweep of a material: a soft diagonal band of light crossing a
// sprite, kept inside the sprite's own shape. The material floats "_Width"
// (band width as a fraction of the sprite's width; 0 = no shine) and
// "_TimeController" (0..1, the band's travel from left to right) drive it.
//
// It is drawn through an offscreen texture and custom blend modes; renderers
// without them (the software one) show no shine, a decoration only.
#include <SDL.h>

#include <vector>

namespace kv::render {

struct SpriteTexture;

class ShineDrawer {
public:
    explicit ShineDrawer(SDL_Renderer* renderer);
    ~ShineDrawer();
    ShineDrawer(const ShineDrawer&) = delete;
    ShineDrawer& operator=(const ShineDrawer&) = delete;

    bool supported() const { return supported_; }
    /// Adds the band over a texture already drawn at `dst` (logical pixels).
    /// `src` null: the whole texture. `flip` as the sprite was drawn.
    void Draw(const SpriteTexture& tex, const SDL_Rect* src, const SDL_FRect& dst, float width,
              float time, SDL_RendererFlip flip = SDL_FLIP_NONE);

private:
    bool EnsureTarget(int w, int h);

    SDL_Renderer* renderer_;
    bool supported_ = false;
    SDL_BlendMode maskMode_;
    SDL_Texture* target_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    std::vector<SDL_Vertex> verts_;
};

}  // namespace kv::render
