#pragma once
// SDL textures of the generated sprites, made once per name and kept for the
// run. Textures are uploaded premultiplied (as the art library draws them)
// when the renderer can blend that way, otherwise converted to straight
// alpha; either way tint and fade work through DrawTint().
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture_pieces.h"

namespace kv::art {
class ArtLibrary;
}

namespace kv::render {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    /// Origin from the top-left, in image pixels.
    float pivotX = 0, pivotY = 0;
    float pixelsPerUnit = 64;
    bool premultiplied = false;
    /// The smallest rectangle holding every pixel that shows (w == 0: none
    /// does); world drawing copies only this part, so transparent margins
    /// cost no fill.
    SDL_Rect visible{};
    /// Every pixel of the texture is fully opaque: drawn without a fade it
    /// needs no blending.
    bool opaque = false;
    /// A large texture's parts worth drawing (none: drawn whole), for
    /// unrotated draws (texture_pieces.h).
    std::vector<TexturePiece> pieces;
    /// How the texture blends when it does.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

/// Colour and alpha modulation for one draw of a texture with a tint in
/// straight alpha (premultiplied textures need their colour faded too).
void ApplyTint(const SpriteTexture& t, float r, float g, float b, float a);

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, art::ArtLibrary& library);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of a named sprite, or null for an unknown name (reported
    /// once) or an empty one.
    const SpriteTexture* Get(std::string_view name);
    /// The pressed look of a sprite ("<name>_pressed"), or null when the art
    /// has none. Remembered per name, so asking every frame costs no string.
    const SpriteTexture* Pressed(std::string_view name);
    /// A 1x1 white texture for plain rectangles and coloured panels.
    const SpriteTexture& White();
    bool premultipliedBlending() const { return premultiplied_; }
    size_t size() const { return textures_.size(); }

private:
    SpriteTexture Upload(const std::string& name);

    SDL_Renderer* renderer_;
    art::ArtLibrary& library_;
    bool premultiplied_ = false;
    SDL_BlendMode premulMode_;
    std::map<std::string, SpriteTexture, std::less<>> textures_;
    std::map<std::string, const SpriteTexture*, std::less<>> pressed_;
    SpriteTexture white_;
};

}  // namespace kv::render
