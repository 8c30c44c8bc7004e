// Song texts that would make the renderer allocate without end are refused
// by the parser with the line and the limit.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/music/song.h"

namespace kv::music {
namespace {

// The song text is cut into head, track and body so that a case can swap one piece and keep the
// others valid.
const std::string kHead = "tempo 120\nscale C4 major\nbar 16\n";
const std::string kTrack = "track lead flute\n";
const std::string kBody =
    "pattern lead a 0 . 2 . 4 . 2 . 0 . 2 . 4 . 2 .\nsection A\n  lead a\nend\n";

struct Hostile {
    const char* what;
    std::string text;
    const char* expected;
};

void PrintTo(const Hostile& h, std::ostream* os) {
    *os << h.what;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The names t0, t1 and so on differ, so a refusal comes from the number of tracks and not from a
// repeated name.
std::string Tracks(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "track t" + std::to_string(i) + " flute\n";
    return out;
}

class HostileSongs : public ::testing::TestWithParam<Hostile> {};

// ParseSong reports a refusal by value: song is empty and error holds the text. rfind from
// position 0 matches only at the very start, so the error must begin with the name passed in.
TEST_P(HostileSongs, AreRefusedWithTheLimit) {
    const Hostile& c = GetParam();
    SongParse p = ParseSong(c.text, "s");
    ASSERT_FALSE(p.song) << c.what;
    EXPECT_NE(p.error.find(c.expected), std::string::npos) << c.what << ": " << p.error;
    EXPECT_EQ(p.error.rfind("s", 0), 0u) << "names the song";
}

// Short texts can ask for much: 100 entries of a*64 over a four-note pattern make 25,600 notes in
// one row. In many_tracks the body uses a track that is never declared, so the count must be
// refused before that is noticed. huge_text adds 2 MiB of '#'.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileSongs,
    ::testing::Values(
        // 200,000 plays of an 8-second section: about 18 days of music.
        Hostile{"long_play_line", kHead + kTrack + kBody + "play" + Repeat(" A", 200000),
                "plays longer than 300 s"},
        Hostile{"many_tracks", kHead + Tracks(17) + kBody, "more than 16 tracks"},
        Hostile{"repeats_in_a_row",
                kHead + kTrack + "pattern lead a 0 1 2 3\nsection A\n  lead" +
                    Repeat(" a*64", 100) + "\nend\nplay A\n",
                "section row longer"},
        Hostile{"huge_text", kHead + kTrack + kBody + "play A\n" + std::string(2 << 20, '#'),
                "longer than"}),
    [](const auto& info) { return std::string(info.param.what); });

// The counterpart to long_play_line: repeating a section is fine as long as the total stays within
// kMaxSongSeconds.
TEST(HostileSongs, ALongButBoundedSongStillParses) {
    SongParse p = ParseSong(kHead + kTrack + kBody + "play" + Repeat(" A", 30), "s");
    ASSERT_TRUE(p.song) << p.error;
    EXPECT_LE(p.song->Seconds(), kMaxSongSeconds);
}

}  // namespace
}  // namespace kv::music
