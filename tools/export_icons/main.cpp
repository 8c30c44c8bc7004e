// Writes the application icon as PNG files for packaging, drawn by the same
// code as the window icon: OUTDIR/<size>.png for 64, 128, 256 and 512 px.
// Usage: export_icons OUTDIR
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/art/art_library.h"

// Returns 2 for wrong usage and 1 at the first icon that is missing or cannot be written; files
// written before that stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_icons OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    // ec is not looked at: a folder that could not be made shows up as a write error below.
    std::filesystem::create_directories(out, ec);
    kv::art::ArtLibrary art;
    for (int size : {64, 128, 256, 512}) {
        const kv::art::Sprite* icon = art.Get("app_icon_" + std::to_string(size));
        if (!icon) {
            std::fprintf(stderr, "export_icons: no icon of %d px\n", size);
            return 1;
        }
        // PNG wants straight alpha. The surface only points into px, so px has to outlive it.
        std::vector<kv::art::Rgba8> px = icon->image.Unpremultiplied();
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(px.data(), icon->image.width(), icon->image.height(),
                                               32, icon->image.width() * 4, SDL_PIXELFORMAT_RGBA32);
        const std::string path = (out / (std::to_string(size) + ".png")).string();
        // A failed surface short-circuits to false and shares the error path.
        const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
        // Freed before the check, so the early return does not leak it.
        if (s) SDL_FreeSurface(s);
        if (!ok) {
            std::fprintf(stderr, "export_icons: cannot write %s: %s\n", path.c_str(),
                         IMG_GetError());
            return 1;
        }
    }
    return 0;
}
