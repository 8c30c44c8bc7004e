#pragma once
// Space and dynamics for a finished mix: a Freeverb-style room, a stereo echo
// and a look-ahead peak limiter.
#include <functional>
#include <memory>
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

/// The room as a running process: buffers fed one after another come out as
/// one long buffer would, so a long signal can be reverberated in pieces.
class Reverb {
public:
    explicit Reverb(const ReverbParams& params);
    ~Reverb();
    Reverb(Reverb&&) noexcept;
    Reverb& operator=(Reverb&&) noexcept;
    void Process(StereoBuffer& buffer);

private:
    struct Lines;
    std::unique_ptr<Lines> lines_;
    float feedback_, damp_, wet1_, wet2_, dry_;
};

/// Ping-pong echo as a running process (see Reverb): `feedback` < 1, `mix`
/// the level of the echoes, `dry` the level the input keeps (0 for a send bus).
class Echo {
public:
    Echo(float delaySeconds, float feedback, float mix, float dry = 1.0f);
    void Process(StereoBuffer& buffer);

private:
    std::vector<float> lineL_, lineR_;
    size_t pos_ = 0;
    float feedback_, mix_, dry_;
};

/// Adds a reverberated copy of the buffer to itself. The tail does not grow
/// the buffer; leave silent room at the end for it beforehand.
void ApplyReverb(StereoBuffer& buffer, const ReverbParams& params);

/// A whole buffer through a fresh Echo.
void ApplyEcho(StereoBuffer& buffer, float delaySeconds, float feedback, float mix,
               float dry = 1.0f);

/// Reads `out.Frames()` frames starting at `at`; writes `in` back at `at`.
using FrameReader = std::function<void(size_t at, StereoBuffer& out)>;
using FrameWriter = std::function<void(size_t at, const StereoBuffer& in)>;

/// The limiter below over `n` frames kept elsewhere, a chunk at a time: every
/// frame is read before it is written, so the frames may be limited in place.
/// Returns the peak of what it wrote.
float LimitFrames(size_t n, float ceiling, float releaseSeconds, bool circular, size_t chunk,
                  const FrameReader& read, const FrameWriter& write);

/// Brick-wall limiter with a short look-ahead: gain drops before a peak so
/// nothing passes `ceiling`, and recovers over `releaseSeconds`.
/// With `circular` the clip is treated as a loop: the gain at the start
/// continues from the gain at the end.
void ApplyLimiter(StereoBuffer& buffer, float ceiling, float releaseSeconds, bool circular);

/// Scales so the peak is exactly `peak` (silent buffers are left alone).
void NormalisePeak(StereoBuffer& buffer, float peak);

}  // namespace kv::synth
