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
    art::Image src = img;
    Mirror(src, flipH, flipV);
    if (w == src.width() && h == src.height()) return src;
    const std::vector<Tap> xs = Taps(w, src.width(), width / static_cast<float>(src.width()));
    const std::vector<Tap> ys = Taps(h, src.height(), height / static_cast<float>(src.height()));
    art::Image out(w, h);
    auto mix = [](unsigned a, unsigned b, int t) { return a * (256 - t) + b * t; };
    for (int y = 0; y < h; ++y) {
        const Tap ty = ys[y];
        const art::Rgba8* r0 = &src.at(0, ty.i0);
        const art::Rgba8* r1 = &src.at(0, ty.i1);
        art::Rgba8* o = &out.at(0, y);
        for (int x = 0; x < w; ++x) {
            const Tap tx = xs[x];
            const art::Rgba8 a = r0[tx.i0], b = r0[tx.i1], c = r1[tx.i0], d = r1[tx.i1];
            auto channel = [&](std::uint8_t art::Rgba8::*m) {
                const unsigned top = mix(a.*m, b.*m, tx.w1), bottom = mix(c.*m, d.*m, tx.w1);
                return static_cast<std::uint8_t>((mix(top, bottom, ty.w1) + (1u << 15)) >> 16);
            };
            o[x] = {channel(&art::Rgba8::r), channel(&art::Rgba8::g), channel(&art::Rgba8::b),
                    channel(&art::Rgba8::a)};
        }
    }
    return out;
}

}  // namespace kv::render
