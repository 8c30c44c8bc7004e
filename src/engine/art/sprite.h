#pragma once
// A generated sprite: a premultiplied RGBA image plus where its origin sits.
//
// pivotX, pivotY: the origin as a fraction of the image size, measured from
// the image's TOP-LEFT corner (x right, y down). Characters put it at their
// feet (bottom centre), pickups and effects at their centre, parallax layers
// at their bottom-left corner.
// pixelsPerUnit: image pixels per world unit (or per reference-screen pixel
// for interface sprites, where it is 1 at 1280x720).
#include "engine/art/image.h"

namespace kv::art {

struct Sprite {
    Image image;
    float pivotX = 0.5f, pivotY = 0.5f;
    float pixelsPerUnit = 64.0f;
};

}  // namespace kv::art
