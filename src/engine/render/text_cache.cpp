/*
 * Renders strings to white textures and keeps them for as long as they are asked for. Get looks
 * the string up under its font settings, renders it on a miss through a font from FontFor, and
 * stamps it with the current frame; EndFrame advances that frame and drops stale entries. Failures
 * are stored too, so a bad font or string is not retried on every draw. The destructor frees
 * textures and fonts, so the cache has to go before its renderer.
 */
#include "engine/render/text_cache.h"

#include <algorithm>

#include "platform/log.h"

namespace kv::render {
namespace {
constexpr const char* kFontFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
constexpr int kMaxPixelSize = 512;
}  // namespace

// Unknown names fall back to Sans.
FontFace FaceByName(std::string_view name) {
    return name == "display" ? FontFace::Display : FontFace::Sans;
}

TextCache::TextCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontDirs)
    : renderer_(renderer) {
    if (TTF_Init() != 0) {  // counted: every successful call is paired with TTF_Quit
        LogWarning(std::string("text: SDL_ttf failed to start (") + TTF_GetError() +
                   "); texts are not drawn");
        return;
    }
    ttfReady_ = true;
    for (int f = 0; f < 2; ++f)
        for (auto& dir : fontDirs) {
            // With an error code, a folder that cannot be read counts as having no font instead of
            // throwing.
            std::error_code ec;
            if (std::filesystem::exists(dir / kFontFiles[f], ec)) {
                fontPaths_[f] = dir / kFontFiles[f];
                break;
            }
        }
    // One face stands in for the other when only one is installed.
    if (!fontPaths_[0] && fontPaths_[1]) fontPaths_[0] = fontPaths_[1];
    if (!fontPaths_[1] && fontPaths_[0]) fontPaths_[1] = fontPaths_[0];
    if (!available())
        LogWarning(
            "text: no DejaVu Sans font found (install fonts-dejavu-core); texts are not drawn");
}

TextCache::~TextCache() {
    for (auto& [k, m] : entries_)
        for (auto& [s, e] : m)
            if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

size_t TextCache::size() const {
    size_t n = 0;
    for (auto& [k, m] : entries_) n += m.size();
    return n;
}

// Opens each face and size once. A null result is kept as well, so a font that fails to open is
// not tried again, and only the first such failure is logged.
TTF_Font* TextCache::FontFor(FontFace face, int pixelSize) {
    const int f = static_cast<int>(face);
    auto key = std::make_pair(f, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (fontPaths_[f]) {
        font = TTF_OpenFont(fontPaths_[f]->c_str(), pixelSize);
        if (!font && !reported_) {
            reported_ = true;
            LogWarning("text: cannot open " + fontPaths_[f]->string() + ": " + TTF_GetError());
        }
    }
    fonts_[key] = font;
    return font;
}

const TextTexture* TextCache::Get(FontFace face, int pixelSize, std::string_view text,
                                  LineAlign align, int wrapPixels) {
    if (!ttfReady_ || text.empty() || !available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    wrapPixels = std::clamp(wrapPixels, 0, 1 << 20);
    // The clamps above keep the fields apart: wrap width takes bits 0 to 20, alignment starts at
    // 21, size at 24 and face at 40. Sans at size 22, left aligned and unwrapped, gives 22 << 24 =
    // 369098752.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(face) << 40) | (static_cast<std::uint64_t>(pixelSize) << 24) |
        (static_cast<std::uint64_t>(align) << 21) | static_cast<std::uint64_t>(wrapPixels);
    auto& bucket = entries_[key];
    auto it = bucket.find(text);
    if (it != bucket.end()) {
        it->second.lastUsed = frame_;
        // The pointer leads into a map node, so it stays valid while other texts are added, until
        // EndFrame drops this entry.
        return it->second.tex.texture ? &it->second.tex : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* font = FontFor(face, pixelSize)) {
        const std::string s(text);
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surf = nullptr;
        // Only the wrapped renderer breaks at newlines; with a wrap width of 0 it breaks nowhere
        // else.
        if (s.find('\n') != std::string::npos || wrapPixels > 0) {
            TTF_SetFontWrappedAlign(font, align == LineAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
            surf = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white,
                                                  static_cast<Uint32>(wrapPixels));
        } else {
            surf = TTF_RenderUTF8_Blended(font, s.c_str(), white);
        }
        if (surf) {
            e.tex.texture = SDL_CreateTextureFromSurface(renderer_, surf);
            e.tex.width = surf->w;
            e.tex.height = surf->h;
            SDL_FreeSurface(surf);
            if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Stored even without a texture, so the same request returns null at once next time.
    auto [pos, _] = bucket.emplace(std::string(text), e);
    return pos->second.tex.texture ? &pos->second.tex : nullptr;
}

// Call once per frame. With 120 frames, a text last fetched at frame 0 survives 120 calls and is
// destroyed by the 121st.
void TextCache::EndFrame(int frames) {
    ++frame_;
    for (auto& [k, bucket] : entries_)
        for (auto it = bucket.begin(); it != bucket.end();) {
            if (frame_ - it->second.lastUsed > frames) {
                if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
                it = bucket.erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace kv::render
