/*
 * Mixing, level measurement, tail shaping and PCM conversion for the stereo work buffer. Frames()
 * looks at the left channel only, so both channels must stay equally long.
 */
#include "engine/audio/synth/buffer.h"

#include <algorithm>
#include <cmath>

namespace kv::synth {

void StereoBuffer::AddMono(size_t start, std::span<const float> mono, float gain, float pan) {
    // Pan becomes an angle from 0 to a quarter turn. The factor 1.414 makes the centre neutral:
    // pan 0 gives both sides gain 1, pan -1 gives 1.414 and 0.
    const float p = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    const float gl = gain * std::cos(p) * 1.41421356f;
    const float gr = gain * std::sin(p) * 1.41421356f;
    // Testing start first keeps the unsigned subtraction from wrapping.
    const size_t n = start >= Frames() ? 0 : std::min(mono.size(), Frames() - start);
    for (size_t i = 0; i < n; ++i) {
        left[start + i] += mono[i] * gl;
        right[start + i] += mono[i] * gr;
    }
}

void StereoBuffer::Add(const StereoBuffer& other, size_t start, float gain) {
    const size_t n = start >= Frames() ? 0 : std::min(other.Frames(), Frames() - start);
    for (size_t i = 0; i < n; ++i) {
        left[start + i] += other.left[i] * gain;
        right[start + i] += other.right[i] * gain;
    }
}

void StereoBuffer::Scale(float gain) {
    for (float& s : left) s *= gain;
    for (float& s : right) s *= gain;
}

float StereoBuffer::Peak() const {
    float p = 0.0f;
    for (float s : left) p = std::max(p, std::fabs(s));
    for (float s : right) p = std::max(p, std::fabs(s));
    return p;
}

// Averages over both channels: left at 1 and right at 0 gives 0.707.
float StereoBuffer::Rms() const {
    if (left.empty()) return 0.0f;
    double sum = 0.0;
    for (size_t i = 0; i < left.size(); ++i) sum += left[i] * left[i] + right[i] * right[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(left.size()))));
}

void StereoBuffer::FadeOutTail(float seconds) {
    const size_t n = std::min(Frames(), synth::Frames(seconds));
    // Half-cosine ending at exactly 0: over four frames the gains are 0.854, 0.5, 0.146 and 0.
    for (size_t i = 0; i < n; ++i) {
        const size_t at = Frames() - n + i;
        const float g =
            0.5f + 0.5f * std::cos(3.14159265f * static_cast<float>(i + 1) / static_cast<float>(n));
        left[at] *= g;
        right[at] *= g;
    }
}

void StereoBuffer::FoldTail(size_t loopFrames) {
    // Guards the modulo below. With a loop of 4, frames 4 and 8 both land on frame 0.
    if (loopFrames == 0) return;
    for (size_t i = loopFrames; i < Frames(); ++i) {
        left[i % loopFrames] += left[i];
        right[i % loopFrames] += right[i];
    }
    Resize(std::min(Frames(), loopFrames));
    // Pads with silence when the buffer was shorter than the loop.
    Resize(loopFrames);
}

PcmClip ToPcm(const StereoBuffer& buffer) {
    PcmClip clip;
    clip.sampleRate = kSampleRate;
    clip.channels = 2;
    clip.samples.resize(buffer.Frames() * 2);
    auto conv = ToPcmSample;
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        clip.samples[2 * i] = conv(buffer.left[i]);
        clip.samples[2 * i + 1] = conv(buffer.right[i]);
    }
    return clip;
}

}  // namespace kv::synth
