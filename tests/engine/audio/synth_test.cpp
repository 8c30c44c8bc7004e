// Building blocks whose faults would not be obvious from the finished clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/effects.h"
#include "engine/audio/synth/envelope.h"
#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/pluck.h"

namespace kv::synth {
namespace {

// Checks the synthesis parts one at a time on signals simple enough to work out the result by
// hand: limiter, tail folding, envelope, oscillators, plucked string and note pitch. The limiter
// tests build on each other: ApplyLimiter is first checked for its ceiling and its loop seam, then
// serves as the reference for the piecewise LimitFrames. The pitch tests render a second of sound
// and measure it with the two estimators defined here.
TEST(Limiter, NothingPassesTheCeilingAndQuietPartsStay) {
    StereoBuffer b(44100);
    for (size_t i = 0; i < b.Frames(); ++i) {
        // An amplitude of 0.2 stays well below the ceiling of 0.5, so only the two spikes call for
        // any reduction.
        const float s = 0.2f * std::sin(0.05f * static_cast<float>(i));
        b.left[i] = b.right[i] = s;
    }
    b.left[20000] = 1.5f;  // a spike
    // This peak is negative and in the other channel, so a limiter that looked only at positive
    // values or only at the left side would let it through.
    b.right[30000] = -0.9f;
    ApplyLimiter(b, 0.5f, 0.05f, false);
    EXPECT_LE(b.Peak(), 0.5f + 1e-6f);
    // Far from the spikes the signal is untouched.
    EXPECT_FLOAT_EQ(b.left[1000], 0.2f * std::sin(0.05f * 1000.0f));
}

TEST(Limiter, CircularGainIsContinuousAcrossTheSeam) {
    StereoBuffer b(22050);
    for (size_t i = 0; i < b.Frames(); ++i) b.left[i] = b.right[i] = 0.3f;
    // The peak of 1.0 needs a gain of one half. Had the gain started afresh at frame 0, the first
    // sample would be the full 0.3 and the loop would jump in volume.
    b.left[b.Frames() - 10] = 1.0f;  // a peak just before the end
    ApplyLimiter(b, 0.5f, 0.1f, true);
    // The gain is still recovering from that peak when the loop starts again.
    EXPECT_LT(b.left[0], 0.3f - 0.01f);
    EXPECT_NEAR(b.left[0], b.left[b.Frames() - 1], 0.01f);
}

TEST(Limiter, InPiecesEqualsTheWholeBufferWhateverThePieceSize) {
    // Peaks at both ends, where the look-ahead and a loop's pre-roll wrap.
    StereoBuffer source(30000);
    for (size_t i = 0; i < source.Frames(); ++i) {
        source.left[i] = 0.4f * std::sin(0.01f * static_cast<float>(i));
        source.right[i] = 0.3f * std::cos(0.013f * static_cast<float>(i));
    }
    // The peaks sit at both ends and in the middle, with one in the right channel, so the gain has
    // to wrap in the circular case and must not in the other.
    source.left[3] = 1.4f;
    source.right[source.Frames() - 2] = -1.2f;
    source.left[15000] = 0.95f;
    for (bool circular : {false, true}) {
        StereoBuffer whole = source;
        ApplyLimiter(whole, 0.5f, 0.05f, circular);
        // One frame at a time, an odd size that leaves a remainder (30000 is 4285 * 7 + 5), and a
        // size beyond the buffer that takes it all in one piece.
        for (size_t chunk : {size_t{1}, size_t{7}, size_t{100000}}) {
            StereoBuffer pieces = source;
            // Reading and writing use the same buffer, as a store limited in place would. A frame
            // overwritten before the look-ahead has finished with it would therefore show up as a
            // difference.
            auto read = [&](size_t at, StereoBuffer& out) {
                for (size_t i = 0; i < out.Frames(); ++i) {
                    out.left[i] = pieces.left[at + i];
                    out.right[i] = pieces.right[at + i];
                }
            };
            auto write = [&](size_t at, const StereoBuffer& in) {
                for (size_t i = 0; i < in.Frames(); ++i) {
                    pieces.left[at + i] = in.left[i];
                    pieces.right[at + i] = in.right[i];
                }
            };
            const float peak =
                LimitFrames(source.Frames(), 0.5f, 0.05f, circular, chunk, read, write);
            EXPECT_TRUE(pieces.left == whole.left && pieces.right == whole.right)
                << "chunk " << chunk << (circular ? ", circular" : "");
            // The returned peak is that of the limited signal, and it must match exactly, not
            // nearly.
            EXPECT_EQ(peak, whole.Peak());
        }
    }
}

TEST(FoldTail, TailLandsOnTheStart) {
    StereoBuffer b(10);
    b.left[8] = 1.0f;
    b.right[9] = 2.0f;
    // With a loop length of 8, frame 8 lands on frame 0 and frame 9 on frame 1, and the buffer
    // shrinks to 8 frames.
    b.FoldTail(8);
    ASSERT_EQ(b.Frames(), 8u);
    EXPECT_FLOAT_EQ(b.left[0], 1.0f);
    EXPECT_FLOAT_EQ(b.right[1], 2.0f);
}

TEST(Envelope, AdsrReachesSustainAndEndsAfterRelease) {
    const Adsr env{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    // Half of the 0.01 second attack gives half the level, so the attack is a straight line.
    EXPECT_FLOAT_EQ(env.At(0.005f, 1.0f), 0.5f);
    EXPECT_NEAR(env.At(0.5f, 1.0f), 0.5f, 0.01f);
    EXPECT_GT(env.At(1.05f, 1.0f), 0.0f);
    // The note is held for 1.0 second and the release adds 0.2, so the envelope is exactly zero at
    // 1.2, which is also the length it reports.
    EXPECT_FLOAT_EQ(env.At(1.2f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(env.Length(1.0f), 1.2f);
}

double EstimateHz(const std::vector<float>& x) {
    // Rising zero crossings over the steady part.
    int crossings = 0;
    // Skips the first 4410 samples, a tenth of a second. Pairing "at or below zero" with "above
    // zero" counts each rise once, even when a sample is exactly zero.
    for (size_t i = 4410; i + 1 < x.size(); ++i)
        if (x[i] <= 0.0f && x[i + 1] > 0.0f) ++crossings;
    // A full second leaves 0.9 seconds to count, so 440 Hz gives about 396 crossings. One crossing
    // more or less moves the result by 1.1 Hz, which the tolerance of 3 Hz has to cover.
    return crossings / (static_cast<double>(x.size() - 4410) / 44100.0);
}

TEST(Oscillators, PlayAtTheirPitch) {
    for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        Oscillator osc(w);
        std::vector<float> x(44100);
        for (float& s : x) s = osc.Next(440.0f, 44100.0f);
        EXPECT_NEAR(EstimateHz(x), 440.0, 3.0) << static_cast<int>(w);
    }
}

double AutocorrelationHz(const std::vector<float>& x) {
    // The period is the shortest lag at which the signal matches itself nearly
    // as well as at its best lag (longer lags are multiples of the period).
    const size_t start = 4410, len = 8192;
    std::vector<double> r(1000, 0.0);
    double e0 = 0;
    for (size_t i = start; i < start + len; ++i) e0 += x[i] * x[i];
    for (size_t lag = 20; lag < r.size(); ++lag) {
        double dot = 0, e1 = 0;
        for (size_t i = start; i < start + len; ++i) {
            dot += x[i] * x[i + lag];
            e1 += x[i + lag] * x[i + lag];
        }
        // Dividing by the energy of both windows makes up for the string dying away, which would
        // otherwise favour short lags. The small constant keeps the division defined for silence.
        r[lag] = dot / std::sqrt(e0 * e1 + 1e-12);
    }
    const double best = *std::max_element(r.begin(), r.end());
    for (size_t lag = 21; lag + 1 < r.size(); ++lag)
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            // Parabolic interpolation between lags for sub-sample precision.
            const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            // Whole lags are too coarse for high notes: 1318.5 Hz has a period of 33.45 samples,
            // and taking 33 would be about 23 cents sharp, more than the test allows.
            const double shift = 0.5 * (a - c) / (a - 2 * b + c);
            return 44100.0 / (static_cast<double>(lag) + shift);
        }
    return 0.0;
}

TEST(Pluck, IsInTuneAcrossTheRange) {
    for (float hz : {110.0f, 440.0f, 1318.5f}) {
        Rng rng(7);
        Pluck p(hz, 44100.0f, 0.2f, 0.9f, rng);
        std::vector<float> x(44100);
        for (float& s : x) s = p.Next();
        // 1200 times the base-2 logarithm of the ratio is the error in cents, so 15 is the same
        // musical distance at each pitch, where a limit in Hz would not be.
        EXPECT_NEAR(std::log2(AutocorrelationHz(x) / hz) * 1200.0, 0.0, 15.0) << hz;
    }
}

TEST(Midi, A4IsConcertPitch) {
    EXPECT_FLOAT_EQ(MidiToHz(69.0f), 440.0f);
    EXPECT_NEAR(MidiToHz(60.0f), 261.63f, 0.01f);
}

}  // namespace
}  // namespace kv::synth
