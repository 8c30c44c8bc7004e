#pragma once
// Text through SDL2_ttf: DejaVu Sans for text, DejaVu Sans Bold for titles.
// Each distinct (font, size, string) is rendered once in white and kept while
// it is drawn; colour comes from texture modulation. Without a font file the
// game runs on with texts left out (reported once).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::render {

enum class FontFace { Sans = 0, Display = 1 };
FontFace FaceByName(std::string_view name);

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels of the texture
};

/// Horizontal alignment of the lines of a multi-line text.
enum class LineAlign { Left, Center, Right };

class TextCache {
public:
    /// `fontDirs` are searched in order for the font files.
    TextCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontDirs);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool available() const { return fontPaths_[0].has_value() || fontPaths_[1].has_value(); }
    /// The texture of a text at a pixel size (em height), or null when there
    /// is no font or nothing to draw. With `wrapPixels` > 0 lines break at
    /// words to fit that width; explicit newlines always break.
    const TextTexture* Get(FontFace face, int pixelSize, std::string_view text, LineAlign align,
                           int wrapPixels = 0);
    /// Drops what was not drawn during the last `frames` calls.
    void EndFrame(int frames = 120);
    /// Ratio of a capital letter's height to the em size (for world texts
    /// sized by their capital letters).
    float CapHeightRatio() const { return 0.73f; }
    size_t size() const;

private:
    struct Entry {
        TextTexture tex;
        long lastUsed = 0;
    };
    TTF_Font* FontFor(FontFace face, int pixelSize);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::optional<std::filesystem::path> fontPaths_[2];
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    // Key: face, size, alignment and wrap width packed into one number.
    std::map<std::uint64_t, std::map<std::string, Entry, std::less<>>> entries_;
    long frame_ = 0;
    bool reported_ = false;
};

}  // namespace kv::render
