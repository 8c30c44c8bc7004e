#include "engine/render/texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/art/art_library.h"
#include "platform/log.h"

namespace kv::render {
namespace {
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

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
    premulMode_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer knows only the built-in blend modes.
    if (SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        premultiplied_ = SDL_SetTextureBlendMode(probe, premulMode_) == 0;
        SDL_DestroyTexture(probe);
    }
    white_.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_.texture) {
        const Uint32 px = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_.texture, nullptr, &px, 4);
        SDL_SetTextureBlendMode(white_.texture, SDL_BLENDMODE_BLEND);
    }
    white_.width = white_.height = 1;
    white_.pivotX = white_.pivotY = 0.5f;
    white_.pixelsPerUnit = 1;
}

TextureCache::~TextureCache() {
    for (auto& [n, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
}

const SpriteTexture& TextureCache::White() {
    return white_;
}

const SpriteTexture* TextureCache::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = textures_.find(name);
    if (it == textures_.end())
        it = textures_.emplace(std::string(name), Upload(std::string(name))).first;
    return it->second.texture ? &it->second : nullptr;
}

const SpriteTexture* TextureCache::Pressed(std::string_view name) {
    auto it = pressed_.find(name);
    if (it != pressed_.end()) return it->second;
    const std::string variant = std::string(name) + "_pressed";
    const SpriteTexture* t = library_.Has(variant) ? Get(variant) : nullptr;
    pressed_.emplace(std::string(name), t);
    return t;
}

SpriteTexture TextureCache::Upload(const std::string& name) {
    SpriteTexture out;
    const art::Sprite* s = library_.Get(name);
    if (!s) {
        LogWarning("render: no sprite named '" + name + "'");
        return out;
    }
    const art::Image& img = s->image;
    if (img.empty()) return out;
    out.width = img.width();
    out.height = img.height();
    out.pivotX = s->pivotX * img.width();
    out.pivotY = s->pivotY * img.height();
    out.pixelsPerUnit = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 64.0f;
    out.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    img.width(), img.height());
    if (!out.texture) {
        LogWarning("render: cannot create the texture of '" + name + "': " + SDL_GetError());
        return out;
    }
    // RGBA32 is r, g, b, a in memory order, the layout of Rgba8.
    if (premultiplied_) {
        SDL_UpdateTexture(out.texture, nullptr, img.pixels().data(), img.width() * 4);
        out.blend = premulMode_;
        out.premultiplied = true;
    } else {
        const std::vector<art::Rgba8> straight = img.Unpremultiplied();
        SDL_UpdateTexture(out.texture, nullptr, straight.data(), img.width() * 4);
        out.blend = SDL_BLENDMODE_BLEND;
    }
    SDL_SetTextureBlendMode(out.texture, out.blend);
    TextureCoverage cover = MeasureCoverage(img);
    out.visible = cover.visible;
    out.opaque = cover.opaque;
    out.pieces = std::move(cover.pieces);
    return out;
}

}  // namespace kv::render
