// Every catalogue clip is generated and checked the way an ear would: it makes
// sound, does not clip, has a fitting length, loops without a click, and comes
// out the same every time.
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio/clip_lengths.h"
#include "engine/audio/clip_stats.h"
#include "platform/log.h"

namespace kv {
namespace {

// Generates the clips of the SoundBank catalogue and measures them with MeasureClip, since sound
// cannot be compared with a fixed expected value. One parameterised test takes each catalogue name
// through level, length, ending and repeatability; the rest compare clips with each other or check
// failures, stored lengths and the cache. Tests build their own SoundBank, because a bank caches
// what it has generated and a shared one would hide whether a second render gives the same
// samples. LogCapture diverts the log while a test provokes errors.
std::string KindName(ClipKind k) {
    switch (k) {
        case ClipKind::Effect:
            return "effect";
        case ClipKind::Voice:
            return "voice";
        case ClipKind::Loop:
            return "loop";
        case ClipKind::Jingle:
            return "jingle";
        case ClipKind::Music:
            return "music";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // warns about unhandled enum values can point out a new kind.
    return "?";
}

class EveryClip : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryClip, SoundsRightAndIsDeterministic) {
    const std::string name = GetParam();
    const ClipInfo* info = SoundBank::Find(name);
    ASSERT_NE(info, nullptr);
    SoundBank bank;
    const PcmClip* clip = bank.Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->channels, 2);
    // Two interleaved channels need an even number of samples. The check on the ending below
    // relies on it when it takes the last two as right and left.
    ASSERT_EQ(clip->samples.size() % 2, 0u);

    const ClipStats s = MeasureClip(*clip);
    EXPECT_GT(s.peak, 0.3) << name << " is nearly silent";
    EXPECT_GT(s.rms, 0.01) << name << " is nearly silent";
    // At most 5 samples in 10000 may clip: a one-second stereo clip has 88200 samples, so 44 pass
    // and 45 do not.
    EXPECT_LT(s.clippedFraction, 0.0005) << name << " clips";

    // The limits depend on the kind, so a clip filed under the wrong kind in the catalogue usually
    // fails here too. There is no default, so a new kind would go without a length check until it
    // gets a case.
    switch (info->kind) {
        case ClipKind::Effect:
        case ClipKind::Voice:
            EXPECT_GT(s.seconds, 0.02) << name;
            EXPECT_LT(s.seconds, 3.0) << name;
            break;
        case ClipKind::Loop:
            EXPECT_GE(s.seconds, 0.5) << name;
            EXPECT_LE(s.seconds, 3.0) << name;
            break;
        case ClipKind::Jingle:
            EXPECT_GT(s.seconds, 1.0) << name;
            EXPECT_LT(s.seconds, 6.0) << name;
            break;
        case ClipKind::Music:
            EXPECT_GE(s.seconds, 30.0) << name;
            EXPECT_LE(s.seconds, 60.0) << name;
            break;
    }
    // Looping clips are judged at the join and others at their end. The seam limit is 1.5 times
    // the typical step, but at least 0.005; that floor takes over when the typical step is below
    // about 0.0033, where a very smooth clip would otherwise fail on a tiny difference.
    if (info->kind == ClipKind::Loop || info->kind == ClipKind::Music) {
        // The step from the last frame to the first must be of the size of
        // the steps the clip makes anyway; a click is many times larger.
        EXPECT_LE(s.seamJump, std::max(1.5 * s.typicalJump, 0.005))
            << name << " jumps at its loop seam";
    } else {
        // A one-shot ends in silence, not on a step.
        const size_t n = clip->samples.size();
        // 200 of 32768 is about 0.6 percent of full scale. The last two samples are the right and
        // left channel of the final frame, so both must have faded out.
        EXPECT_LT(std::abs(clip->samples[n - 1]), 200) << name;
        EXPECT_LT(std::abs(clip->samples[n - 2]), 200) << name;
    }
    // A fresh bank knows the length without rendering music.
    SoundBank lengths;
    // The tolerance is one frame. A new bank is needed, since the first one already holds the
    // rendered clip and could answer from it.
    EXPECT_NEAR(lengths.Duration(name), clip->Seconds(), 1.0 / 44100) << name;

