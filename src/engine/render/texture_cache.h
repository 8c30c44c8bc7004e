#pragma once
// SDL textures of the generated sprites, made once per name and kept for the
// run. Textures are uploaded premultiplied (as the art library draws them)
// when the renderer can blend that way, otherwise converted to straight
// alpha; either way tint and fade work through DrawTint().
//
// The software renderer copies a texture 1:1 many times faster than scaled
// (a scaled, blended copy goes through two scratch surfaces) or mirrored, and
// fastest in the window's own pixel format: there textures are uploaded in
// that format, and a sprite drawn at a steady size gets a copy resized and
// mirrored once to what it covers on screen (`Resized`), rebuilt when that
// size changes (a window resize) and dropped when no longer drawn. There a
// sprite's texture at its own size is made only when something draws it at
// that size (`Pixels`), and let go again when nothing has for a while: the
// layers and tiles of a level draw only their resized copies, and their art
// stays in the art library to make either again.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/texture_pieces.h"

namespace kv::art {
class ArtLibrary;
class Image;
}  // namespace kv::art

namespace kv::render {

struct SpriteTexture {
    /// The pixels at the sprite's own size. With the software renderer null
    /// until something draws it at that size: draw through
    /// `TextureCache::Pixels`.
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
    /// The art it was made from (owned by the art library).
    const art::Image* image = nullptr;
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

    /// The texture of a named sprite, ready to draw at its own size, or null
    /// for an unknown name (reported once) or an empty one.
    const SpriteTexture* Get(std::string_view name);
    /// Like `Get`, but only the sprite's size and coverage: its pixels at its
    /// own size may not be made yet, for a draw that may only need a resized
    /// copy; draw it through `Pixels`.
    const SpriteTexture* Measure(std::string_view name);
    /// The texture of one of this cache's sprites at its own size, made now
    /// if it was never made or was let go; null if it cannot be made.
    SDL_Texture* Pixels(const SpriteTexture& t);
    /// The pressed look of a sprite ("<name>_pressed"), or null when the art
    /// has none. Remembered per name, so asking every frame costs no string.
    const SpriteTexture* Pressed(std::string_view name);
    /// Whether drawing `Resized` copies pays (the software renderer).
    bool resizesOnce() const { return resizesOnce_ && resizing_; }
    /// Resized copies on (the default) or off, where they pay: off, every
    /// copy is scaled by the renderer, for comparing.
    void SetResizing(bool on) { resizing_ = on; }
    /// `base` mirrored as `flip` says and resized to cover `width` x `height`
    /// real pixels (rounded up, `ResampledSize`), for 1:1 copies; null when
    /// the renderer does not need it or the copy cannot be made (then draw
    /// `base` scaled). One copy per texture and mirroring is kept: asking
    /// for another size replaces it.
    const SpriteTexture* Resized(const SpriteTexture& base, float width, float height,
                                 SDL_RendererFlip flip);
    /// Once a frame: resized copies, and textures made on demand, not drawn
    /// for a while are released.
    void EndFrame();
    size_t resizedCount() const { return resized_.size(); }
    /// Sprites whose texture at their own size is held now.
    size_t pixelsCount() const;
    /// A 1x1 white texture for plain rectangles and coloured panels.
    const SpriteTexture& White();
    bool premultipliedBlending() const { return premultiplied_; }
    size_t size() const { return textures_.size(); }

private:
    SpriteTexture Upload(const std::string& name);
    // A texture of `img` (premultiplied) with its coverage measured.
    SpriteTexture Make(const art::Image& img, const std::string& name);
    // The coverage and blending of `img`, without pixels.
    SpriteTexture Measured(const art::Image& img) const;
    // The pixels of `img` as a texture for this renderer.
    SDL_Texture* MakePixels(const art::Image& img, const std::string& name) const;
    // Whether sprites' own-size textures wait until drawn (the software
    // renderer, where most draws use resized copies).
    bool onDemand() const { return resizesOnce_; }

    struct ResizedCopy {
        float width = 0, height = 0;
        SpriteTexture texture;
        std::uint64_t lastUsed = 0;
    };
    void Release(SpriteTexture& t);

    SDL_Renderer* renderer_;
    art::ArtLibrary& library_;
    bool premultiplied_ = false;
    bool resizesOnce_ = false;
    bool resizing_ = true;
    SDL_PixelFormatEnum format_ = SDL_PIXELFORMAT_RGBA32;
    SDL_BlendMode premulMode_;
    std::uint64_t frame_ = 0;
    std::map<std::pair<const SpriteTexture*, int>, ResizedCopy> resized_;
    std::map<std::string, SpriteTexture, std::less<>> textures_;
    // Textures made on demand, with the frame they were last drawn in.
    std::map<SpriteTexture*, std::uint64_t> onDemand_;
    std::map<std::string, const SpriteTexture*, std::less<>> pressed_;
    SpriteTexture white_;
};

}  // namespace kv::render
