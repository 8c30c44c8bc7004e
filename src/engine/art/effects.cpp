#include "engine/art/effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kv::art {

namespace {

// One box pass over a line of `n` samples of 4 channels with given stride.
// The line is first copied with `r` samples of padding on each side
// (wrapped or transparent), so the sliding sum needs no bounds tests.
void BoxLine(float* data, int n, int stride, int r, bool wrap, std::vector<float>& pad) {
    if (r <= 0 || n <= 1) return;
    const int padded = n + 2 * r + 1;
    pad.assign(static_cast<size_t>(padded) * 4, 0.0f);
    for (int i = -r; i <= n + r; ++i) {
        int src = i;
        if (wrap) {
            src %= n;
            if (src < 0) src += n;
        } else if (i < 0 || i >= n) {
            continue;  // outside is transparent
        }
        const float* s = data + static_cast<size_t>(src) * stride;
        float* d = pad.data() + static_cast<size_t>(i + r) * 4;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = s[3];
    }
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    float sum[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2 * r + 1; ++i)
        for (int ch = 0; ch < 4; ++ch) sum[ch] += pad[static_cast<size_t>(i) * 4 + ch];
    for (int i = 0; i < n; ++i) {
        float* d = data + static_cast<size_t>(i) * stride;
        const float* add = pad.data() + static_cast<size_t>(i + 2 * r + 1) * 4;
        const float* sub = pad.data() + static_cast<size_t>(i) * 4;
        for (int ch = 0; ch < 4; ++ch) {
            d[ch] = sum[ch] * inv;
            sum[ch] += add[ch] - sub[ch];
        }
    }
}

// BoxLine down every column at once, row by row (the image's memory order
// instead of a stride of a whole row per sample). Each column sees exactly
// BoxLine's arithmetic, in its order, so the result is the same to the bit;
// a ring keeps the last r + 1 rows as they were before being overwritten.
void BoxColumns(float* data, int w, int h, int r, std::vector<float>& ring) {
    if (r <= 0 || h <= 1) return;
    const size_t lanes = static_cast<size_t>(w) * 4;
    const size_t slots = static_cast<size_t>(r) + 1;
    ring.assign(slots * lanes, 0.0f);
    std::vector<float> sum(lanes, 0.0f), zero(lanes, 0.0f);
    auto row = [&](int y) { return data + static_cast<size_t>(y) * lanes; };
    for (int k = -r; k <= r; ++k) {
        const float* add = k >= 0 && k < h ? row(k) : zero.data();
        for (size_t l = 0; l < lanes; ++l) sum[l] += add[l];
    }
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int y = 0; y < h; ++y) {
        float* d = row(y);
        const float* sub =
            y - r >= 0 ? &ring[static_cast<size_t>(y - r) % slots * lanes] : zero.data();
        const float* add = y + r + 1 < h ? row(y + r + 1) : zero.data();
        std::copy(d, d + lanes, ring.begin() + static_cast<std::ptrdiff_t>(y % slots * lanes));
        for (size_t l = 0; l < lanes; ++l) {
            d[l] = sum[l] * inv;
            sum[l] += add[l] - sub[l];
        }
    }
}

std::vector<float> ToFloat(const Image& img) {
    std::vector<float> f(img.pixels().size() * 4);
    for (size_t i = 0; i < img.pixels().size(); ++i) {
        const Rgba8& p = img.pixels()[i];
        f[i * 4] = p.r;
        f[i * 4 + 1] = p.g;
        f[i * 4 + 2] = p.b;
        f[i * 4 + 3] = p.a;
    }
    return f;
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

void Blur(Image& image, float radius, bool wrapX) {
    if (!(radius > 0.0f) || image.empty()) return;
    // Nothing spreads further than the image itself.
    radius = std::min(radius, static_cast<float>(std::max(image.width(), image.height())));
    // Three box passes of width w approximate a Gaussian of sigma ~ w/sqrt(3)*...:
    // choose the box radius so the result spreads about `radius` pixels.
    int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    const int w = image.width(), h = image.height();
    std::vector<float> f = ToFloat(image);
    std::vector<float> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            BoxLine(&f[static_cast<size_t>(y) * w * 4], w, 4, r, wrapX, tmp);
        BoxColumns(f.data(), w, h, r, tmp);
    }
    for (size_t i = 0; i < image.pixels().size(); ++i) {
        float a = std::clamp(f[i * 4 + 3], 0.0f, 255.0f);
        image.pixels()[i] = {Byte(std::min(f[i * 4], a)), Byte(std::min(f[i * 4 + 1], a)),
                             Byte(std::min(f[i * 4 + 2], a)), Byte(a)};
    }
}

