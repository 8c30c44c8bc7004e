/*
 * Measures loudness in a single pass and uses the result to set a buffer's level. Add filters each
 * channel through its own shelf and high pass and adds the squares to a running sum; Mark turns
 * differences of that sum into block means; Finish gates those means and averages the rest. The
 * meter must be told the full length up front, and Finish comes once, after the last Add.
 * NormaliseLoudness repeats measuring, scaling and limiting until the level fits.
 */
#include "engine/audio/loudness.h"

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/effects.h"

namespace kv {

namespace {

// Coefficients are already divided by a0. z1 and z2 carry the signal's history from one call to
// the next, so samples must arrive in order.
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

// A mean square of 0.01 gives -20.691. Callers pass only values above zero, since the logarithm of
// zero is minus infinity.
double LufsOf(double meanSquare) {
    return -0.691 + 10.0 * std::log10(meanSquare);
}

}  // namespace

// Each channel needs its own copy of both stages, because the filter state must not mix left with
// right.
struct LoudnessMeter::Filters {
    Biquad shelfL, passL, shelfR, passR;
};

LoudnessMeter::LoudnessMeter(size_t frames, int sampleRate)
    : frames_(frames),
      block_(sampleRate > 0 ? static_cast<size_t>(0.4 * sampleRate) : 0),
      hop_(block_ / 4) {
    // Returning here leaves filters_ null, which Add and Finish take as nothing to measure. At 48
    // kHz a block is 19200 frames and a hop 4800, so one second holds 7 blocks.
    if (sampleRate <= 0 || frames_ < block_ || hop_ == 0) return;
    const Biquad shelf = Shelf(sampleRate), pass = HighPass(sampleRate);
    filters_ = std::make_unique<Filters>(Filters{shelf, pass, shelf, pass});
    blocks_.reserve((frames_ - block_) / hop_ + 1);
}

LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::Mark() {
    // The running sum at each block's start and end (blocks overlap by three
    // quarters), so memory is a few blocks however long the signal.
    if (i_ % hop_ == 0 && i_ + block_ <= frames_) starts_.push_back(sum_);
    // Blocks end in the order they began, so the oldest start is always the one to subtract.
    if (i_ >= block_ && (i_ - block_) % hop_ == 0) {
        blocks_.push_back((sum_ - starts_.front()) / static_cast<double>(block_));
        starts_.pop_front();
    }
}

void LoudnessMeter::Add(std::span<const float> left, std::span<const float> right) {
    if (!filters_) return;
    Filters& f = *filters_;
    const size_t n = std::min(left.size(), right.size());
    for (size_t k = 0; k < n && i_ < frames_; ++k, ++i_) {
        // Mark runs before the frame is added, so sum_ covers exactly the frames before i_.
        Mark();
        const double l = f.passL.Run(f.shelfL.Run(left[k]));
        const double r = f.passR.Run(f.shelfR.Run(right[k]));
        // The channels are summed, not averaged: the same signal on both sides reads about 3 dB
        // above one side alone.
        sum_ = sum_ + l * l + r * r;
    }
}

double LoudnessMeter::Finish() {
    const double kSilent = -std::numeric_limits<double>::infinity();
    if (!filters_) return kSilent;
    // The loop in Add marks only before a frame, so a block that ends exactly at the signal's end
    // has to be closed here.
    if (i_ == frames_) Mark();
    auto gatedMean = [&](double gateLufs) {
        double total = 0;
        size_t n = 0;
        for (double z : blocks_)
            if (z > 0 && LufsOf(z) > gateLufs) {
                total += z;
                ++n;
            }
        return n ? total / static_cast<double>(n) : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0) return kSilent;
    // Blocks at -20 and -40 LUFS average about -23, which puts the gate near -33; the quiet block
    // drops out and the result is -20.
    const double relative = gatedMean(LufsOf(absolute) - 10.0);
    return relative > 0 ? LufsOf(relative) : kSilent;
}

double IntegratedLoudness(std::span<const float> left, std::span<const float> right,
                          int sampleRate) {
    LoudnessMeter meter(std::min(left.size(), right.size()), sampleRate);
    meter.Add(left, right);
    return meter.Finish();
}

double IntegratedLoudness(const PcmClip& clip) {
    const size_t frames = clip.Frames();
    std::vector<float> left(frames), right(frames);
    for (size_t i = 0; i < frames; ++i) {
        const int16_t* f = &clip.samples[i * clip.channels];
        left[i] = f[0] / 32768.0f;
        // A mono clip feeds both sides; channels past the second are ignored.
        right[i] = (clip.channels > 1 ? f[1] : f[0]) / 32768.0f;
    }
    return IntegratedLoudness(left, right, clip.sampleRate);
}

void NormaliseLoudness(synth::StereoBuffer& buffer, double targetLufs, float ceiling, bool loop) {
    // The limiter only ever lowers the level, so a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        const double lufs = IntegratedLoudness(buffer.left, buffer.right, synth::kSampleRate);
        if (!std::isfinite(lufs) || std::fabs(lufs - targetLufs) < 0.05) return;
        // Going from -22 to -16 LUFS is a gain of 6 dB, a factor of about 2.
        buffer.Scale(static_cast<float>(std::pow(10.0, (targetLufs - lufs) / 20.0)));
        // With no peak over the ceiling the scaling was purely linear and has hit the target, so
        // no further round is needed.
        if (buffer.Peak() <= ceiling) return;
        synth::ApplyLimiter(buffer, ceiling, 0.25f, loop);
    }
}

}  // namespace kv
