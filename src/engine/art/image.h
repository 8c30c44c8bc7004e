#pragma once
// RGBA8 images for generated art. Pixels are stored PREMULTIPLIED (r, g, b
// already multiplied by a): source-over and blurs are then plain weighted sums
// and scaled sprites get no dark fringes. Use Unpremultiplied() for consumers
// that want straight alpha (PNG files, SDL's default blend mode).
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace kv::art {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

/// Premultiplied float colour used while compositing.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Premul ToPremul(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}
Color FromHex(std::uint32_t rgb, float alpha = 1.0f);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // < 1 darkens, > 1 lightens toward white

enum class Blend {
    SourceOver,       // normal painting
    SourceAtop,       // paint only where the destination already has alpha (shading)
    Additive,         // light: glows, sparks
    DestinationOut,   // erase
    DestinationOver,  // paint behind what is there (outlines, shadows)
};

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }

    Rgba8& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgba8& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    void Clear(Rgba8 value = {});
    /// Composites one premultiplied colour scaled by coverage (0..1) into (x, y).
    void BlendPixel(int x, int y, Premul src, float coverage, Blend mode);
    /// Draws another premultiplied image at integer offset with an opacity.
    void Draw(const Image& src, int dx, int dy, float opacity = 1.0f,
              Blend mode = Blend::SourceOver);
    /// Straight-alpha copy (for PNG writers and straight-alpha renderers).
    std::vector<Rgba8> Unpremultiplied() const;
    /// Smallest rectangle holding all pixels with alpha > 0; false when fully clear.
    bool OpaqueBounds(int& x0, int& y0, int& x1, int& y1) const;

    bool operator==(const Image& o) const {
        return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace kv::art
