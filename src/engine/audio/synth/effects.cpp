/*
 * Reverb, echo, look-ahead limiter and peak normalising for stereo buffers. Reverb and Echo keep
 * their delay lines between Process calls, so a long piece can be fed through in consecutive
 * blocks, while the Apply functions run one buffer through a fresh instance. LimitFrames reaches
 * its audio only through read and write callbacks, holding a few chunks at a time; ApplyLimiter
 * adapts it to a buffer in memory.
 */
#include "engine/audio/synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kv::synth {
namespace {

// A feedback delay of n samples, n at least 1. The output is the delayed sample, so the first n
// calls return 0.
class Comb {
public:
    explicit Comb(size_t n) : line_(n, 0.0f) {}
    float Process(float x, float feedback, float damp) {
        const float y = line_[pos_];
        // One-pole low-pass inside the feedback path: higher damp makes high frequencies die
        // sooner with each round, and 0 leaves them alone.
        store_ = y * (1.0f - damp) + store_ * damp;
        line_[pos_] = x + store_ * feedback;
        pos_ = pos_ + 1 == line_.size() ? 0 : pos_ + 1;
        return y;
    }

private:
    std::vector<float> line_;
    size_t pos_ = 0;
    float store_ = 0.0f;
};

class Allpass {
public:
    explicit Allpass(size_t n) : line_(n, 0.0f) {}
    float Process(float x) {
        const float b = line_[pos_];
        line_[pos_] = x + b * 0.5f;
        pos_ = pos_ + 1 == line_.size() ? 0 : pos_ + 1;
        return b - x;
    }

private:
    std::vector<float> line_;
    size_t pos_ = 0;
};

// Freeverb's tunings (at 44.1 kHz); the right channel is offset for width.
constexpr std::array<size_t, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllpasses{556, 441, 341, 225};
// In samples, about half a millisecond: the left comb of 1116 pairs with a right one of 1139.
constexpr size_t kStereoSpread = 23;

}  // namespace

struct Reverb::Lines {
    std::vector<Comb> combL, combR;
    std::vector<Allpass> apL, apR;
};

Reverb::Reverb(const ReverbParams& params) : lines_(std::make_unique<Lines>()) {
    for (size_t n : kCombs) {
        lines_->combL.emplace_back(n);
        lines_->combR.emplace_back(n + kStereoSpread);
    }
    for (size_t n : kAllpasses) {
        lines_->apL.emplace_back(n);
        lines_->apR.emplace_back(n + kStereoSpread);
    }
    // Ranges from 0.7 to 0.98; staying below 1 is what lets the tail die away.
    feedback_ = 0.7f + 0.28f * std::clamp(params.roomSize, 0.0f, 1.0f);
    damp_ = 0.4f * std::clamp(params.damping, 0.0f, 1.0f);
    // Width 1 keeps each side's reverb on its own side; width 0 gives both sides an equal half of
    // each, which is mono.
    wet1_ = params.wet * (params.width / 2.0f + 0.5f);
    wet2_ = params.wet * ((1.0f - params.width) / 2.0f);
    dry_ = params.dry;
}

// Defaulted here, where Lines is complete, because unique_ptr needs the full type to delete it.
Reverb::~Reverb() = default;
Reverb::Reverb(Reverb&&) noexcept = default;
Reverb& Reverb::operator=(Reverb&&) noexcept = default;

// Both sides get the same mono input through parallel combs and then allpasses in series; stereo
// comes from the differing line lengths. The buffer does not grow, so the tail past its end stays
// in the lines for the next call.
void Reverb::Process(StereoBuffer& buffer) {
    // These names bind by position, so they must follow the member order of Lines.
    auto& [combL, combR, apL, apR] = *lines_;
    constexpr float kInputGain = 0.015f;
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        const float in = (buffer.left[i] + buffer.right[i]) * kInputGain;
        float l = 0.0f, r = 0.0f;
        for (size_t c = 0; c < combL.size(); ++c) {
            l += combL[c].Process(in, feedback_, damp_);
            r += combR[c].Process(in, feedback_, damp_);
        }
        for (size_t a = 0; a < apL.size(); ++a) {
            l = apL[a].Process(l);
            r = apR[a].Process(r);
        }
        buffer.left[i] = buffer.left[i] * dry_ + l * wet1_ + r * wet2_;
        buffer.right[i] = buffer.right[i] * dry_ + r * wet1_ + l * wet2_;
    }
}

