/*
 * Reduces a clip to a few numbers that tests can compare. One pass over the raw samples gives the
 * level figures, a sliding pair of 16-frame means gives the seam and typical steps, and averaged
 * FFT windows give the centroid and the band fingerprint that SpectralDistance compares. A clip
 * without frames or channels returns early with only its duration filled in.
 */
#include "engine/audio/clip_stats.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace kv {
namespace {

constexpr size_t kFft = 2048;

// Works in place and needs a power-of-two size, which kFft meets. The first loop puts the input in
// bit-reversed order; the second joins transforms of length 1 into 2, 4 and so on up to n.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swapping only when i < j moves each pair once; for n = 8, 1 trades with 4 and 3 with 6.
        // Without the test the second visit would undo the swap.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2.0 * 3.14159265358979 / static_cast<double>(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// Averages the channels of one frame, scaled so that full scale is 1.
double Mono(const PcmClip& c, size_t frame) {
    double s = 0;
    for (int ch = 0; ch < c.channels; ++ch)
        s += c.samples[frame * static_cast<size_t>(c.channels) + static_cast<size_t>(ch)];
    return s / (32768.0 * c.channels);
}

}  // namespace

ClipStats MeasureClip(const PcmClip& clip) {
    ClipStats s;
    const size_t frames = clip.Frames();
    s.seconds = clip.Seconds();
    if (frames == 0 || clip.channels <= 0) return s;
    double sum = 0;
    size_t clipped = 0;
    for (int16_t v : clip.samples) {
        const double x = v / 32768.0;
        s.peak = std::max(s.peak, std::fabs(x));
        sum += x * x;
        // Counting from -32767 makes the test symmetric, so -32768 and -32767 are both full scale.
        if (v >= 32767 || v <= -32767) ++clipped;
    }
    s.rms = std::sqrt(sum / static_cast<double>(clip.samples.size()));
    s.clippedFraction = static_cast<double>(clipped) / static_cast<double>(clip.samples.size());

    // Differences of means over 16 frames either side of each point; the clip
    // is read circularly so the seam is measured like any other point.
    constexpr size_t kHalf = 16;
    // Clips of 64 frames or fewer keep both jumps at 0. The guard also ensures that jumps is not
    // empty when its size is reduced by one below.
    if (frames > 4 * kHalf) {
        const size_t ch = static_cast<size_t>(clip.channels);
        std::vector<double> jumps;
        jumps.reserve(frames);
        for (size_t c = 0; c < ch; ++c) {
            auto at = [&](size_t f) { return clip.samples[(f % frames) * ch + c] / 32768.0; };
            double before = 0, after = 0;  // sums over [p-16, p) and [p, p+16)
            for (size_t i = 0; i < kHalf; ++i) {
                before += at(frames - kHalf + i);
                after += at(i);
            }
            for (size_t p = 0; p < frames; ++p) {
                const double step = std::fabs(after - before) / kHalf;
                if (p == 0)
                    s.seamJump = std::max(s.seamJump, step);
                else
                    jumps.push_back(step);
                // Moves both windows on by one frame without summing again. The frame leaving
                // `before` is p - 16, written as p + frames - 16 so the unsigned index cannot go
                // below zero.
                before += at(p) - at(p + frames - kHalf);
                after += at(p + kHalf) - at(p);
            }
        }
        // For 44100 mono frames there are 44099 jumps and k is 44054. nth_element puts just that
        // rank in place, which is cheaper than a full sort.
        const size_t k = std::min(jumps.size() - 1, jumps.size() * 999 / 1000);
        std::nth_element(jumps.begin(), jumps.begin() + static_cast<long>(k), jumps.end());
        s.typicalJump = jumps[k];
    }

    // Averaged power spectrum over Hann-windowed frames (at most 64, spread over the clip).
    std::vector<double> power(kFft / 2, 0.0);
    // One second at 44100 Hz gives 21 windows placed 2002 frames apart. A clip shorter than one
    // window still gets one, padded with zeros.
    const size_t count = std::max<size_t>(1, std::min<size_t>(64, frames / kFft));
    const size_t hop = frames > kFft ? (frames - kFft) / count : 0;
    std::vector<std::complex<double>> buf(kFft);
    for (size_t f = 0; f < count; ++f) {
        const size_t start = f * hop;
        for (size_t i = 0; i < kFft; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * i / (kFft - 1));
            buf[i] = start + i < frames ? Mono(clip, start + i) * w : 0.0;
        }
        Fft(buf);
        for (size_t i = 0; i < kFft / 2; ++i) power[i] += std::norm(buf[i]);
    }
    double total = 0, weighted = 0;
    const double binHz = static_cast<double>(clip.sampleRate) / kFft;
    // Bin 0 is left out so a constant offset does not drag the centroid down.
    for (size_t i = 1; i < kFft / 2; ++i) {
        const double hz = static_cast<double>(i) * binHz;
        total += power[i];
        weighted += power[i] * hz;
        if (hz >= 50.0 && hz < 16000.0) {
            // x runs from 0 at 50 Hz to 1 at 16 kHz on a log scale; 1000 Hz gives about 0.52 and
            // lands in band 8.
            const double x = std::log(hz / 50.0) / std::log(16000.0 / 50.0);
            s.bands[std::min<size_t>(15, static_cast<size_t>(x * 16.0))] += power[i];
        }
    }
    s.centroidHz = total > 0 ? weighted / total : 0.0;
    double bandSum = 0;
    for (double b : s.bands) bandSum += b;
    // A silent clip keeps all bands at zero instead of dividing by zero.
    if (bandSum > 0)
        for (double& b : s.bands) b /= bandSum;
    return s;
}

double SpectralDistance(const ClipStats& a, const ClipStats& b) {
    double d = 0;
    for (size_t i = 0; i < a.bands.size(); ++i) d += std::fabs(a.bands[i] - b.bands[i]);
    return d;
}

}  // namespace kv
