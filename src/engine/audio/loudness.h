#pragma once
// Integrated loudness as EBU R128 / ITU-R BS.1770 defines it: K-weighted
// mean square over 400 ms blocks (75 % overlap), gated at -70 LUFS and then
// 10 LU below the ungated mean. Used to bring every music theme to one level
// so no theme makes a player reach for the volume.
#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/synth/pcm_clip.h"

namespace kv {

/// Loudness target of music themes and jingles, in LUFS: the common level of
/// games on small speakers, and low enough that the densest jingle keeps
/// headroom under the limiter.
inline constexpr double kMusicLoudnessLufs = -16.0;

/// Integrated loudness measured as the signal streams past: `Add` pieces in
/// order, then `Finish`. The same figure as `IntegratedLoudness` on the whole.
class LoudnessMeter {
public:
    /// `frames`: the length of the whole signal.
    LoudnessMeter(size_t frames, int sampleRate);
    ~LoudnessMeter();
    void Add(std::span<const float> left, std::span<const float> right);
    /// LUFS, -inf when everything is gated out.
    double Finish();

private:
    struct Filters;
    void Mark();
    size_t frames_, block_, hop_;
    std::unique_ptr<Filters> filters_;
    std::deque<double> starts_;
    std::vector<double> blocks_;
    double sum_ = 0.0;
    size_t i_ = 0;
};

/// Integrated loudness of a stereo signal in LUFS; -inf when everything is
/// gated out (silence, or shorter than one 400 ms block).
double IntegratedLoudness(std::span<const float> left, std::span<const float> right,
                          int sampleRate);
double IntegratedLoudness(const PcmClip& clip);

namespace synth {
struct StereoBuffer;
}
/// Scales the buffer to `targetLufs`, limiting peaks to `ceiling` when the
/// gain raises them (re-measured, since limiting lowers the level again).
/// A buffer too short or too quiet to measure is left alone.
void NormaliseLoudness(synth::StereoBuffer& buffer, double targetLufs, float ceiling, bool loop);

}  // namespace kv
