/*
 * Checks blending, clipping, unpremultiplying and the blur, outline and mask effects on tiny
 * images whose results can be worked out by hand. Pixels hold premultiplied colour, so the
 * expected values include the coverage. The effects change the image they are given, so a test
 * that needs two results from one source copies it first.
 */
#include "engine/art/image.h"

#include <gtest/gtest.h>

#include "engine/art/effects.h"

namespace kv::art {
namespace {

TEST(ArtImageTest, BlendModesOnPremultipliedPixels) {
    struct Case {
        Blend mode;
        Rgba8 dst;
        Rgba8 expected;
    };
    // Full red at half coverage. 0.5 * 255 is 127.5, which is stored as 128; over opaque blue,
    // source-over keeps the other half of the blue, also 128. Additive leaves the blue whole and
    // its alpha stops at 255.
    const Premul halfRed{0.5f, 0, 0, 0.5f};
    const Case cases[] = {
        {Blend::SourceOver, {0, 0, 255, 255}, {128, 0, 128, 255}},
        {Blend::SourceOver, {0, 0, 0, 0}, {128, 0, 0, 128}},
        {Blend::SourceAtop, {0, 0, 0, 0}, {0, 0, 0, 0}},  // nothing to land on
        {Blend::SourceAtop, {0, 0, 255, 255}, {128, 0, 128, 255}},
        {Blend::DestinationOut, {0, 0, 255, 255}, {0, 0, 128, 128}},
        {Blend::DestinationOver, {0, 0, 255, 255}, {0, 0, 255, 255}},
        {Blend::Additive, {0, 0, 255, 255}, {128, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        Image img(1, 1);
        img.at(0, 0) = c.dst;
        img.BlendPixel(0, 0, halfRed, 1.0f, c.mode);
        EXPECT_EQ(img.at(0, 0), c.expected) << static_cast<int>(c.mode);
    }
}

TEST(ArtImageTest, OutOfBoundsWritesAreIgnored) {
    Image img(2, 2);
    img.BlendPixel(-1, 0, {1, 1, 1, 1}, 1, Blend::SourceOver);
    img.BlendPixel(0, 5, {1, 1, 1, 1}, 1, Blend::SourceOver);
    for (const Rgba8& p : img.pixels()) EXPECT_EQ(p.a, 0);
    Image small(3, 3);
    small.Clear({255, 255, 255, 255});
    // The 3 x 3 image covers -2 to 0 on both axes, so only its last pixel lands, at (0, 0).
    img.Draw(small, -2, -2);  // only one pixel overlaps
    EXPECT_EQ(img.at(0, 0).a, 255);
    EXPECT_EQ(img.at(1, 1).a, 0);
}

TEST(ArtImageTest, UnpremultiplyRecoversStraightColour) {
    Image img(1, 1);
    img.at(0, 0) = {64, 32, 0, 128};
    // Divides colour by alpha: 64 * 255 / 128 is 127.5, rounded to 128, and 32 gives 63.75,
    // rounded to 64.
    Rgba8 s = img.Unpremultiplied()[0];
    EXPECT_EQ(s, (Rgba8{128, 64, 0, 128}));
}

TEST(ArtEffectsTest, BlurKeepsCoverageAndWrapsWhenAsked) {
    Image img(32, 32);
    // The bar sits in column 0, so with wrapping its left neighbour is column 31.
    for (int y = 12; y < 20; ++y) img.at(0, y) = {255, 255, 255, 255};
    Image wrapped = img;
    Blur(wrapped, 3, true);
    Blur(img, 3, false);
    // With wrapping the blur reaches the far edge; without, it does not.
    EXPECT_GT(wrapped.at(31, 16).a, 10);
    EXPECT_EQ(img.at(31, 16).a, 0);
    double before = 8 * 255.0, after = 0;
    for (const Rgba8& p : wrapped.pixels()) after += p.a;
    EXPECT_NEAR(after, before, before * 0.05);
}

TEST(ArtEffectsTest, OutlineGrowsShapeByRadius) {
    Image img(20, 20);
    for (int y = 8; y < 12; ++y)
        for (int x = 8; x < 12; ++x) img.at(x, y) = {255, 255, 255, 255};
    // The square covers 8 to 11, so columns 7, 6 and 5 lie one, two and three pixels outside it.
    Outline(img, {0, 0, 0, 1}, 2);
    EXPECT_EQ(img.at(9, 9), (Rgba8{255, 255, 255, 255}));  // art stays on top
    EXPECT_EQ(img.at(7, 9).a, 255);                        // one pixel out: solid outline
    EXPECT_EQ(img.at(7, 9).r, 0);
    EXPECT_NEAR(img.at(6, 9).a, 128, 2);  // the rim at the radius is anti-aliased
    EXPECT_EQ(img.at(5, 9).a, 0);
}

TEST(ArtEffectsTest, MaskWithKeepsOnlyMaskedPixels) {
    Image img(2, 1), mask(2, 1);
    img.Clear({200, 100, 50, 255});
    // The mask is black but opaque, which shows that its alpha decides and not its brightness.
    mask.at(0, 0) = {0, 0, 0, 255};
    MaskWith(img, mask);
    EXPECT_EQ(img.at(0, 0).a, 255);
    EXPECT_EQ(img.at(1, 0), (Rgba8{0, 0, 0, 0}));
}

}  // namespace
}  // namespace kv::art

namespace kv::art {
namespace {

TEST(ArtEffectsTest, RunawayRadiiAreBounded) {
    Image img(16, 16);
    img.at(8, 8) = {255, 255, 255, 255};
    // One opaque pixel is enough to fill the image, as each of the others is within reach of the
    // clamped radius.
    Outline(img, {0, 0, 0, 1}, 1e9f);  // clamped, yet wider than the image
    for (const Rgba8& p : img.pixels()) EXPECT_EQ(p.a, 255);
    Blur(img, 1e9f);
    // NaN fails every ordered comparison, so a plain "larger than the limit" test would not catch
    // it.
    Blur(img, NAN);
    EXPECT_GT(img.at(8, 8).a, 0);
}

}  // namespace
}  // namespace kv::art
