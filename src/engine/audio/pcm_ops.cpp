/*
 * Changes a clip's pitch and length by stepping through its frames at a fractional pace and
 * blending neighbours, channel by channel.
 */
#include "engine/audio/pcm_ops.h"

#include <algorithm>
#include <cmath>

namespace kv {

PcmClip Resample(const PcmClip& clip, float rate) {
    if (rate == 1.0f || clip.channels <= 0 || rate <= 0.0f) return clip;
    PcmClip out;
    out.sampleRate = clip.sampleRate;
    out.channels = clip.channels;
    const size_t in = clip.Frames();
    const size_t frames = static_cast<size_t>(std::floor(static_cast<double>(in) / rate));
    const size_t ch = static_cast<size_t>(clip.channels);
    out.samples.resize(frames * ch);
    for (size_t f = 0; f < frames; ++f) {
        const double pos = static_cast<double>(f) * rate;
        const size_t i = static_cast<size_t>(pos);
        const double frac = pos - static_cast<double>(i);
        // With 100 frames at rate 0.5, output frame 199 falls at 99.5 and its neighbour is held to
        // 99. An empty clip skips the loop, so `in - 1` can't wrap.
        const size_t j = std::min(i + 1, in - 1);
        for (size_t c = 0; c < ch; ++c) {
            const double a = clip.samples[i * ch + c], b = clip.samples[j * ch + c];
            out.samples[f * ch + c] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

}  // namespace kv
