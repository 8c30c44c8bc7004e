// Effects, voices and loops are brought to designed peaks: every one inside
// one window (nothing near silence beside the rest, nothing at full scale),
// the loops that run under play lower still, and the numbered variants of a
// sound ("coin_1", "coin_2", ...), picked at random in play, at one peak, so
// no pick jumps out of the series.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/clip_stats.h"
#include "engine/audio/sound_bank.h"

namespace kv {
namespace {

// The window of designed peaks, in dBFS.
constexpr double kLowestPeakDb = -10.0, kHighestPeakDb = -0.5;
// Loops sound for seconds under everything else.
constexpr double kLoudestLoopDb = -6.0;

double PeakDb(SoundBank& bank, const std::string& name) {
    const PcmClip* clip = bank.Get(name);
    return clip ? 20.0 * std::log10(MeasureClip(*clip).peak) : -1000.0;
}

// "coin_2" -> "coin"; names without a trailing number are no series.
std::string SeriesOf(const std::string& name) {
    const size_t us = name.rfind('_');
    if (us == std::string::npos || us + 1 == name.size()) return "";
    for (size_t i = us + 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return "";
    return name.substr(0, us);
}

TEST(EffectPeaks, EveryEffectVoiceAndLoopIsInsideTheWindow) {
    SoundBank bank;
    int checked = 0;
    for (const ClipInfo& c : SoundBank::Catalogue()) {
        if (c.kind == ClipKind::Music || c.kind == ClipKind::Jingle) continue;
        const double db = PeakDb(bank, std::string(c.name));
        EXPECT_GE(db, kLowestPeakDb) << c.name;
        EXPECT_LE(db, kHighestPeakDb) << c.name;
        if (c.kind == ClipKind::Loop) {
            EXPECT_LE(db, kLoudestLoopDb) << c.name << " is a loop";
        }
        ++checked;
    }
    EXPECT_GT(checked, 50) << "the catalogue lost its effects";
}

TEST(EffectPeaks, VariantsOfOneSoundShareOnePeak) {
    SoundBank bank;
    std::map<std::string, std::vector<std::pair<std::string, double>>> series;
    for (const ClipInfo& c : SoundBank::Catalogue()) {
        if (c.kind == ClipKind::Music || c.kind == ClipKind::Jingle) continue;
        const std::string name(c.name);
        if (const std::string s = SeriesOf(name); !s.empty())
            series[s].push_back({name, PeakDb(bank, name)});
    }
    ASSERT_GE(series.size(), 10u);
    for (auto& [s, members] : series)
        for (auto& [name, db] : members)
            EXPECT_NEAR(db, members.front().second, 0.1)
                << name << " beside " << members.front().first;
}

}  // namespace
}  // namespace kv
