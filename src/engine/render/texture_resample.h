#pragma once
// Resizing and mirroring generated art once, so a renderer whose scaled or
// mirrored copies are slow (the software one) can copy it 1:1 instead.
#include "engine/art/image.h"

namespace kv::render {

/// `img` mirrored as asked, then scaled by `width` / `height` over its own
/// size (fractional sizes allowed) with the bilinear filter a GPU applies:
/// each pixel samples the source at its centre, edges clamped. The result
/// is the sizes rounded up, so a row of such copies laid at the fractional
/// pitch overlaps rather than leaving seams. Pixels stay premultiplied, so
/// filtering brings no dark fringes. Empty for a size below one pixel.
art::Image Resampled(const art::Image& img, float width, float height, bool flipH, bool flipV);

/// The whole pixels a resampled copy of that fractional size takes.
int ResampledSize(float size);

}  // namespace kv::render
