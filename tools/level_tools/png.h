/*
 * Converts the image to straight alpha in a temporary buffer, wraps that buffer in an SDL surface
 * and passes the surface to the PNG writer.
 */
#pragma once
// Writes a generated image as a PNG (straight alpha) with SDL2_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/art/image.h"

namespace kv::tools {

inline bool SavePng(const art::Image& img, const std::string& path) {
    std::vector<art::Rgba8> px = img.Unpremultiplied();
    // The surface borrows px's memory, so px must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), img.width(), img.height(), 32,
                                                        img.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return ok;
}

}  // namespace kv::tools
