// Loudness measured as BS.1770 does, checked against signals whose loudness
// is known in closed form, and every music theme and jingle at one level.
#include "engine/audio/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/clip_stats.h"
#include "engine/audio/sound_bank.h"

namespace kv {
namespace {

std::vector<float> Sine(double hz, double amplitude, double seconds, int rate = 48000) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
    return s;
}

struct SineCase {
    const char* name;
    double amplitude;
    double lufs;  // a 1 kHz sine in both channels reads its level in dBFS
};

class SineLoudness : public ::testing::TestWithParam<SineCase> {};

TEST_P(SineLoudness, MatchesTheReferenceLevel) {
    const auto s = Sine(997, GetParam().amplitude, 5.0);
    EXPECT_NEAR(IntegratedLoudness(s, s, 48000), GetParam().lufs, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Levels, SineLoudness,
                         ::testing::Values(SineCase{"FullScale", 1.0, 0.0},
                                           SineCase{"Minus20", 0.1, -20.0},
                                           SineCase{"Minus40", 0.01, -40.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Loudness, SilenceAndPausesAreGatedOut) {
    const std::vector<float> silence(48000 * 3, 0.0f);
    EXPECT_TRUE(std::isinf(IntegratedLoudness(silence, silence, 48000)));
    // Half the time silent: the gate keeps the level of the sounding half.
    auto s = Sine(997, 0.1, 5.0);
    s.resize(s.size() * 2, 0.0f);
    EXPECT_NEAR(IntegratedLoudness(s, s, 48000), -20.0, 0.2);
    // Shorter than one block: nothing to measure.
    const auto blip = Sine(997, 0.5, 0.3);
    EXPECT_TRUE(std::isinf(IntegratedLoudness(blip, blip, 48000)));
}

TEST(Loudness, LowRumbleCountsLessThanMidrange) {
    const auto low = Sine(40, 0.1, 5.0), mid = Sine(997, 0.1, 5.0);
    EXPECT_LT(IntegratedLoudness(low, low, 48000), IntegratedLoudness(mid, mid, 48000) - 0.5);
}

class SongLoudness : public ::testing::TestWithParam<std::string> {};

// Every theme and jingle plays at one integrated loudness, so moving from the
// menu to a level or a world to the next never jumps in volume.
TEST_P(SongLoudness, IsAtTheMusicTarget) {
    SoundBank bank;
    const PcmClip* clip = bank.Get(GetParam());
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(IntegratedLoudness(*clip), kMusicLoudnessLufs, 1.0) << GetParam();
    EXPECT_LT(MeasureClip(*clip).clippedFraction, 0.0005) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SongLoudness, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const ClipInfo& c : SoundBank::Catalogue())
                                 if (c.kind == ClipKind::Music || c.kind == ClipKind::Jingle)
                                     names.emplace_back(c.name);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kv
