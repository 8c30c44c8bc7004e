/*
 * Stores premultiplied pixels and composites onto them. Draw clips the source rectangle and passes
 * each pixel to BlendPixel, which works in 0..1 floats and rounds back to bytes. Since colour
 * already carries its alpha, coverage or opacity scales all four channels alike. Unpremultiplied
 * reverses the storage form for consumers of straight alpha.
 */
#include "engine/art/image.h"

#include <algorithm>
#include <cmath>

namespace kv::art {

namespace {

// Adding 0.5 before truncation rounds to nearest: 0.5 becomes 127.5, then 128. The clamp comes
// first because blending can leave the range.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

constexpr float kInv255 = 1.0f / 255.0f;

}  // namespace

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; higher bits are ignored,
// so alpha comes only from its own argument.
Color FromHex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) * kInv255,
            static_cast<float>((rgb >> 8) & 0xFF) * kInv255,
            static_cast<float>(rgb & 0xFF) * kInv255, alpha};
}

// t is not clamped, so values outside 0..1 extrapolate.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Color Shade(Color c, float factor) {
    if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    // The excess over 1 is the share of the way to white: factor 1.25 takes 0.2 to 0.4, and 2 or
    // more gives white.
    float t = std::min(factor - 1.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// Negative sizes become 0. The pixel count uses the clamped members, which are declared, and so
// initialised, before pixels_.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_) {}

void Image::Clear(Rgba8 value) {
    std::fill(pixels_.begin(), pixels_.end(), value);
}

void Image::BlendPixel(int x, int y, Premul s, float coverage, Blend mode) {
    // Callers may pass positions off the image; at() itself checks no bounds.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    Rgba8& d = at(x, y);
    float dr = d.r * kInv255, dg = d.g * kInv255, db = d.b * kInv255, da = d.a * kInv255;
    float sr = s.r * coverage, sg = s.g * coverage, sb = s.b * coverage, sa = s.a * coverage;
    switch (mode) {
        case Blend::SourceOver: {
            float k = 1.0f - sa;
            dr = sr + dr * k;
            dg = sg + dg * k;
            db = sb + db * k;
            da = sa + da * k;
            break;
        }
        case Blend::SourceAtop: {
            // Colour lands only inside the destination; alpha is unchanged.
            float k = 1.0f - sa;
            dr = sr * da + dr * k;
            dg = sg * da + dg * k;
            db = sb * da + db * k;
            break;
        }
        case Blend::Additive:
            dr += sr;
            dg += sg;
            db += sb;
            da = std::min(1.0f, da + sa);
            // Keep premultiplied colour within its alpha.
            dr = std::min(dr, da);
            dg = std::min(dg, da);
            db = std::min(db, da);
            break;
        case Blend::DestinationOut: {
            // Only the source's alpha matters here; its colour is ignored.
            float k = 1.0f - sa;
            dr *= k;
            dg *= k;
            db *= k;
            da *= k;
            break;
        }
        case Blend::DestinationOver: {
            // The source gets just the share the destination leaves open: over alpha 0.75 it adds
            // a quarter of itself, over an opaque pixel nothing.
            float k = 1.0f - da;
            dr += sr * k;
            dg += sg * k;
            db += sb * k;
            da += sa * k;
            break;
        }
    }
    d = {ToByte(dr), ToByte(dg), ToByte(db), ToByte(da)};
}

void Image::Draw(const Image& src, int dx, int dy, float opacity, Blend mode) {
    // Clipping to the overlap keeps src.at in range: with dx = -3, column 0 reads source column 3.
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(width_, dx + src.width()), y1 = std::min(height_, dy + src.height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba8& p = src.at(x - dx, y - dy);
            if (p.a == 0 && mode != Blend::SourceAtop) continue;
            Premul s{p.r * kInv255, p.g * kInv255, p.b * kInv255, p.a * kInv255};
            BlendPixel(x, y, s, opacity, mode);
        }
    }
}

std::vector<Rgba8> Image::Unpremultiplied() const {
    std::vector<Rgba8> out(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba8& p = pixels_[i];
        // Fully clear pixels stay all zero, which also avoids dividing by zero.
        if (p.a == 0) continue;
        if (p.a == 255) {  // most of a backdrop: nothing to divide
            out[i] = p;
            continue;
        }
        auto un = [&](std::uint8_t c) {
            // Half the alpha is added to round to nearest: 64 at alpha 128 gives 16384 / 128 =
            // 128. The cap covers colour stored above its alpha.
            return static_cast<std::uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a));
        };
        out[i] = {un(p.r), un(p.g), un(p.b), p.a};
    }
    return out;
}

// Bounds are inclusive, so the width is x1 - x0 + 1. On false they hold the inverted starting
// values and must not be used as a rectangle.
bool Image::OpaqueBounds(int& x0, int& y0, int& x1, int& y1) const {
    x0 = width_;
    y0 = height_;
    x1 = -1;
    y1 = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return x1 >= 0;
}

}  // namespace kv::art
