#include "engine/render/texture_pieces.h"

#include <algorithm>

#include "engine/art/image.h"

namespace kv::render {
namespace {

enum class Cell : unsigned char { Clear, Mixed, Solid };

// Over pixels [x0, x1) of row y: the OR and the AND of their alphas, so
// any != 0 means something shows and all == 255 that everything is solid.
// Plain reductions the compiler vectorises.
void Reduce(const art::Image& img, int y, int x0, int x1, unsigned& any, unsigned& all) {
    const art::Rgba8* row = &img.at(0, y);
    unsigned o = 0, a = 255;
    for (int x = x0; x < x1; ++x) {
        o |= row[x].a;
        a &= row[x].a;
    }
    any |= o;
    all &= a;
}

// A cell's class by the pixels a scaled, filtered copy of it can sample:
// its own and a one-pixel ring around it.
Cell Classify(const art::Image& img, int cx, int cy) {
    const int x0 = std::max(0, cx * kPieceCell - 1), y0 = std::max(0, cy * kPieceCell - 1);
    const int x1 = std::min(img.width(), (cx + 1) * kPieceCell + 1);
    const int y1 = std::min(img.height(), (cy + 1) * kPieceCell + 1);
    unsigned any = 0, all = 255;
    for (int y = y0; y < y1; ++y) {
        Reduce(img, y, x0, x1, any, all);
        if (any != 0 && all != 255) return Cell::Mixed;
    }
    return all == 255 ? Cell::Solid : any != 0 ? Cell::Mixed : Cell::Clear;
}

bool WorthCutting(const art::Image& img) {
    return img.width() >= 2 * kPieceCell && img.height() >= 2 * kPieceCell &&
           img.width() * img.height() >= 128 * 128;
}

// Runs of like cells along each row of cells. Rows stay apart: a piece no
// taller than a cell is dropped as soon as nearer layers cover its strip.
std::vector<TexturePiece> Cut(const art::Image& img) {
    const int cols = (img.width() + kPieceCell - 1) / kPieceCell;
    const int rows = (img.height() + kPieceCell - 1) / kPieceCell;
    std::vector<TexturePiece> out;
    std::vector<Cell> row(static_cast<size_t>(cols));
    for (int cy = 0; cy < rows; ++cy) {
        for (int cx = 0; cx < cols; ++cx) row[cx] = Classify(img, cx, cy);
        const int y = cy * kPieceCell, h = std::min(kPieceCell, img.height() - y);
        int cx = 0;
        while (cx < cols) {
            const Cell c = row[cx];
            int end = cx + 1;
            while (end < cols && row[end] == c) ++end;
            if (c != Cell::Clear) {
                const int x = cx * kPieceCell, w = std::min(end * kPieceCell, img.width()) - x;
                out.push_back({{x, y, w, h}, c == Cell::Solid});
            }
            cx = end;
        }
    }
    // Pieces of one texture never overlap, so their order is free: solid ones
    // first, then the blended, and a renderer switches blending twice a draw.
    std::stable_partition(out.begin(), out.end(), [](const TexturePiece& p) { return p.opaque; });
    return out;
}

}  // namespace

TextureCoverage MeasureCoverage(const art::Image& img) {
    TextureCoverage out;
    const int w = img.width(), h = img.height();
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    unsigned allSolid = 255;
    for (int y = 0; y < h; ++y) {
        unsigned any = 0;
        Reduce(img, y, 0, w, any, allSolid);
        if (any == 0) continue;  // a clear row
        const art::Rgba8* row = &img.at(0, y);
        int first = 0, last = w - 1;
        while (row[first].a == 0) ++first;
        while (row[last].a == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return out;
    out.visible = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // Only a texture opaque to its very edges is: a scaled copy filters
    // across the border of a cropped one, and unblended that would leave a
    // dark seam.
    out.opaque = allSolid == 255;
    if (WorthCutting(img)) out.pieces = Cut(img);
    return out;
}

}  // namespace kv::render
