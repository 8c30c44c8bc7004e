#pragma once
// Review compositions for the art preview tool.
#include <string>

#include "engine/art/art_library.h"

namespace kv::art {

/// Bilinear resample of a premultiplied image by `scale`.
Image Resample(const Image& src, float scale);

/// A 1280x720 mock level frame of one world: parallax stack, terrain,
/// props, pickups and the ninja, at 48 px per world unit.
Image MockScene(ArtLibrary& lib, const std::string& world);

/// A 1280x720 mock board over the dimmed `truc` scene: the 9-slice panel
/// stretched to 640x420 with stars, wide buttons, a padlock and the skill
/// buttons with a half-drained cooldown cover.
Image MockBoard(ArtLibrary& lib);

}  // namespace kv::art
