#pragma once
// Space and dynamics for a finished mix: a Freeverb-style room, a stereo echo
// and a look-ahead peak limiter.
#include <vector>

#include "engine/audio/synth/buffer.h"

namespace kv::synth {

struct ReverbParams {
    float roomSize = 0.7f;  // 0..1, longer tail when larger
    float damping = 0.4f;   // 0..1, darker tail when larger
    float wet = 0.25f;
    float width = 1.0f;
    float dry = 1.0f;  // 0 turns the buffer into a pure reverb return (send buses)
};

/// Adds a reverberated copy of the buffer to itself. The tail does not grow
/// the buffer; leave silent room at the end for it beforehand.
void ApplyReverb(StereoBuffer& buffer, const ReverbParams& params);

/// Ping-pong echo: `feedback` < 1, `mix` the level of the echoes, `dry` the
/// level the input keeps (0 for a send bus).
void ApplyEcho(StereoBuffer& buffer, float delaySeconds, float feedback, float mix,
               float dry = 1.0f);

/// Brick-wall limiter with a short look-ahead: gain drops before a peak so
/// nothing passes `ceiling`, and recovers over `releaseSeconds`.
/// With `circular` the clip is treated as a loop: the gain at the start
/// continues from the gain at the end.
void ApplyLimiter(StereoBuffer& buffer, float ceiling, float releaseSeconds, bool circular);

/// Scales so the peak is exactly `peak` (silent buffers are left alone).
void NormalisePeak(StereoBuffer& buffer, float peak);

}  // namespace kv::synth