void ApplyReverb(StereoBuffer& buffer, const ReverbParams& params) {
    Reverb(params).Process(buffer);
}

// The line has at least one frame, so pos_ always has a slot to index. lineR_ takes its size from
// lineL_, which must therefore be declared first in the class. Feedback stops at 0.95 so that
// repeats fade.
Echo::Echo(float delaySeconds, float feedback, float mix, float dry)
    : lineL_(std::max<size_t>(1, Frames(delaySeconds)), 0.0f),
      lineR_(lineL_.size(), 0.0f),
      feedback_(std::clamp(feedback, 0.0f, 0.95f)),
      mix_(mix),
      dry_(dry) {}

void Echo::Process(StereoBuffer& buffer) {
    const size_t d = lineL_.size();
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        // Both old values are read before either line is overwritten, since each goes to the other
        // side. With 1 on both inputs and feedback 0.5, the first echo is 0.7 left and 0.3 right,
        // the second 0.15 and 0.35.
        const float el = lineL_[pos_], er = lineR_[pos_];
        // Ping-pong: each channel's echo feeds the other side.
        lineL_[pos_] = buffer.left[i] * 0.7f + er * feedback_;
        lineR_[pos_] = buffer.right[i] * 0.3f + el * feedback_;
        buffer.left[i] = buffer.left[i] * dry_ + el * mix_;
        buffer.right[i] = buffer.right[i] * dry_ + er * mix_;
        pos_ = pos_ + 1 == d ? 0 : pos_ + 1;
    }
}

void ApplyEcho(StereoBuffer& buffer, float delaySeconds, float feedback, float mix, float dry) {
    Echo(delaySeconds, feedback, mix, dry).Process(buffer);
}

namespace {

// The gain that brings a frame down to the ceiling, shared by both channels to keep the stereo
// balance: a peak of 2 under a ceiling of 0.9 needs 0.45.
float NeedOf(float l, float r, float ceiling) {
    const float p = std::max(std::fabs(l), std::fabs(r));
    return p > ceiling ? ceiling / p : 1.0f;
}

// Reads frames in order a chunk at a time and hands out each one's need.
class NeedReader {
public:
    NeedReader(const FrameReader& read, size_t chunk, float ceiling)
        : read_(read), chunk_(chunk), ceiling_(ceiling) {}
    // Needs frame < end, or the subtraction wraps. A frame outside the held chunk triggers a read
    // starting at that frame.
    float At(size_t frame, size_t end) {
        if (frame < base_ || frame >= base_ + buffer_.Frames()) {
            base_ = frame;
            buffer_.Resize(std::min(chunk_, end - frame));
            read_(frame, buffer_);
        }
        return NeedOf(buffer_.left[frame - base_], buffer_.right[frame - base_], ceiling_);
    }

private:
    // A reference, so the caller's reader must outlive this object.
    const FrameReader& read_;
    size_t chunk_;
    float ceiling_;
    StereoBuffer buffer_;
    size_t base_ = 0;
};

}  // namespace