    // Another new bank forces a second render; asking the first one again would only return its
    // cached clip.
    SoundBank again;
    const PcmClip* second = again.Get(name);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(clip->samples == second->samples) << name << " differs between generations";
}

// The list is built from the catalogue, so a new clip is tested as soon as it is listed. Its name
// becomes the test's suffix and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryClip, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (std::string_view n : SoundBank::Names()) names.emplace_back(n);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

TEST(SoundBankCatalogue, NamesAreUniqueAndDescribed) {
    std::set<std::string_view> seen;
    for (const ClipInfo& c : SoundBank::Catalogue()) {
        // The insert reports false for a name already in the set, which is what marks a duplicate.
        EXPECT_TRUE(seen.insert(c.name).second) << c.name << " is listed twice";
        EXPECT_FALSE(c.description.empty()) << c.name;
    }
    EXPECT_EQ(SoundBank::Names().size(), SoundBank::Catalogue().size());
}

TEST(SoundBankCatalogue, VoiceArraysHaveAtLeastThreeTakes) {
    // The hub's no-repeat draw needs three takes of each voice line.
    for (std::string stem : {"jump_voice_", "dash_voice_", "checkpoint_voice_"}) {
        // Takes are numbered from 1 without gaps up to 3; more are allowed.
        for (int i = 1; i <= 3; ++i)
            EXPECT_NE(SoundBank::Find(stem + std::to_string(i)), nullptr) << stem << i;
    }
}

TEST(SoundBankCatalogue, FourThemeLoopsAreMusic) {
    for (const char* name : {"theme_truc", "theme_rung", "theme_nui", "theme_boss"}) {
        const ClipInfo* info = SoundBank::Find(name);
        ASSERT_NE(info, nullptr) << name;
        // Compared as words so that a failure prints the kind's name and not an enum number.
        EXPECT_EQ(KindName(info->kind), "music") << name;
    }
}

TEST(SoundBankCatalogue, EveryEffectAndVoiceIsDistinct) {
    SoundBank bank;
    // The whole sample data is the key, so two clips collide only when they are equal to the last
    // sample.
    std::map<std::vector<int16_t>, std::string> seen;
    for (const ClipInfo& c : SoundBank::Catalogue()) {
        // Only music is left out; loops and jingles are compared along with effects and voices.
        if (c.kind == ClipKind::Music) continue;
        const PcmClip* clip = bank.Get(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        // The emplace keeps the entry that was there first, so on a collision the iterator still
        // names the earlier clip and the message can give both.
        auto [it, inserted] = seen.emplace(clip->samples, std::string(c.name));
        EXPECT_TRUE(inserted) << c.name << " has the same samples as " << it->second;
    }
}

TEST(SoundBankCatalogue, MaterialsSoundDifferent) {
    SoundBank bank;
    std::map<std::string, ClipStats> m;
    for (const char* name : {"impact_wood_1", "impact_metal_1", "impact_stone_1",
                             "impact_porcelain_1", "impact_flesh_1"})
        m[name] = MeasureClip(*bank.Get(name));
    // The inner loop starts one past the outer, so each pair is compared once and no clip with
    // itself: ten pairs for five materials.
    for (auto a = m.begin(); a != m.end(); ++a)
        for (auto b = std::next(a); b != m.end(); ++b)
            EXPECT_GT(SpectralDistance(a->second, b->second), 0.3)
                << a->first << " and " << b->first << " have nearly the same spectrum";
    // Porcelain is the brightest, metal next; stone and flesh are dull thuds.
    EXPECT_GT(m["impact_porcelain_1"].centroidHz, m["impact_metal_1"].centroidHz);
    EXPECT_GT(m["impact_metal_1"].centroidHz, m["impact_wood_1"].centroidHz);
    EXPECT_GT(m["impact_wood_1"].centroidHz, m["impact_stone_1"].centroidHz);
    // Stone and flesh each have to be duller than wood, but no order is set between the two.
    EXPECT_GT(m["impact_wood_1"].centroidHz, m["impact_flesh_1"].centroidHz);
    // Metal rings, wood knocks.
    EXPECT_GT(m["impact_metal_1"].seconds, 2.0 * m["impact_wood_1"].seconds);
}

TEST(SoundBankCatalogue, ThemesOfTheWorldsDiffer) {
    SoundBank bank;
    std::vector<std::pair<std::string, ClipStats>> themes;
    for (const char* name : {"theme_truc", "theme_rung", "theme_nui", "theme_boss"})
        themes.emplace_back(name, MeasureClip(*bank.Get(name)));
    // Four themes make six pairs. The limit is half of the one used for the materials.
    for (size_t i = 0; i < themes.size(); ++i)
        for (size_t j = i + 1; j < themes.size(); ++j)
            EXPECT_GT(SpectralDistance(themes[i].second, themes[j].second), 0.15)
                << themes[i].first << " vs " << themes[j].first;
}

// Collects log lines while it lives and keeps them off stderr. The sink holds a pointer to this
// object, so it must stay where it was built, and two at once would replace each other's sink.
// Declare it before the bank under test: locals are destroyed in reverse order, so it then
// outlives the bank.
struct LogCapture {
    LogCapture() {
        SetLogToStderr(false);
        SetLogSink([this](LogLevel level, std::string_view line) {
            // The line arrives as a view, so it is copied into a string that can be kept after the
            // call.
            lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() {
        // The sink has to go first, as a later log call would otherwise write into a destroyed
        // vector. An empty sink is set, not the one that was there before.
        SetLogSink({});
        SetLogToStderr(true);
    }
    bool Contains(LogLevel level, std::string_view text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
            return l.first == level && l.second.find(text) != std::string::npos;
        });
    }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST(SoundBankFailures, UnknownNameIsNullAndWarnedOnce) {
    LogCapture log;
    SoundBank bank;
    EXPECT_EQ(bank.Get("no_such_clip"), nullptr);
    EXPECT_EQ(bank.Get("no_such_clip"), nullptr);
    // A negative duration is the answer for a clip that has no length, so zero cannot be mistaken
    // for it.
    EXPECT_LT(bank.Duration("no_such_clip"), 0.0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_such_clip"));
    // Two calls to Get and one to Duration leave a single line, so the bank remembers which names
    // it has warned about. Otherwise a clip asked for in each frame would flood the log.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SoundBankFailures, BrokenOrMissingSongIsReportedWithItsLine) {
    const auto dir = std::filesystem::temp_directory_path() / "kv_audio_broken_songs";
    std::filesystem::create_directories(dir);
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the bank reads it. The third line is the broken one, which the expected message
    // names.
    std::ofstream(dir / "theme_truc.txt") << "tempo 100\ntrack lead flute\nbogus 3\n";
    LogCapture log;
    SoundBank bank(dir.string());
    EXPECT_EQ(bank.Get("theme_truc"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "theme_truc:3: unknown statement 'bogus'"));
    // The length of a music clip depends on its text being parsed, so a broken song has no
    // duration either.
    EXPECT_LT(bank.Duration("theme_truc"), 0.0);
    EXPECT_EQ(bank.Get("theme_nui"), nullptr);  // no file at all
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read song"));
    // Effects do not need the folder.
    EXPECT_NE(bank.Get("coin_1"), nullptr);
    std::filesystem::remove_all(dir);
}

// Lengths are read from a table so that nothing renders a clip to learn its
// length; every entry must match a fresh render.
TEST(SoundBankLengths, StoredTableMatchesEveryRender) {
    // Jingle texts are read from the folder that a default bank uses, so the key and the render
    // come from the same file.
    const std::string musicDir = SoundBank::DefaultMusicDir();
    std::ostringstream table;
    bool allMatch = true;
    for (const ClipInfo& c : SoundBank::Catalogue()) {
        if (c.kind == ClipKind::Music) continue;  // loops: the song text gives the length
        // A bank for each clip keeps every count a fresh render and frees the samples before the
        // next one.
        SoundBank bank;
        const PcmClip* clip = bank.Get(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        // Only jingles have a key, computed from the text of their song; effects, voices and loops
        // are looked up with 0.
        uint64_t key = 0;
        if (c.kind == ClipKind::Jingle) {
            // Binary mode keeps line endings as they are in the file, so the key is computed from
            // the same bytes on every platform.
            std::ifstream in(musicDir + "/" + std::string(c.name) + ".txt", std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            key = audio::SongKey(text.str());
        }
        const auto stored = audio::StoredClipFrames(c.name, key);
        // The missing entry is tested first, since reading the value of an empty optional is not
        // allowed.
        if (!stored || *stored != clip->Frames()) {
            allMatch = false;
            // Records the failure without leaving the loop, so one run reports every wrong entry
            // and the table below is complete.
            ADD_FAILURE() << c.name << ": stored " << (stored ? std::to_string(*stored) : "none")
                          << ", rendered " << clip->Frames() << " frames";
        }
        char line[160];
        // The name is a view that need not end in a zero byte, so its length is passed along. Rows
        // are built for correct entries too, which lets the printed table replace the old one as a
        // whole.
        std::snprintf(line, sizeof line, "    {\"%.*s\", 0x%016llxull, %zu},\n",
                      static_cast<int>(c.name.size()), c.name.data(),
                      static_cast<unsigned long long>(key), clip->Frames());
        table << line;
    }
    if (!allMatch)
        std::printf("Corrected table for src/engine/audio/clip_lengths.cpp:\n%s", table.str().c_str());
}

TEST(SoundBankCache, ReleaseDropsAndRegeneratesTheSameClip) {
    SoundBank bank;
    const PcmClip* first = bank.Get("coin_2");
    ASSERT_NE(first, nullptr);
    // Copied before Release, because the pointer must not be read once the bank has dropped the
    // clip.
    const std::vector<int16_t> copy = first->samples;
    EXPECT_EQ(bank.Get("coin_2"), first);  // cached
    bank.Release("coin_2");
    const PcmClip* again = bank.Get("coin_2");
    ASSERT_NE(again, nullptr);
    // Compares samples and not addresses, as the regenerated clip may or may not land in the same
    // memory.
    EXPECT_EQ(again->samples, copy);
}

}  // namespace
}  // namespace kv
