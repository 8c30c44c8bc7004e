#include "engine/audio/synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kv::synth {
namespace {

class Comb {
public:
    explicit Comb(size_t n) : line_(n, 0.0f) {}
    float Process(float x, float feedback, float damp) {
        const float y = line_[pos_];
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
constexpr size_t kStereoSpread = 23;

}  // namespace

void ApplyReverb(StereoBuffer& buffer, const ReverbParams& params) {
    std::vector<Comb> combL, combR;
    std::vector<Allpass> apL, apR;
    for (size_t n : kCombs) {
        combL.emplace_back(n);
        combR.emplace_back(n + kStereoSpread);
    }
    for (size_t n : kAllpasses) {
        apL.emplace_back(n);
        apR.emplace_back(n + kStereoSpread);
    }
    const float feedback = 0.7f + 0.28f * std::clamp(params.roomSize, 0.0f, 1.0f);
    const float damp = 0.4f * std::clamp(params.damping, 0.0f, 1.0f);
    const float wet1 = params.wet * (params.width / 2.0f + 0.5f);
    const float wet2 = params.wet * ((1.0f - params.width) / 2.0f);
    constexpr float kInputGain = 0.015f;
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        const float in = (buffer.left[i] + buffer.right[i]) * kInputGain;
        float l = 0.0f, r = 0.0f;
        for (size_t c = 0; c < combL.size(); ++c) {
            l += combL[c].Process(in, feedback, damp);
            r += combR[c].Process(in, feedback, damp);
        }
        for (size_t a = 0; a < apL.size(); ++a) {
            l = apL[a].Process(l);
            r = apR[a].Process(r);
        }
        buffer.left[i] = buffer.left[i] * params.dry + l * wet1 + r * wet2;
        buffer.right[i] = buffer.right[i] * params.dry + r * wet1 + l * wet2;
    }
}

void ApplyEcho(StereoBuffer& buffer, float delaySeconds, float feedback, float mix, float dry) {
    const size_t d = std::max<size_t>(1, Frames(delaySeconds));
    std::vector<float> lineL(d, 0.0f), lineR(d, 0.0f);
    size_t pos = 0;
    feedback = std::clamp(feedback, 0.0f, 0.95f);
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        const float el = lineL[pos], er = lineR[pos];
        // Ping-pong: each channel's echo feeds the other side.
        lineL[pos] = buffer.left[i] * 0.7f + er * feedback;
        lineR[pos] = buffer.right[i] * 0.3f + el * feedback;
        buffer.left[i] = buffer.left[i] * dry + el * mix;
        buffer.right[i] = buffer.right[i] * dry + er * mix;
        pos = pos + 1 == d ? 0 : pos + 1;
    }
}

void ApplyLimiter(StereoBuffer& buffer, float ceiling, float releaseSeconds, bool circular) {
    const size_t n = buffer.Frames();
    if (n == 0) return;
    const size_t look = std::min<size_t>(Frames(0.004f), n);
    // Running the end first makes the gain state at frame 0 equal to the state
    // after the last frame, so a looped clip does not jump at the seam.
    const size_t preRoll = circular ? std::min(n, Frames(releaseSeconds * 8.0f)) : 0;
    auto source = [&](size_t k) {
        // Frame of the k-th step: pre-roll from the end, the clip, then the look-ahead.
        if (circular) return (k + n - preRoll) % n;
        return std::min(k, n - 1);
    };
    auto needOf = [&](size_t i) {
        const float p = std::max(std::fabs(buffer.left[i]), std::fabs(buffer.right[i]));
        return p > ceiling ? ceiling / p : 1.0f;
    };
    // The gain is applied in place one look-ahead behind the reading; only a
    // loop reads frames again after they are done (its start, at the end).
    std::vector<float> headNeed(circular ? look : 0);
    for (size_t i = 0; i < headNeed.size(); ++i) headNeed[i] = needOf(i);
    auto need = [&](size_t k) {
        const size_t i = source(k);
        return i < headNeed.size() ? headNeed[i] : needOf(i);
    };
    // Sliding minimum over the look-ahead window: a monotonic queue in a ring
    // that never holds more than the window.
    const size_t cap = look + 2;
    std::vector<std::pair<size_t, float>> ring(cap);
    size_t front = 0, count = 0, pushed = 0;
    const size_t last = preRoll + n + look - 1;
    const float rel = 1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 0.001f) * kSampleRate));
    const float att = 1.0f / static_cast<float>(std::max<size_t>(look, 1));
    float gain = 1.0f;
    for (size_t k = 0; k < preRoll + n; ++k) {
        for (; pushed <= std::min(k + look, last); ++pushed) {
            const float v = need(pushed);
            while (count > 0 && ring[(front + count - 1) % cap].second >= v) --count;
            ring[(front + count++) % cap] = {pushed, v};
        }
        while (ring[front].first < k) front = (front + 1) % cap, --count;
        const float target = ring[front].second;
        if (target < gain)
            gain = std::max(target, gain - att);
        else
            gain += (target - gain) * rel;
        if (k >= preRoll) {
            const size_t i = source(k);
            const float g = std::min(gain, need(k));
            buffer.left[i] *= g;
            buffer.right[i] *= g;
        }
    }
}

void NormalisePeak(StereoBuffer& buffer, float peak) {
    const float p = buffer.Peak();
    if (p > 1e-9f) buffer.Scale(peak / p);
}

}  // namespace kv::synth