// At each step the gain heads for the smallest need from the current frame to `look` frames ahead,
// falling in a straight line and recovering exponentially. Returns the peak after limiting. The
// callbacks may share storage, because a frame's need is taken before that frame is written.
float LimitFrames(size_t n, float ceiling, float releaseSeconds, bool circular, size_t chunk,
                  const FrameReader& read, const FrameWriter& write) {
    if (n == 0) return 0.0f;
    chunk = std::max<size_t>(chunk, 1);
    // 4 ms is 176 frames, or the whole clip if that is shorter.
    const size_t look = std::min<size_t>(Frames(0.004f), n);
    // Running the end first makes the gain state at frame 0 equal to the state
    // after the last frame, so a looped clip does not jump at the seam.
    const size_t preRoll = circular ? std::min(n, Frames(releaseSeconds * 8.0f)) : 0;
    // Each frame's need is taken before its gain is applied; a loop's
    // look-ahead past the end reads its start, kept from before it changed.
    std::vector<float> headNeed(circular ? look : 0);
    if (!headNeed.empty()) {
        StereoBuffer head(look);
        read(0, head);
        for (size_t i = 0; i < look; ++i)
            headNeed[i] = NeedOf(head.left[i], head.right[i], ceiling);
    }
    NeedReader endReader(read, chunk, ceiling), mainReader(read, chunk, ceiling);
    // The need of the k-th step: pre-roll from the end, the clip, then the look-ahead.
    auto need = [&](size_t k) {
        // With n = 1000 and a pre-roll of 400, step 0 is frame 600, step 400 is frame 0, and step
        // 1400 is frame 0 again for a loop or the last frame repeated for a one-shot.
        if (k < preRoll) return endReader.At(n - preRoll + k, n);
        const size_t i = k - preRoll;
        if (i >= n) return circular ? headNeed[i - n] : mainReader.At(n - 1, n);
        return mainReader.At(i, n);
    };
    // Sliding minimum over the look-ahead window: a monotonic queue in a ring
    // that never holds more than the window; the needs pushed wait in their
    // own ring until their frame is written.
    const size_t cap = look + 2;
    // The window spans look + 1 steps, and the expired one is removed only after the new one is
    // pushed, hence look + 2 slots.
    std::vector<std::pair<size_t, float>> ring(cap);
    std::vector<float> pending(cap);
    size_t front = 0, count = 0, pushed = 0;
    const size_t last = preRoll + n + look - 1;
    // Share of the remaining gap closed per frame; about 63% is recovered after releaseSeconds.
    const float rel = 1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) * kSampleRate));
    // Steep enough to fall from 1 to 0 within the look-ahead, so the gain is down by the time a
    // peak arrives.
    const float att = 1.0f / static_cast<float>(std::max<size_t>(look, 1));
    float gain = 1.0f, peak = 0.0f;
    StereoBuffer out;
    size_t outBase = 0;
    for (size_t k = 0; k < preRoll + n; ++k) {
        for (; pushed <= std::min(k + look, last); ++pushed) {
            const float v = need(pushed);
            pending[pushed % cap] = v;
            while (count > 0 && ring[(front + count - 1) % cap].second >= v) --count;
            // Needs rise from front to back, so the front is the minimum. With 0.5, 0.8 and 0.9
            // queued, a new 0.7 removes the last two and stands behind 0.5.
            ring[(front + count++) % cap] = {pushed, v};
        }
        while (ring[front].first < k) front = (front + 1) % cap, --count;
        const float target = ring[front].second;
        if (target < gain)
            gain = std::max(target, gain - att);
        else
            gain += (target - gain) * rel;
        // Pre-roll steps only settle the gain and write nothing.
        if (k < preRoll) continue;
        const size_t i = k - preRoll;
        // Also true at frame 0, where `out` is still empty.
        if (i == outBase + out.Frames()) {
            outBase = i;
            out.Resize(std::min(chunk, n - i));
            read(i, out);
        }
        // The frame's own need caps the gain, so the ceiling holds even where the ramp had no
        // lead, as with a loud first frame.
        const float g = std::min(gain, pending[k % cap]);
        float& l = out.left[i - outBase];
        float& r = out.right[i - outBase];
        l *= g;
        r *= g;
        peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
        // The last chunk was sized to end at n, so no frame is left unwritten.
        if (i + 1 == outBase + out.Frames()) write(outBase, out);
    }
    return peak;
}

void ApplyLimiter(StereoBuffer& buffer, float ceiling, float releaseSeconds, bool circular) {
    auto read = [&](size_t at, StereoBuffer& out) {
        std::copy_n(buffer.left.begin() + static_cast<std::ptrdiff_t>(at), out.Frames(),
                    out.left.begin());
        std::copy_n(buffer.right.begin() + static_cast<std::ptrdiff_t>(at), out.Frames(),
                    out.right.begin());
    };
    auto write = [&](size_t at, const StereoBuffer& in) {
        std::copy(in.left.begin(), in.left.end(),
                  buffer.left.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(in.right.begin(), in.right.end(),
                  buffer.right.begin() + static_cast<std::ptrdiff_t>(at));
    };
    LimitFrames(buffer.Frames(), ceiling, releaseSeconds, circular, 4096, read, write);
}

// Raises as well as lowers: a peak of 0.5 with a target of 0.9 scales by 1.8. Near silence is left
// alone, which also avoids dividing by zero.
void NormalisePeak(StereoBuffer& buffer, float peak) {
    const float p = buffer.Peak();
    if (p > 1e-9f) buffer.Scale(peak / p);
}

}  // namespace kv::synth
