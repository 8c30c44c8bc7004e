/*
 * Splits a text anchor into two independent fractions, one for each axis, so that a caller can
 * scale the free space in the box by them. With 40 pixels to spare, LowerRight shifts the text by
 * 40 both ways.
 */
#pragma once
// Where a text anchor puts the text inside its box: 0 = left/top, 1 = right/bottom.
#include "platform/sprite.h"

namespace kv::render {

inline float AnchorX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0.0f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        // Anchors not named above count as centred on this axis, giving 20 of those 40 pixels.
        default:
            return 0.5f;
    }
}

inline float AnchorY(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 0.0f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

}  // namespace kv::render
