#pragma once
// Which pixels of the screen opaque copies nearer the camera already cover,
// kept per real pixel row as covered spans. The world pass walks its copies
// from front to back and leaves out those wholly behind nearer ones, so
// hills under nearer hills and sky under the ground cost no fill. Copies are
// snapped to real pixels, so neighbours' spans join exactly.
#include <SDL.h>

#include <utility>
#include <vector>

namespace kv::render {

class CoverMap {
public:
    /// Empties the map for a frame drawn at `scale` real pixels per logical one.
    void Clear(float scale);
    /// Nothing of `r` (logical pixels) shows: off the screen, or covered.
    bool Hidden(const SDL_FRect& r) const;
    /// Marks the pixels wholly inside `r` as covered.
    void Cover(const SDL_FRect& r);

private:
    using Span = std::pair<int, int>;  // [first, end) of a row
    float scale_ = 1;
    int width_ = 0, height_ = 0;
    std::vector<std::vector<Span>> rows_;  // sorted, disjoint, not touching
};

}  // namespace kv::render
