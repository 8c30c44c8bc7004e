#pragma once
// The float stereo work buffer every recipe renders into, and its conversion
// to 16-bit PCM.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/synth/pcm_clip.h"

namespace kv::synth {

inline constexpr int kSampleRate = 44100;

struct StereoBuffer {
    std::vector<float> left, right;

    explicit StereoBuffer(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
    size_t Frames() const { return left.size(); }
    void Resize(size_t frames) {
        left.resize(frames, 0.0f);
        right.resize(frames, 0.0f);
    }

    /// Adds a mono signal at frame `start`, equal-power panned (-1 left .. 1 right).
    /// Frames past the end are dropped.
    void AddMono(size_t start, std::span<const float> mono, float gain, float pan);
    void AddMono(size_t start, const std::vector<float>& mono, float gain, float pan) {
        AddMono(start, std::span<const float>(mono), gain, pan);
    }
    void Add(const StereoBuffer& other, size_t start, float gain);
    void Scale(float gain);
    float Peak() const;
    float Rms() const;
    /// Fades the last `seconds` to zero so a one-shot never ends on a step.
    void FadeOutTail(float seconds);
    /// Folds everything after `loopFrames` back onto the start and truncates:
    /// the result played in a loop equals the steady state of the endless piece.
    void FoldTail(size_t loopFrames);
};

/// Seconds to frames at the bank's rate.
inline size_t Frames(float seconds) {
    return seconds <= 0.0f ? 0 : static_cast<size_t>(seconds * kSampleRate + 0.5f);
}

/// Rounds to 16 bits with saturation.
inline int16_t ToPcmSample(float s) {
    return static_cast<int16_t>(std::round(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}
PcmClip ToPcm(const StereoBuffer& buffer);

}  // namespace kv::synth
