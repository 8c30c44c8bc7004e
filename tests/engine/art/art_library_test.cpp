/*
 * Draws the catalogue's sprites and measures their pixels: presence by name, size, pivot,
 * premultiplied colour, repeatability and seamless tiling. The tests share one library through
 * Library(), so a sprite cached by one test is reused by the next; the warm-up test makes its own
 * because it needs an empty cache. Nothing is compared with stored reference pictures. Seams are
 * instead judged against the steps between neighbouring rows or columns of the same image, so the
 * art can change freely as long as it still tiles.
 */
#include "engine/art/art_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kv::art {
namespace {

// One library for the whole suite: every sprite is generated once.
ArtLibrary& Library() {
    // Built on the first call and shared from then on. What is cached here depends on which tests
    // ran before, so a test that makes claims about an empty cache must not use it.
    static ArtLibrary lib;
    return lib;
}

TEST(ArtLibraryTest, NamesUsedByDataAreAllPresent) {
    // Written out by hand rather than taken from Names(), since a list read from the library could
    // not reveal a sprite that is missing from it. Numbered frames and the per-world tiles are
    // appended below.
    std::vector<std::string> required = {"ninja_jump",
                                         "ninja_fall",
                                         "ninja_wallgrip",
                                         "ninja_dash",
                                         "bienhinh_goccay",
                                         "bienhinh_bingo",
                                         "bienhinh_bingo2",
                                         "ninja_die_poison",
                                         "ninja_die_impaled",
                                         "ninja_die_crushed",
                                         "ninja_part_head",
                                         "ninja_part_body",
                                         "ninja_part_arm",
                                         "ninja_part_leg",
                                         "shuriken",
                                         "shuriken_golden",
                                         "coin_bag",
                                         "scroll",
                                         "shield_pickup",
                                         "life_pickup",
                                         "shield_ring",
                                         "checkpoint_off",
                                         "checkpoint_on",
                                         "gate_exit",
                                         "icon_life",
                                         "icon_coin",
                                         "icon_diamond",
                                         "icon_scroll",
                                         "icon_pause",
                                         "btn_left",
                                         "btn_right",
                                         "btn_jump",
                                         "btn_shuriken",
                                         "btn_dash",
                                         "btn_disguise",
                                         "btn_check",
                                         "btn_cover",
                                         "slider_knob",
                                         "panel_9slice",
                                         "button_wide",
                                         "button_wide_pressed",
                                         "star_on",
                                         "star_off",
                                         "padlock",
                                         "spark",
                                         "puff",
                                         "glow"};
    // Appends the stem with 0 to n - 1, so "coin_" with 6 asks for coin_0 up to coin_5.
    auto frames = [&](const std::string& stem, int n) {
        for (int i = 0; i < n; ++i) required.push_back(stem + std::to_string(i));
    };
    // Sinking ground, whole and cracked: the slab picks its picture in code.
    for (const char* slab : {"trap_sinking_ground", "nui_sinking_ground"}) {
        required.push_back(slab);
        required.push_back(std::string(slab) + "_cracked");
    }
    frames("ninja_idle_", 4);
    frames("ninja_run_", 8);
    frames("ninja_doublejump_", 6);
    frames("ninja_throw_", 3);
    frames("ninja_check_", 4);
    frames("ninja_die_burn_", 4);
    frames("ninja_die_electric_", 2);
    frames("coin_", 6);
    frames("diamond_", 4);
    frames("portal_", 4);
    // Each prefix adds six tile names and six background layers, 48 names in all. The capital in
    // "Boss" matters because lookups are case-sensitive.
    for (const char* w : {"truc", "rung", "nui", "Boss"}) {
        for (const char* t : {"_ground_top", "_ground_fill", "_ground_edge_l", "_ground_edge_r",
                              "_platform", "_wall"})
            required.push_back(std::string(w) + t);
        frames(std::string(w) + "_bg_", 6);
    }
    // EXPECT rather than ASSERT, so that one run reports all the missing names.
    for (const std::string& name : required) EXPECT_TRUE(Library().Has(name)) << name;
    std::vector<std::string> names = Library().Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(ArtLibraryTest, UnknownNameGivesNull) {
    EXPECT_EQ(Library().Get("no_such_sprite"), nullptr);
    EXPECT_EQ(Library().Get(""), nullptr);
    // The run frames are numbered 0 to 7, so this is one past the end: a frame index that runs
    // over gives null and does not wrap round or stop at the last frame.
    EXPECT_EQ(Library().Get("ninja_run_8"), nullptr);
    EXPECT_FALSE(Library().Has("Ninja_Idle_0"));  // names are case-sensitive
}

TEST(ArtLibraryTest, GetCachesTheSprite) {
    const Sprite* a = Library().Get("coin_0");
    ASSERT_NE(a, nullptr);
    // Compares addresses, not pixels: a second call must hand out the same object rather than an
    // equal copy.
    EXPECT_EQ(Library().Get("coin_0"), a);
}

TEST(ArtLibraryTest, WarmGeneratesExactlyThePrefix) {
    ArtLibrary lib;  // fresh: nothing cached yet
    EXPECT_FALSE(lib.IsCached("diamond_0"));
    // Warm returns how many sprites it newly generated, not how many match. That is why the same
    // call gives 4 here and 0 further down.
    EXPECT_EQ(lib.Warm("diamond_"), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(lib.IsCached("diamond_" + std::to_string(i)));
    EXPECT_FALSE(lib.IsCached("coin_0"));
    EXPECT_EQ(lib.Warm("diamond_"), 0u);  // already there
    EXPECT_EQ(lib.Warm("zzz_nothing"), 0u);
}

TEST(ArtLibraryTest, EverySpriteIsDrawnSizedAndPremultiplied) {
    // Walks the whole catalogue, so a sprite added later is checked without touching this test.
    for (const std::string& name : Library().Names()) {
        const Sprite* s = Library().Get(name);
        ASSERT_NE(s, nullptr) << name;
        const Image& img = s->image;
        EXPECT_GE(img.width(), 8) << name;
        EXPECT_GE(img.height(), 8) << name;
        EXPECT_LE(img.width(), 2048) << name;
        EXPECT_LE(img.height(), 2048) << name;
        // The pivot is a fraction of the image size, not a pixel position, hence the range from 0
        // to 1 on both axes.
        EXPECT_GE(s->pivotX, 0.0f) << name;
        EXPECT_LE(s->pivotX, 1.0f) << name;
        EXPECT_GE(s->pivotY, 0.0f) << name;
        EXPECT_LE(s->pivotY, 1.0f) << name;
        EXPECT_GT(s->pixelsPerUnit, 0.0f) << name;
        int x0, y0, x1, y1;
        ASSERT_TRUE(img.OpaqueBounds(x0, y0, x1, y1)) << name << " is empty";
        // Covers a reasonable share of its box, and nothing is out of gamut.
        long opaque = 0;
        bool premultiplied = true;
        for (const Rgba8& p : img.pixels()) {
            // Very faint pixels are not counted, so a picture made of almost nothing but haze does
            // not pass as drawn.
            if (p.a > 16) ++opaque;
            // In premultiplied form a colour channel cannot exceed alpha: {100, 0, 0, 100} is full
            // red at partial coverage, while {200, 0, 0, 100} stands for no real colour.
            if (p.r > p.a || p.g > p.a || p.b > p.a) premultiplied = false;
        }
        // More than one pixel in 200 must be visible. A 64 x 64 sprite has 4096 pixels and 4096 /
        // 200 is 20, so it needs at least 21.
        EXPECT_GT(opaque, static_cast<long>(img.pixels().size()) / 200) << name;
        EXPECT_TRUE(premultiplied) << name;
    }
}

TEST(ArtLibraryTest, CharactersStandOnTheirPivot) {
    for (const std::string& name : Library().Names()) {
        // rfind with position 0 can only match at the start, which makes it a test for a prefix.
        bool onFeet = name.rfind("ninja_idle_", 0) == 0 || name.rfind("ninja_run_", 0) == 0 ||
                      name == "ninja_throw_1" || name.rfind("bienhinh_", 0) == 0;
        if (!onFeet) continue;
        const Sprite* s = Library().Get(name);
        EXPECT_FLOAT_EQ(s->pivotX, 0.5f) << name;
        int x0, y0, x1, y1;
        // The four bounds start out uninitialised and are read below, so the test has to stop here
        // if the image is empty.
        ASSERT_TRUE(s->image.OpaqueBounds(x0, y0, x1, y1));
        // Turns the fraction into a pixel row, counted from the top: a pivotY of 0.9 in an image
        // 200 high is row 180.
        float pivotRow = s->pivotY * s->image.height();
        // The lowest opaque row is the outline under the feet.
        EXPECT_NEAR(y1, pivotRow, 6.0f) << name;
        // The pivot column must fall strictly between the figure's left and right edges, so the
        // character stands over it and not beside it.
        EXPECT_LT(x0, s->pivotX * s->image.width()) << name;
        EXPECT_GT(x1, s->pivotX * s->image.width()) << name;
    }
}

TEST(ArtLibraryTest, NinjaIsAboutOneByOnePointSixUnits) {
    const Sprite* s = Library().Get("ninja_idle_0");
    int x0, y0, x1, y1;
    ASSERT_TRUE(s->image.OpaqueBounds(x0, y0, x1, y1));
    // Dividing by the density turns pixels into world units. At 100 pixels per unit, 160 rows make
    // 1.6, and the tolerance would accept about 145 to 175 rows.
    float height = (y1 - y0) / s->pixelsPerUnit;
    EXPECT_NEAR(height, 1.6f, 0.15f);
    float bodyWidth = (x1 - x0) / s->pixelsPerUnit;  // includes the scarf tail
    EXPECT_GT(bodyWidth, 0.8f);
    EXPECT_LT(bodyWidth, 1.8f);
}

TEST(ArtLibraryTest, GenerationIsDeterministic) {
    for (const std::string& name : Library().Names()) {
        Sprite again;
        // Generate fills the caller's sprite while Get returns the shared one, so two separate
        // drawings are compared. A generator that carried random state from one sprite to the next
        // would fail here, because the two were drawn at different points in the run.
        ASSERT_TRUE(Library().Generate(name, again));
        const Sprite* cached = Library().Get(name);
        EXPECT_TRUE(again.image == cached->image) << name;
        EXPECT_EQ(again.pivotX, cached->pivotX) << name;
        EXPECT_EQ(again.pivotY, cached->pivotY) << name;
    }
    Sprite none;
    EXPECT_FALSE(Library().Generate("missing", none));
}

// Sum of channel differences between two columns over one row.
int ColumnDiff(const Image& img, int xa, int xb, int y) {
    // The channels are widened to int before the subtraction, so a negative difference is kept and
    // abs sees its true size.
    const Rgba8 &a = img.at(xa, y), &b = img.at(xb, y);
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

TEST(ArtLibraryTest, ParallaxLayersTileSeamlessly) {
    for (const char* w : {"truc", "rung", "nui", "Boss"}) {
        for (int i = 0; i < 6; ++i) {
            std::string name = std::string(w) + "_bg_" + std::to_string(i);
            const Image& img = Library().Get(name)->image;
            const int width = img.width(), height = img.height();
            // The step from the last column into the first must look like an
            // ordinary step between neighbours: no worse than the 98th
            // percentile of the layer's own column steps.
            auto step = [&](int xa, int xb) {
                long sum = 0;
                for (int y = 0; y < height; ++y) sum += ColumnDiff(img, xa, xb, y);
                return sum;
            };
            std::vector<long> steps;
            for (int x = 0; x + 1 < width; ++x) steps.push_back(step(x, x + 1));
            std::sort(steps.begin(), steps.end());
            // The steps are sorted, so this skips the largest few, such as the hard edge of a tree
            // trunk, which would otherwise hide a visible seam. A layer 1024 wide has 1023 steps;
            // 1023 * 98 / 100 is index 1002, which leaves 20 steps above it.
            long p98 = steps[steps.size() * 98 / 100];
            // The extra height allows one channel level of difference per row on average, so that
            // a very smooth layer does not fail through rounding.
            EXPECT_LE(step(width - 1, 0), p98 + height) << name;
            EXPECT_GE(width, 1024) << name;
        }
    }
}

TEST(ArtLibraryTest, SnowStripLoopsVertically) {
    // The falling-snow strip scrolls down forever: bottom row meets top row.
    const Image& img = Library().Get("nui_bg_5")->image;
    long seam = 0, maxStep = 0;
    for (int y = 0; y + 1 < img.height(); ++y) {
        long step = 0;
        // Only alpha is compared, so a change of colour between rows does not count as a step.
        for (int x = 0; x < img.width(); ++x) step += std::abs(img.at(x, y).a - img.at(x, y + 1).a);
        maxStep = std::max(maxStep, step);
    }
    for (int x = 0; x < img.width(); ++x)
        seam += std::abs(img.at(x, img.height() - 1).a - img.at(x, 0).a);
    // Measured against the largest inner step, with no extra tolerance.
    EXPECT_LE(seam, maxStep);
}

TEST(ArtLibraryTest, TerrainFillTilesBothWays) {
    // Stacked tiles: the step across a tile border is no larger than the
    // largest step between neighbouring rows or columns inside the tile.
    for (const char* w : {"truc", "rung", "nui", "Boss"}) {
        for (const char* t : {"_ground_fill", "_wall", "_ground_side_l", "_ground_side_r"}) {
            std::string name = std::string(w) + t;
            const Image& img = Library().Get(name)->image;
            const int width = img.width(), height = img.height();
            auto colStep = [&](int xa, int xb) {
                long sum = 0;
                for (int y = 0; y < height; ++y) sum += ColumnDiff(img, xa, xb, y);
                return sum;
            };
            // ColumnDiff compares two columns within one row, so the comparison of two rows is
            // spelled out here.
            auto rowStep = [&](int ya, int yb) {
                long sum = 0;
                for (int x = 0; x < width; ++x) {
                    const Rgba8 &a = img.at(x, ya), &b = img.at(x, yb);
                    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) +
                           std::abs(a.a - b.a);
                }
                return sum;
            };
            // Uses the largest inner step rather than a percentile, so one strong line inside a
            // tile also permits an equally strong one at its border.
            long maxCol = 0, maxRow = 0;
            for (int x = 0; x + 1 < width; ++x) maxCol = std::max(maxCol, colStep(x, x + 1));
            for (int y = 0; y + 1 < height; ++y) maxRow = std::max(maxRow, rowStep(y, y + 1));
            // Side tiles end a strip, so only their vertical seam matters.
            bool side = name.find("_side_") != std::string::npos;
            if (!side) {
                // The 64 is a total over the whole border, not an allowance per pixel.
                EXPECT_LE(colStep(width - 1, 0), maxCol + 64) << name;
            }
            // Applies to the side tiles too, since they are stacked on top of each other.
            EXPECT_LE(rowStep(height - 1, 0), maxRow + 64) << name;
        }
    }
}

}  // namespace
}  // namespace kv::art
