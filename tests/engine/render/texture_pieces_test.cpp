// What a texture shows, measured at upload: the visible rectangle is the
// tightest one, and the pieces cover every visible pixel without overlap,
// each opaque one truly solid wherever a filtered copy samples, every solid
// cell inside an opaque piece.
#include "engine/render/texture_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/art/image.h"
#include "support/case_name.h"

namespace kv::render {
namespace {

// A test image given as a formula: alpha returns the opacity of each pixel, from 0 for clear to
// 255 for solid.
struct Picture {
    const char* name;
    int w, h;
    std::function<std::uint8_t(int x, int y)> alpha;
};

// The sizes fall on both sides of the 128 * 128 limit below which no pieces are made: "clear" and
// "small" are under it, and "solid with a hole" is exactly on it and so does get pieces.
const Picture kPictures[] = {
    {"clear", 40, 40, [](int, int) { return 0; }},
    {"solid", 200, 100, [](int, int) { return 255; }},
    {"one dot", 150, 130, [](int x, int y) { return x == 97 && y == 31 ? 40 : 0; }},
    {"sky over a solid foot", 300, 160,
     [](int x, int y) { return y > 100             ? 255
                               : y > 60 + (x % 17) ? 128
                                                   : 0; }},
    {"tiles of three kinds", 257, 190,
     [](int x, int y) {
         // Tiles of 20 by 23 pixels cycle through clear, solid and faint. For example, x = 20, y =
         // 0 gives k = 1, solid, and x = 40, y = 0 gives k = 2, alpha 9.
         const int k = (x / 20 + y / 23) % 3;
         return k == 0 ? 0 : k == 1 ? 255 : 9;
     }},
    {"solid with a hole", 128, 128, [](int x, int y) { return x == 64 && y == 70 ? 0 : 255; }},
    {"small", 20, 12, [](int x, int) { return x > 3 ? 255 : 0; }},
};

art::Image Make(const Picture& p) {
    art::Image img(p.w, p.h);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const std::uint8_t a = p.alpha(x, y);
            img.at(x, y) = {a, a, a, a};
        }
    return img;
}

// Every pixel of `r` and of a one-pixel ring round it (inside the image)
// passes `test`.
bool AllAround(const art::Image& img, SDL_Rect r, const std::function<bool(std::uint8_t)>& test) {
    // The ring is cut off at the image's border, so a rectangle touching the edge is judged only
    // by pixels that exist.
    for (int y = std::max(0, r.y - 1); y < std::min(img.height(), r.y + r.h + 1); ++y)
        for (int x = std::max(0, r.x - 1); x < std::min(img.width(), r.x + r.w + 1); ++x)
            if (!test(img.at(x, y).a)) return false;
    return true;
}

class TexturePiecesTest : public ::testing::TestWithParam<Picture> {};

TEST_P(TexturePiecesTest, VisibleRectangleAndOpacity) {
    const art::Image img = Make(GetParam());
    const TextureCoverage c = MeasureCoverage(img);
    // The bounds start inside out, so the first visible pixel sets all four. If there is none, x1
    // stays -1, which marks an empty picture further down.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    bool solid = true;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const std::uint8_t a = img.at(x, y).a;
            solid = solid && a == 255;
            if (a == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    EXPECT_EQ(c.opaque, solid);
    if (x1 < 0) {
        EXPECT_EQ(c.visible.w, 0);
        EXPECT_TRUE(c.pieces.empty());
        return;
    }
    EXPECT_EQ(c.visible.x, x0);
    EXPECT_EQ(c.visible.y, y0);
    // x1 and y1 are the last visible pixels themselves, hence the + 1: the single dot at x = 97
    // gives 97 - 97 + 1 = 1.
    EXPECT_EQ(c.visible.w, x1 - x0 + 1);
    EXPECT_EQ(c.visible.h, y1 - y0 + 1);
}

TEST_P(TexturePiecesTest, PiecesCoverWhatShowsAndOpaqueOnesAreSolid) {
    const art::Image img = Make(GetParam());
    const TextureCoverage c = MeasureCoverage(img);
    if (img.width() * img.height() < 128 * 128) {
        EXPECT_TRUE(c.pieces.empty()) << "small textures draw whole";
        return;
    }
    // Holds for each pixel, row by row, the index of the piece that covers it, or -1 for none. The
    // later checks for gaps and solid cells read it, so it is filled first.
    std::vector<int> owner(static_cast<size_t>(img.width() * img.height()), -1);
    bool blendedSeen = false;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
        const TexturePiece& p = c.pieces[i];
        EXPECT_FALSE(p.opaque && blendedSeen) << "opaque pieces come first";
        // Once a blended piece has been seen, any opaque one after it breaks the order.
        blendedSeen = blendedSeen || !p.opaque;
        // An opaque piece needs its ring solid too, since a filtered copy blends in neighbouring
        // pixels. A blended one needs only a single non-clear pixel in itself or its ring.
        if (p.opaque)
            EXPECT_TRUE(AllAround(img, p.src, [](std::uint8_t a) { return a == 255; })) << i;
        else
            EXPECT_FALSE(AllAround(img, p.src, [](std::uint8_t a) { return a == 0; }))
                << "a piece shows something " << i;
        for (int y = p.src.y; y < p.src.y + p.src.h; ++y)
            for (int x = p.src.x; x < p.src.x + p.src.w; ++x) {
                // A reference, so the test for an earlier owner and the new claim work on the same
                // entry.
                int& o = owner[static_cast<size_t>(y * img.width() + x)];
                EXPECT_EQ(o, -1) << "pieces overlap at " << x << "," << y;
                o = static_cast<int>(i);
            }
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int o = owner[static_cast<size_t>(y * img.width() + x)];
            // Only visible pixels must have an owner; a clear one may lie inside a piece or
            // outside them all.
            if (img.at(x, y).a != 0) {
                ASSERT_NE(o, -1) << "uncovered at " << x << "," << y;
            }
        }
    // A cell solid with its ring lies in an opaque piece.
    for (int cy = 0; cy * kPieceCell < img.height(); ++cy)
        for (int cx = 0; cx * kPieceCell < img.width(); ++cx) {
            // Cells in the last column and row are cut to what is left of the image.
            const SDL_Rect cell{cx * kPieceCell, cy * kPieceCell,
                                std::min(kPieceCell, img.width() - cx * kPieceCell),
                                std::min(kPieceCell, img.height() - cy * kPieceCell)};
            if (!AllAround(img, cell, [](std::uint8_t a) { return a == 255; })) continue;
            // The cell's first pixel tells which piece it belongs to. The check for -1 has to
            // abort the test, because the index is used on the next line.
            const int o = owner[static_cast<size_t>(cell.y * img.width() + cell.x)];
            ASSERT_NE(o, -1);
            EXPECT_TRUE(c.pieces[static_cast<size_t>(o)].opaque) << "cell " << cx << "," << cy;
        }
}

// CaseName is needed because the picture names contain spaces, which GoogleTest does not accept in
// test names.
INSTANTIATE_TEST_SUITE_P(Pictures, TexturePiecesTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return test::CaseName(info.param.name); });

}  // namespace
}  // namespace kv::render
