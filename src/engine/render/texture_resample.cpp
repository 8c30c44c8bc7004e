#include "engine/render/texture_resample.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kv::render {
namespace {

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

// Where each output pixel samples along one axis: the two source pixels and
// the weight of the second, in 1/256ths.
struct Tap {
    int i0, i1;
    int w1;
};

std::vector<Tap> Taps(int out, int in, float scale) {
    std::vector<Tap> taps(static_cast<size_t>(out));
    for (int o = 0; o < out; ++o) {
        const float s = std::clamp((o + 0.5f) / scale - 0.5f, 0.0f, static_cast<float>(in - 1));
        const int i0 = static_cast<int>(s);
        taps[o] = {i0, std::min(i0 + 1, in - 1),
                   static_cast<int>(std::lround((s - static_cast<float>(i0)) * 256.0f))};
    }
    return taps;
}

}  // namespace

int ResampledSize(float size) {
    // A size a hair over a whole number is that number (float noise).
    constexpr float kWhole = 1e-3f;
    return static_cast<int>(std::ceil(size - kWhole));
}

art::Image Resampled(const art::Image& img, float width, float height, bool flipH, bool flipV) {
    const int w = ResampledSize(width), h = ResampledSize(height);
    if (w <= 0 || h <= 0 || img.empty()) return {};
    if (w == img.width() && h == img.height()) {
        art::Image same = img;
        Mirror(same, flipH, flipV);
        return same;
    }
    const int sw = img.width(), sh = img.height();
    std::vector<Tap> xs = Taps(w, sw, width / static_cast<float>(sw));
    std::vector<Tap> ys = Taps(h, sh, height / static_cast<float>(sh));
    // Mirroring is sampling the source from the other end.
    if (flipH)
        for (Tap& t : xs) t = {sw - 1 - t.i0, sw - 1 - t.i1, t.w1};
    if (flipV)
        for (Tap& t : ys) t = {sh - 1 - t.i0, sh - 1 - t.i1, t.w1};
    // Separable: each source row is filtered across once into 16-bit sums
    // (a * (256 - t) + b * t), then pairs of those rows are mixed down. The
    // arithmetic is that of the four-tap form, so the pixels are the same.
    const size_t lanes = static_cast<size_t>(w) * 4;
    std::vector<std::uint16_t> rows[2] = {std::vector<std::uint16_t>(lanes),
                                          std::vector<std::uint16_t>(lanes)};
    int rowOf[2] = {-1, -1};
    auto across = [&](int sy, std::vector<std::uint16_t>& out) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(&img.at(0, sy));
        std::uint16_t* o = out.data();
        for (int x = 0; x < w; ++x) {
            const Tap t = xs[x];
            const std::uint8_t* a = row + 4 * t.i0;
            const std::uint8_t* b = row + 4 * t.i1;
            const unsigned wa = 256u - static_cast<unsigned>(t.w1),
                           wb = static_cast<unsigned>(t.w1);
            for (int c = 0; c < 4; ++c)
                o[4 * x + c] = static_cast<std::uint16_t>(a[c] * wa + b[c] * wb);
        }
    };
    // The slot holding filtered source row `sy`, filtering it into the slot
    // that does not hold `keep` (the other row of the pair) when missing.
    auto slot = [&](int sy, int keep) {
        for (int k = 0; k < 2; ++k)
            if (rowOf[k] == sy) return k;
        const int k = rowOf[0] == keep ? 1 : 0;
        across(sy, rows[k]);
        rowOf[k] = sy;
        return k;
    };
    art::Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const Tap ty = ys[y];
        const std::uint16_t* top = rows[slot(ty.i0, ty.i1)].data();
        const std::uint16_t* bottom = rows[slot(ty.i1, ty.i0)].data();
        const std::uint32_t wt = 256u - static_cast<std::uint32_t>(ty.w1);
        const std::uint32_t wb = static_cast<std::uint32_t>(ty.w1);
        auto* o = reinterpret_cast<std::uint8_t*>(&out.at(0, y));
        for (size_t i = 0; i < lanes; ++i)
            o[i] = static_cast<std::uint8_t>((top[i] * wt + bottom[i] * wb + (1u << 15)) >> 16);
    }
    return out;
}

}  // namespace kv::render
