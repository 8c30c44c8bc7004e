#include "engine/render/texture_resample.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace kv::render {
namespace {

// An SDL view of an image's pixels (RGBA32 is the memory order of Rgba8).
SDL_Surface* Wrap(const art::Image& img) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<art::Rgba8*>(img.pixels().data()),
                                              img.width(), img.height(), 32, img.width() * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

void Mirror(art::Image& img, bool flipH, bool flipV) {
    const int w = img.width(), h = img.height();
    if (flipH)
        for (int y = 0; y < h; ++y) {
            art::Rgba8* row = &img.at(0, y);
            std::reverse(row, row + w);
        }
    if (flipV)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(&img.at(0, y), &img.at(0, y) + w, &img.at(0, h - 1 - y));
}

}  // namespace

art::Image Resampled(const art::Image& img, int width, int height, bool flipH, bool flipV) {
    if (width <= 0 || height <= 0 || img.empty()) return {};
    art::Image out(width, height);
    if (width == img.width() && height == img.height()) {
        out = img;
    } else {
        SDL_Surface* from = Wrap(img);
        SDL_Surface* to = Wrap(out);
        const bool ok = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        if (to) SDL_FreeSurface(to);
        if (from) SDL_FreeSurface(from);
        if (!ok) return {};
    }
    Mirror(out, flipH, flipV);
    return out;
}

}  // namespace kv::render
