#pragma once
// What of a texture shows, measured once when it is uploaded: the rectangle
// of its visible pixels and, for large ones, the pieces worth drawing. A
// parallax layer is mostly sky-clear above a solid foot; drawn in pieces its
// clear cells cost no fill and its solid ones are copied unblended.
#include <SDL.h>

#include <vector>

namespace kv::art {
class Image;
}

namespace kv::render {

struct TexturePiece {
    SDL_Rect src{};       // in texture pixels
    bool opaque = false;  // every pixel it can sample is fully opaque
};

struct TextureCoverage {
    /// The smallest rectangle holding every pixel that shows (w == 0: none).
    SDL_Rect visible{};
    /// Every pixel of the texture is fully opaque.
    bool opaque = false;
    /// Non-empty parts of a large texture, covering all its visible pixels,
    /// each solid or not: strips of cells along its rows. Empty for a small
    /// one (drawn whole).
    std::vector<TexturePiece> pieces;
};

/// Side of the square cells a large texture is cut along, in its pixels.
inline constexpr int kPieceCell = 16;

TextureCoverage MeasureCoverage(const art::Image& img);

}  // namespace kv::render
