#pragma once
// Operations on finished clips that backends need.
#include "engine/audio/synth/pcm_clip.h"

namespace kv {

/// Plays the clip `rate` times faster (higher and shorter), by linear
/// interpolation. A rate of 1 returns an exact copy.
PcmClip Resample(const PcmClip& clip, float rate);

}  // namespace kv
