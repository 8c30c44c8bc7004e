// Resized copies filter as a GPU's bilinear sampler does, and a mirrored copy
// is exactly the copy of the mirrored picture.
#include "engine/render/texture_resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/art/noise.h"
#include "support/case_name.h"

namespace kv::render {
namespace {

// Premultiplied noise with clear, soft and solid parts.
art::Image Noise(int w, int h) {
    art::Image img(w, h);
    // The seed is fixed, so each call with the same size builds the same picture and a failing
    // case can be repeated.
    art::Rng rng(7);
    for (art::Rgba8& p : img.pixels()) {
        // About a third of the pixels get alpha 0; the rest draw from 0..255.
        const auto a = static_cast<std::uint8_t>(rng.Next() % 3 == 0 ? 0 : rng.Next() % 256);
        // Premultiplied colour may not exceed alpha, so each channel is drawn from 0..a. The + 1u
        // also keeps the divisor from being zero on a clear pixel, where the only result is 0.
        auto c = [&] { return static_cast<std::uint8_t>(rng.Next() % (a + 1u)); };
        p = {c(), c(), c(), a};
    }
    return img;
}

// The mirror is done by index alone, with no filtering, so it can stand as the exact reference: at
// width 5, a horizontal flip makes x = 0 read column 4.
art::Image Mirrored(const art::Image& img, bool h, bool v) {
    art::Image out(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.at(x, y) = img.at(h ? img.width() - 1 - x : x, v ? img.height() - 1 - y : y);
    return out;
}

// The sampler in floats: each output pixel's centre mapped into the source,
// the four nearest pixels weighted, edges clamped.
float Sampled(const art::Image& img, float width, float height, int x, int y, int channel) {
    // Clamping here lets the caller ask for x0 + 1 or y0 + 1 on the last column or row, which
    // reads the edge pixel again.
    auto at = [&](int sx, int sy) {
        const art::Rgba8 p =
            img.at(std::clamp(sx, 0, img.width() - 1), std::clamp(sy, 0, img.height() - 1));
        return static_cast<float>(channel == 0   ? p.r
                                  : channel == 1 ? p.g
                                  : channel == 2 ? p.b
                                                 : p.a);
    };
    // Scales by the requested width, not the whole-pixel width of the output, which matters for
    // sizes such as 37.3. For 13 to 26, x = 1 gives 1.5 * 13 / 26 - 0.5 = 0.25, a quarter of the
    // way from column 0 to 1; x = 0 gives -0.25 and is clamped to 0.
    const float sx = std::clamp((x + 0.5f) * img.width() / width - 0.5f, 0.0f,
                                static_cast<float>(img.width() - 1));
    const float sy = std::clamp((y + 0.5f) * img.height() / height - 0.5f, 0.0f,
                                static_cast<float>(img.height() - 1));
    // The cast truncates toward zero, which equals floor only because sx and sy were clamped to be
    // non-negative.
    const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
    const float fx = sx - x0, fy = sy - y0;
    const float top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const float bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

struct Size {
    const char* name;
    int srcW, srcH;
    float width, height;
};

const Size kSizes[] = {
    {"twice", 13, 9, 26, 18},           {"one and a half", 16, 10, 24, 15},
    {"fractional", 11, 7, 37.3f, 5.6f}, {"shrunk", 40, 30, 17, 13},
    {"one row", 12, 1, 30, 2},          {"taller only", 9, 9, 9, 20},
};

class TextureResampleTest : public ::testing::TestWithParam<Size> {};

TEST_P(TextureResampleTest, FiltersLikeABilinearSampler) {
    const Size& s = GetParam();
    const art::Image src = Noise(s.srcW, s.srcH);
    const art::Image out = Resampled(src, s.width, s.height, false, false);
    // The loop below runs over the output's own size, so a wrong size has to stop the test here.
    ASSERT_EQ(out.width(), ResampledSize(s.width));
    ASSERT_EQ(out.height(), ResampledSize(s.height));
    // Only the largest error over all pixels and channels is kept, for one check at the end. Each
    // difference is rounded first, so 1.4 counts as 1 and passes while 1.5 counts as 2 and fails.
    int worst = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const art::Rgba8 p = out.at(x, y);
            const int got[4] = {p.r, p.g, p.b, p.a};
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, static_cast<int>(std::lround(std::fabs(
                                            got[c] - Sampled(src, s.width, s.height, x, y, c)))));
        }
    // Weights are kept in 1/256ths.
    EXPECT_LE(worst, 1);
}

TEST_P(TextureResampleTest, AMirroredCopyIsTheCopyOfTheMirroredPicture) {
    const Size& s = GetParam();
    const art::Image src = Noise(s.srcW, s.srcH);
    // Bit 0 flips horizontally and bit 1 vertically, so 1, 2 and 3 are h, v and both. 0 is left
    // out because it would compare a plain copy with itself.
    for (int flips = 1; flips < 4; ++flips) {
        const bool h = flips & 1, v = flips & 2;
        EXPECT_TRUE(Resampled(src, s.width, s.height, h, v) ==
                    Resampled(Mirrored(src, h, v), s.width, s.height, false, false))
            << "flip h " << h << " v " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextureResampleTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return test::CaseName(info.param.name); });

TEST(TextureResampleTest, TheSameSizeIsACopyMirroredAsAsked) {
    const art::Image src = Noise(5, 4);
    // At an unchanged size every centre maps onto a source pixel with no fraction, so the match
    // must be exact, without the tolerance used above.
    EXPECT_TRUE(Resampled(src, 5, 4, false, false) == src);
    EXPECT_TRUE(Resampled(src, 5, 4, true, true) == Mirrored(src, true, true));
    EXPECT_TRUE(Resampled(src, 0.0f, 4, false, false).empty());
}

}  // namespace
}  // namespace kv::render
