#pragma once
// Whole-image effects on premultiplied images: blur, silhouettes, outlines,
// shadows and glows. All are deterministic and size-preserving; leave room
// in the image for what spreads outside the shape.
#include "engine/art/image.h"

namespace kv::art {

/// Approximately Gaussian blur (three box passes per axis). `wrapX` treats
/// the image as horizontally periodic, for tileable parallax layers.
void Blur(Image& image, float radius, bool wrapX = false);

/// The image's alpha shape filled with one colour.
Image Silhouette(const Image& image, Color color);

/// Draws a `radius`-pixel outline of `color` around everything opaque in the
/// image (a round dilation of alpha painted behind the art).
void Outline(Image& image, Color color, float radius);

/// A soft shadow of the shape, offset and blurred, painted behind it.
void DropShadow(Image& image, Color color, float dx, float dy, float blur);

/// A blurred halo of `color` behind the shape (or over it with `additive`).
void Glow(Image& image, Color color, float radius, float strength = 1.0f, bool additive = false);

/// Keeps the image only where `mask` is opaque (multiplies by mask alpha).
void MaskWith(Image& image, const Image& mask);

/// Multiplies colour channels toward `tint` by `amount`, keeping alpha.
void Tint(Image& image, Color tint, float amount);

/// Scales alpha (and premultiplied colour) of every pixel.
void Fade(Image& image, float opacity);

}  // namespace kv::art

namespace kv::art {

/// Lights the rims of the shape that face away from (dx, dy): where the
/// shape is opaque but its copy shifted by (dx, dy) is not. Colour lands
/// only on the shape (source-atop).
void RimLight(Image& image, Color color, int dx, int dy, float opacity = 1.0f);

}  // namespace kv::art
