#include "engine/audio/loudness.h"

#include <cmath>
#include <deque>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/effects.h"

namespace kv {

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages (a high shelf modelling the head, then a high
// pass), from their analogue prototypes so any sample rate is exact; at
// 48 kHz these give the coefficients tabled in BS.1770.
Biquad Shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double LufsOf(double meanSquare) {
    return -0.691 + 10.0 * std::log10(meanSquare);
}

}  // namespace

double IntegratedLoudness(std::span<const float> left, std::span<const float> right,
                          int sampleRate) {
    const double kSilent = -std::numeric_limits<double>::infinity();
    const size_t frames = std::min(left.size(), right.size());
    const size_t block = static_cast<size_t>(0.4 * sampleRate);
    const size_t hop = block / 4;
    if (sampleRate <= 0 || frames < block || hop == 0) return kSilent;
    // One pass over the K-weighted signal: a running sum, read at every
    // block's start and end (blocks overlap by three quarters), so memory
    // is a few blocks however long the clip.
    Biquad shelfL = Shelf(sampleRate), passL = HighPass(sampleRate);
    Biquad shelfR = shelfL, passR = passL;
    std::deque<double> starts;  // the running sum at each open block's start
    std::vector<double> blocks;
    blocks.reserve((frames - block) / hop + 1);
    double sum = 0.0;
    for (size_t i = 0;; ++i) {
        if (i % hop == 0 && i + block <= frames) starts.push_back(sum);
        if (i >= block && (i - block) % hop == 0) {
            blocks.push_back((sum - starts.front()) / static_cast<double>(block));
            starts.pop_front();
        }
        if (i == frames) break;
        const double l = passL.Run(shelfL.Run(left[i]));
        const double r = passR.Run(shelfR.Run(right[i]));
        sum = sum + l * l + r * r;
    }

    auto gatedMean = [&](double gateLufs) {
        double total = 0;
        size_t n = 0;
        for (double z : blocks)
            if (z > 0 && LufsOf(z) > gateLufs) {
                total += z;
                ++n;
            }
        return n ? total / static_cast<double>(n) : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0) return kSilent;
    const double relative = gatedMean(LufsOf(absolute) - 10.0);
    return relative > 0 ? LufsOf(relative) : kSilent;
}

double IntegratedLoudness(const PcmClip& clip) {
    const size_t frames = clip.Frames();
    std::vector<float> left(frames), right(frames);
    for (size_t i = 0; i < frames; ++i) {
        const int16_t* f = &clip.samples[i * clip.channels];
        left[i] = f[0] / 32768.0f;
        right[i] = (clip.channels > 1 ? f[1] : f[0]) / 32768.0f;
    }
    return IntegratedLoudness(left, right, clip.sampleRate);
}

void NormaliseLoudness(synth::StereoBuffer& buffer, double targetLufs, float ceiling, bool loop) {
    // The limiter only ever lowers the level, so a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const double lufs = IntegratedLoudness(buffer.left, buffer.right, synth::kSampleRate);
        if (!std::isfinite(lufs) || std::fabs(lufs - targetLufs) < 0.05) return;
        buffer.Scale(static_cast<float>(std::pow(10.0, (targetLufs - lufs) / 20.0)));
        if (buffer.Peak() <= ceiling) return;
        synth::ApplyLimiter(buffer, ceiling, 0.25f, loop);
    }
}

}  // namespace kv
