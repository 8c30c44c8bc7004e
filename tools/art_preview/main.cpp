// Writes review sheets of the generated art:
//   sprites.png         every sprite on a checker, labelled by index
//   world_<name>.png    a 1280x720 mock scene: the six parallax layers,
//                       terrain, props, pickups and the ninja
//   board.png           a board (9-slice panel, stars, buttons) over a level
// Usage: art_preview [output-dir] [name-prefix-filter]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/art/canvas.h"
#include "scene_mock.h"

using namespace kv::art;

namespace {

// PNG stores straight alpha, so the premultiplied pixels are converted first. The surface borrows
// px instead of copying it, so px must stay alive until SDL_FreeSurface.
bool SavePng(const Image& img, const std::string& path) {
    std::vector<Rgba8> px = img.Unpremultiplied();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), img.width(), img.height(), 32,
                                                        img.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
    return ok;
}

// Fills the image with opaque 8 px squares so that transparent parts of a sprite show up. At (8,
// 0) the sum 1 + 0 is odd and gives the dark shade; at (8, 8) it is 2 and gives the light one.
void Checker(Image& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2;
            std::uint8_t v = dark ? 150 : 185;
            img.at(x, y) = {v, v, static_cast<std::uint8_t>(v + 10), 255};
        }
}

// A sheet of every sprite matching the prefix, scaled down to fit cells.
void ContactSheet(ArtLibrary& lib, const std::string& prefix, const std::string& path, int cell) {
    std::vector<std::string> names;
    for (const std::string& n : lib.Names())
        if (n.rfind(prefix, 0) == 0) names.push_back(n);
    if (names.empty()) return;
    // Aims at a sheet up to 1600 px wide: a cell of 200 allows 8 columns, one of 260 allows 6. The
    // row count rounds up, so 20 names in 8 columns take (20 + 7) / 8 = 3 rows.
    const int cols = std::max(1, std::min<int>(static_cast<int>(names.size()), 1600 / cell));
    const int rows = (static_cast<int>(names.size()) + cols - 1) / cols;
    Image sheet(cols * cell, rows * cell);
    Checker(sheet);
    for (size_t i = 0; i < names.size(); ++i) {
        const Sprite* s = lib.Get(names[i]);
        int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * cell;
        // Leaves 3 px free on each side of the cell and caps at 1, so small sprites keep their
        // size. In a 200 px cell a sprite of 400x100 gets 194 / 400 = 0.485.
        float scale = std::min(
            1.0f, std::min((cell - 6.0f) / s->image.width(), (cell - 6.0f) / s->image.height()));
        Image scaled = Resample(s->image, scale);
        sheet.Draw(scaled, cx + (cell - scaled.width()) / 2, cy + (cell - scaled.height()) / 2);
        // Pivot marker.
        int px = cx + (cell - scaled.width()) / 2 + static_cast<int>(s->pivotX * scaled.width());
        int py = cy + (cell - scaled.height()) / 2 + static_cast<int>(s->pivotY * scaled.height());
        // A magenta cross 7 px across. The pivot is a fraction of the image, so it is multiplied
        // by the scaled size and stays on the same spot of the sprite.
        for (int k = -3; k <= 3; ++k) {
            sheet.BlendPixel(px + k, py, {1, 0, 1, 1}, 1, Blend::SourceOver);
            sheet.BlendPixel(px, py + k, {1, 0, 1, 1}, 1, Blend::SourceOver);
        }
        // The index counts cells from left to right, then down, so a printed line leads to its
        // picture on the sheet.
        std::printf("%3zu %-26s %4dx%-4d pivot (%.3f, %.3f) ppu %.0f\n", i, names[i].c_str(),
                    s->image.width(), s->image.height(), s->pivotX, s->pivotY, s->pixelsPerUnit);
    }
    SavePng(sheet, path);
}

// Selected sprites magnified (nearest) side by side, for judging edges.
void ZoomSheet(ArtLibrary& lib, const std::string& list, const std::string& path) {
    std::vector<const Sprite*> sprites;
    size_t start = 0;
    // Splits the list at commas. For "a,b" the first round takes "a" and moves start to 2; the
    // second finds no comma, takes the rest and breaks. Names the library does not have are
    // dropped.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string name = list.substr(start, comma == std::string::npos ? comma : comma - start);
        if (const Sprite* s = lib.Get(name)) sprites.push_back(s);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (sprites.empty()) return;
    int zoom = 3, w = 0, h = 0;
    for (const Sprite* s : sprites) {
        w += s->image.width() * zoom + 8;
        h = std::max(h, s->image.height() * zoom);
    }
    // The width is measured at zoom 3 first; a row over 3000 px falls back to 2 and is measured
    // again. Ten sprites of 100 px need 10 * 308 = 3080, so they are drawn at 2 and take 2080.
    if (w > 3000) zoom = 2;
    w = 0;
    for (const Sprite* s : sprites) w += s->image.width() * zoom + 8;
    h = 0;
    for (const Sprite* s : sprites) h = std::max(h, s->image.height() * zoom);
    Image sheet(w, h);
    Checker(sheet);
    int x = 0;
    for (const Sprite* s : sprites) {
        Image big(s->image.width() * zoom, s->image.height() * zoom);
        // Integer division maps each source pixel to a zoom by zoom block, which keeps edges hard.
        for (int yy = 0; yy < big.height(); ++yy)
            for (int xx = 0; xx < big.width(); ++xx)
                big.at(xx, yy) = s->image.at(xx / zoom, yy / zoom);
        sheet.Draw(big, x, 0);
        x += big.width() + 8;
    }
    SavePng(sheet, path);
}

}  // namespace

// The second argument selects the output. None writes everything except the zoom sheet, "sheet"
// only sprites.png, "board" the board, "worlds" all four scenes and "world_truc" just that one.
// "zoom:a,b" writes zoom.png and stops. Other text is a name prefix for a contact sheet.
int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : ".";
    std::string only = argc > 2 ? argv[2] : "";
    ArtLibrary lib;
    if (only.rfind("zoom:", 0) == 0) {
        ZoomSheet(lib, only.substr(5), dir + "/zoom.png");
        return 0;
    }
    if (only.empty() || only == "sheet") {
        ContactSheet(lib, "", dir + "/sprites.png", 200);
    } else if (only.rfind("world_", 0) != 0) {
        // "board" and "worlds" pass through here too; ContactSheet writes nothing when no sprite
        // name starts with the filter.
        ContactSheet(lib, only, dir + "/sheet_" + only + ".png", 260);
    }
    if (only.empty() || only == "board") SavePng(MockBoard(lib), dir + "/board.png");
    for (const char* world : {"truc", "rung", "nui", "Boss"}) {
        if (!only.empty() && only != std::string("world_") + world && only != "worlds") continue;
        SavePng(MockScene(lib, world), dir + "/world_" + world + ".png");
    }
    return 0;
}
