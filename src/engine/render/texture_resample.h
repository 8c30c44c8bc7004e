#pragma once
// Resizing and mirroring generated art once, so a renderer whose scaled or
// mirrored copies are slow (the software one) can copy it 1:1 instead.
#include "engine/art/image.h"

namespace kv::render {

/// `img` resized to `width` x `height` with the bilinear filter SDL's own
/// scaled copies use, then mirrored as asked. Pixels stay premultiplied, so
/// filtering brings no dark fringes. Empty for a size below one pixel.
art::Image Resampled(const art::Image& img, int width, int height, bool flipH, bool flipV);

}  // namespace kv::render
