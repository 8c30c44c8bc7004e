/*
 * Turns the art library's sprites into SDL textures and hands out pointers to its own entries.
 * Measure makes the entry for a name once; Get also goes through Pixels, which supplies the
 * texture itself. In on-demand mode entries start with measurements only, get their pixels at
 * first use and lose them again in EndFrame after long disuse. Resized keeps scaled copies on the
 * side, one per sprite and flip. EndFrame is the clock for both kinds of release, so it has to run
 * once per frame.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/render/texture_resample.h"
#include "platform/log.h"

namespace kv::render {
namespace {
// Rounds to nearest: 0.5 gives 128. Tints above 1 are cut to 255.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Frames a resized copy, or a texture made on demand, may go undrawn before
// it is released (a few seconds:
// long enough to pass a stretch of level without its tiles, short enough
// that another world's backdrops do not pile up).
constexpr std::uint64_t kResizedIdleFrames = 300;

// The software renderer draws into the window's surface: textures with the
// same colour layout plus alpha are copied without converting each pixel.
SDL_PixelFormatEnum SoftwareTextureFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // A renderer without a window has no format to match and gets RGBA32.
    const Uint32 f = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    switch (f) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_PIXELFORMAT_RGBA32;
    }
}

// Keeps just the two flip bits, so equal flips give equal keys in resized_.
int FlipBits(SDL_RendererFlip flip) {
    return static_cast<int>(flip) & (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
}
}  // namespace

// Premultiplied pixels are added to the screen without being scaled by alpha, so a fade has to
// darken the colour too: white at alpha 0.5 sets all four values to 128. The tint stays on the
// texture, so set it again before each differently tinted draw.
void ApplyTint(const SpriteTexture& t, float r, float g, float b, float a) {
    if (t.premultiplied) {
        SDL_SetTextureColorMod(t.texture, ToByte(r * a), ToByte(g * a), ToByte(b * a));
    } else {
        SDL_SetTextureColorMod(t.texture, ToByte(r), ToByte(g), ToByte(b));
    }
    SDL_SetTextureAlphaMod(t.texture, ToByte(a));
}

TextureCache::TextureCache(SDL_Renderer* renderer, art::ArtLibrary& library)
    : renderer_(renderer), library_(library) {
    // Result = source + destination * (1 - source alpha), for colour and alpha alike.
    premulMode_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer knows only the built-in blend modes.
    if (SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        // Decides which pixel form MakePixels uploads, so it must be settled before any sprite is
        // made.
        premultiplied_ = SDL_SetTextureBlendMode(probe, premulMode_) == 0;
        SDL_DestroyTexture(probe);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        resizesOnce_ = true;
        format_ = SoftwareTextureFormat(renderer_);
    }
    white_.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_.texture) {
        // All bits set, so byte order does not matter.
        const Uint32 px = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_.texture, nullptr, &px, 4);
        SDL_SetTextureBlendMode(white_.texture, SDL_BLENDMODE_BLEND);
    }
    white_.width = white_.height = 1;
    white_.pivotX = white_.pivotY = 0.5f;
    white_.pixelsPerUnit = 1;
}

TextureCache::~TextureCache() {
    for (auto& [key, r] : resized_) Release(r.texture);
    for (auto& [n, t] : textures_) Release(t);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
}

const SpriteTexture& TextureCache::White() {
    return white_;
}

// Unknown names are stored as empty entries, so the library is asked and the warning logged once
// per name. In on-demand mode the result may have no texture yet: call Pixels before drawing it.
const SpriteTexture* TextureCache::Measure(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = textures_.find(name);
    if (it == textures_.end())
        it = textures_.emplace(std::string(name), Upload(std::string(name))).first;
    const SpriteTexture& t = it->second;
    return t.texture || (onDemand() && t.image) ? &t : nullptr;
}

const SpriteTexture* TextureCache::Get(std::string_view name) {
    const SpriteTexture* t = Measure(name);
    return t && Pixels(*t) ? t : nullptr;
}

// Gives the texture to draw with, making it if needed, and renews its last use so that EndFrame
// keeps it. Textures not listed in onDemand_, such as the white one, are returned as they are.
SDL_Texture* TextureCache::Pixels(const SpriteTexture& t) {
    if (!onDemand()) return t.texture;
    // Every sprite handed out is one of this cache's own, never const.
    auto& own = const_cast<SpriteTexture&>(t);
    if (own.texture) {
        if (auto it = onDemand_.find(&own); it != onDemand_.end()) it->second = frame_;
        return own.texture;
    }
    if (!own.image) return nullptr;
    own.texture = MakePixels(*own.image, "a sprite");
    // Clearing image makes Measure return null for this sprite from now on.
    if (!own.texture) {
        own.image = nullptr;  // reported once; drawn no more
        return nullptr;
    }
    // The entry's address is the key here, and pressed_ and resized_ hold such addresses too, so
    // entries in textures_ must not move or be erased.
    onDemand_[&own] = frame_;
    return own.texture;
}

// Counts named sprites that hold pixels now; the white texture and resized copies are left out.
size_t TextureCache::pixelsCount() const {
    size_t n = 0;
    for (const auto& [name, t] : textures_) n += t.texture != nullptr;
    return n;
}

const SpriteTexture* TextureCache::Pressed(std::string_view name) {
    auto it = pressed_.find(name);
    if (it == pressed_.end()) {
        const std::string variant = std::string(name) + "_pressed";
        // Asking Has first avoids the missing-sprite warning for sprites with no pressed variant,
        // and the null is remembered.
        it = pressed_.emplace(std::string(name), library_.Has(variant) ? Measure(variant) : nullptr)
                 .first;
    }
    const SpriteTexture* t = it->second;
    // Asked on each call, since EndFrame may have released the pixels since the last one.
    return t && Pixels(*t) ? t : nullptr;
}

SpriteTexture TextureCache::Upload(const std::string& name) {
    const art::Sprite* s = library_.Get(name);
    if (!s) {
        LogWarning("render: no sprite named '" + name + "'");
        return {};
    }
    const art::Image& img = s->image;
    if (img.empty()) return {};
    SpriteTexture out = onDemand() ? Measured(img) : Make(img, name);
    // The library's pivots are fractions and ours are pixels: 0.5 on a 128 pixel wide image gives
    // 64.
    out.pivotX = s->pivotX * img.width();
    out.pivotY = s->pivotY * img.height();
    out.pixelsPerUnit = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 64.0f;
    // Borrowed from the library, which must keep the image in place for later calls to Pixels and
    // Resized.
    out.image = &img;
    return out;
}

// Fills in what can be known without a texture: size, blend mode and which parts are visible or
// opaque. The pivot, scale and image are left to the caller.
SpriteTexture TextureCache::Measured(const art::Image& img) const {
    SpriteTexture out;
    out.width = img.width();
    out.height = img.height();
    out.premultiplied = premultiplied_;
    out.blend = premultiplied_ ? premulMode_ : SDL_BLENDMODE_BLEND;
    TextureCoverage cover = MeasureCoverage(img);
    out.visible = cover.visible;
    out.opaque = cover.opaque;
    out.pieces = std::move(cover.pieces);
    return out;
}

SDL_Texture* TextureCache::MakePixels(const art::Image& img, const std::string& name) const {
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
    if (!tex) {
        LogWarning("render: cannot create the texture of '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    // RGBA32 is r, g, b, a in memory order, the layout of Rgba8.
    if (premultiplied_) {
        // Uploaded without conversion, so format_ must be RGBA32 on this path.
        SDL_UpdateTexture(tex, nullptr, img.pixels().data(), img.width() * 4);
        SDL_SetTextureBlendMode(tex, premulMode_);
    } else {
        // The built-in blend mode multiplies by alpha itself; premultiplied pixels would be
        // darkened twice at soft edges.
        std::vector<art::Rgba8> straight = img.Unpremultiplied();
        if (format_ != SDL_PIXELFORMAT_RGBA32)
            SDL_ConvertPixels(img.width(), img.height(), SDL_PIXELFORMAT_RGBA32, straight.data(),
                              img.width() * 4, format_, straight.data(), img.width() * 4);
        SDL_UpdateTexture(tex, nullptr, straight.data(), img.width() * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    return tex;
}

SpriteTexture TextureCache::Make(const art::Image& img, const std::string& name) {
    SpriteTexture out = Measured(img);
    out.texture = MakePixels(img, name);
    return out;
}

// Returns a copy resampled to this exact size, or null where the caller has to scale the base
// sprite itself. A new size replaces the earlier copy for the same sprite and flip.
const SpriteTexture* TextureCache::Resized(const SpriteTexture& base, float width, float height,
                                           SDL_RendererFlip flip) {
    if (!resizesOnce() || !base.image || ResampledSize(width) <= 0 || ResampledSize(height) <= 0)
        return nullptr;
    ResizedCopy& r = resized_[{&base, FlipBits(flip)}];
    r.lastUsed = frame_;
    // A steady camera asks for the same size every frame; float noise in it
    // is no reason to resample.
    constexpr float kSame = 1e-3f;
    // A size of 100.0004 still matches a copy made for 100, while 100.01 makes a new one.
    if (std::fabs(r.width - width) < kSame && std::fabs(r.height - height) < kSame)
        return r.texture.texture ? &r.texture : nullptr;
    Release(r.texture);
    // Stored before resampling, so a size that fails returns null next time without another
    // attempt.
    r.width = width;
    r.height = height;
    const art::Image img =
        Resampled(*base.image, width, height, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
    if (img.empty()) return nullptr;
    // Make leaves image unset, so the copy does not point at the local img.
    r.texture = Make(img, "a resized sprite");
    // Pivot and scale follow the new size so that the sprite keeps its place and world size: from
    // 128 to 96 pixels wide, a pivot of 64 and 64 pixels per unit both become 48, still 2 units
    // across.
    r.texture.pivotX = base.pivotX * width / static_cast<float>(base.width);
    r.texture.pivotY = base.pivotY * height / static_cast<float>(base.height);
    r.texture.pixelsPerUnit = base.pixelsPerUnit * width / static_cast<float>(base.width);
    return r.texture.texture ? &r.texture : nullptr;
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = onDemand_.begin(); it != onDemand_.end();) {
        if (frame_ - it->second > kResizedIdleFrames) {
            // Only the pixels go; the entry and pointers to it stay valid, and Pixels can make
            // them again. The 301st call after the last use is the one that releases them.
            Release(*it->first);
            it = onDemand_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = resized_.begin(); it != resized_.end();) {
        if (frame_ - it->second.lastUsed > kResizedIdleFrames) {
            Release(it->second.texture);
            // Here the whole copy goes, so a pointer from Resized should be fetched anew each
            // frame.
            it = resized_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Release(SpriteTexture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    // Null tells Pixels to make the texture again, and makes a second release harmless.
    t.texture = nullptr;
}

}  // namespace kv::render