Image Silhouette(const Image& image, Color color) {
    Image out(image.width(), image.height());
    Premul c = ToPremul(color);
    for (size_t i = 0; i < image.pixels().size(); ++i) {
        float a = image.pixels()[i].a / 255.0f;
        out.pixels()[i] = {Byte(c.r * a * 255), Byte(c.g * a * 255), Byte(c.b * a * 255),
                           Byte(c.a * a * 255)};
    }
    return out;
}

void Outline(Image& image, Color color, float radius) {
    if (!(radius > 0) || image.empty()) return;
    // Outlines are a few pixels; a runaway radius must not explode the kernel.
    radius = std::min(radius, 32.0f);
    const int w = image.width(), h = image.height();
    const int r = static_cast<int>(std::ceil(radius));
    // Kernel weights: how much of each neighbour pixel lies inside the disc,
    // so the outline's rim stays anti-aliased.
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            float wgt = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
            if (wgt > 0) taps.push_back({dx, dy, wgt});
        }
    }
    std::vector<float> alpha(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = image.pixels()[i].a / 255.0f;
    Image ring(w, h);
    Premul c = ToPremul(color);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (const Tap& t : taps) {
                int sx = x + t.dx, sy = y + t.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                m = std::max(m, alpha[static_cast<size_t>(sy) * w + sx] * t.weight);
                if (m >= 1.0f) break;
            }
            if (m > 0) ring.BlendPixel(x, y, c, m, Blend::SourceOver);
        }
    }
    image.Draw(ring, 0, 0, 1.0f, Blend::DestinationOver);
}

void DropShadow(Image& image, Color color, float dx, float dy, float blur) {
    Image shadow = Silhouette(image, color);
    Blur(shadow, blur);
    image.Draw(shadow, static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)), 1.0f,
               Blend::DestinationOver);
}

void Glow(Image& image, Color color, float radius, float strength, bool additive) {
    Image halo = Silhouette(image, color);
    Blur(halo, radius);
    if (additive) {
        image.Draw(halo, 0, 0, strength, Blend::Additive);
    } else {
        image.Draw(halo, 0, 0, std::min(1.0f, strength), Blend::DestinationOver);
    }
}

void MaskWith(Image& image, const Image& mask) {
    if (mask.width() != image.width() || mask.height() != image.height()) return;
    for (size_t i = 0; i < image.pixels().size(); ++i) {
        float m = mask.pixels()[i].a / 255.0f;
        Rgba8& p = image.pixels()[i];
        p = {Byte(p.r * m), Byte(p.g * m), Byte(p.b * m), Byte(p.a * m)};
    }
}

void Tint(Image& image, Color tint, float amount) {
    for (Rgba8& p : image.pixels()) {
        if (p.a == 0) continue;
        float a = p.a;
        auto mixc = [&](std::uint8_t v, float t) {
            float target = v * (1 - amount) + t * a * amount;
            return Byte(std::min(target, a));
        };
        p = {mixc(p.r, tint.r), mixc(p.g, tint.g), mixc(p.b, tint.b), p.a};
    }
}

void Fade(Image& image, float opacity) {
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    for (Rgba8& p : image.pixels())
        p = {Byte(p.r * opacity), Byte(p.g * opacity), Byte(p.b * opacity), Byte(p.a * opacity)};
}

}  // namespace kv::art

namespace kv::art {

void RimLight(Image& image, Color color, int dx, int dy, float opacity) {
    const int w = image.width(), h = image.height();
    Image rim(w, h);
    Premul c = ToPremul(color);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float a = image.at(x, y).a / 255.0f;
            if (a == 0) continue;
            int sx = x - dx, sy = y - dy;
            float shifted =
                (sx >= 0 && sy >= 0 && sx < w && sy < h) ? image.at(sx, sy).a / 255.0f : 0;
            float amount = a * (1.0f - shifted);
            if (amount > 0) rim.BlendPixel(x, y, c, amount * opacity, Blend::SourceOver);
        }
    }
    image.Draw(rim, 0, 0, 1.0f, Blend::SourceAtop);
}

}  // namespace kv::art
