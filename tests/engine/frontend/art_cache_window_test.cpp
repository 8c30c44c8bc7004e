// The game in its window draws a level's first frame the same whether its
// sprites are drawn afresh, read back from the art cache, or read from a
// cache whose files were damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "offscreen.h"
#include "support/env_override.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The outcome of one run and where its screenshot should be; the picture is there only if the run
// got far enough to write it.
struct Shot {
    test::RunResult run;
    fs::path png;
};

// The name keeps each run's picture, log and save folder apart, so the art cache is the only state
// that carries over from one run to the next.
Shot FirstFrames(const test::TempDir& dir, const std::string& name) {
    Shot s;
    s.png = dir.path() / (name + ".png");
    s.run = test::RunKavelor(
        {"--scene", "truc1", "--frames", "2", "--mute", "--verbose", "--screenshot", s.png.string(),
         "--save-dir", (dir.path() / ("save-" + name)).string()},
        (dir.path() / (name + ".txt")).string());
    return s;
}

// "art: R sprites read from the cache, D drawn" of the run's first frame.
std::pair<int, int> ArtCounts(const std::string& log) {
    std::smatch m;
    // Takes the first match in the log, hence the first frame. A log without the line gives -1 for
    // both counts, which no check in the test accepts.
    if (!std::regex_search(log, m,
                           std::regex("art: ([0-9]+) sprites read from the cache, ([0-9]+) drawn")))
        return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// Counts a pixel once however many channels differ. Pictures that can't be loaded or differ in
// size give SIZE_MAX, so a missing screenshot can't pass as equal.
size_t DifferentPixels(const fs::path& a, const fs::path& b) {
    test::Picture pa(a), pb(b);
    if (!pa.loaded() || !pb.loaded() || pa.width() != pb.width() || pa.height() != pb.height())
        return SIZE_MAX;
    size_t n = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x) {
            const SDL_Color p = pa.At(x, y), q = pb.At(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
        }
    return n;
}

TEST(ArtCacheWindow, ALevelLooksTheSameDrawnReadBackOrRepaired) {
    test::TempDir dir;
    test::EnvOverride env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("ASAN_OPTIONS", test::ChildAsanOptions().c_str());
    const fs::path cacheHome = dir.path() / "cache";
    // The child inherits this, so its cache lies inside the fresh temporary folder: the first run
    // finds it empty and the user's own cache isn't touched.
    env.Set("XDG_CACHE_HOME", cacheHome.c_str());
    const fs::path artDir = cacheHome / "kavelor" / "art";

    const Shot cold = FirstFrames(dir, "cold");
    ASSERT_EQ(cold.run.exitCode, 0) << cold.run.err;
    const auto [coldRead, coldDrawn] = ArtCounts(cold.run.err);
    EXPECT_EQ(coldRead, 0) << cold.run.err;
    // Guards the later comparisons, which would prove little if the level drew hardly any sprites.
    EXPECT_GT(coldDrawn, 10) << cold.run.err;
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(artDir)) files += e.path().extension() == ".kvart";
    EXPECT_GE(files, static_cast<size_t>(coldDrawn)) << "every sprite drawn is on disk";

    const Shot warm = FirstFrames(dir, "warm");
    ASSERT_EQ(warm.run.exitCode, 0) << warm.run.err;
    // The counts swap over: what was drawn before is now read, and nothing is drawn again.
    EXPECT_EQ(ArtCounts(warm.run.err), std::make_pair(coldDrawn, 0)) << warm.run.err;

    // Every other file cut short, the rest with a byte changed in the middle.
    int i = 0;
    for (const auto& e : fs::directory_iterator(artDir)) {
        const fs::path p = e.path();
        if (p.extension() != ".kvart") continue;
        std::string bytes;
        {
            std::ifstream in(p, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The first file visited has i = 0 and gets the changed byte, the second is cut to a
        // third, and so on. XOR with a non-zero value is certain to change the byte.
        if (i++ % 2)
            bytes.resize(bytes.size() / 3);
        else
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the next run reads it.
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    }
    const Shot damaged = FirstFrames(dir, "damaged");
    ASSERT_EQ(damaged.run.exitCode, 0) << damaged.run.err;
    // Both kinds of damage must be noticed, so each sprite is drawn anew.
    EXPECT_EQ(ArtCounts(damaged.run.err).second, coldDrawn) << damaged.run.err;
    const Shot repaired = FirstFrames(dir, "repaired");
    ASSERT_EQ(repaired.run.exitCode, 0) << repaired.run.err;
    // Passes only if the damaged run also replaced the bad files on disk.
    EXPECT_EQ(ArtCounts(repaired.run.err), std::make_pair(coldDrawn, 0)) << repaired.run.err;

    test::OffscreenVideo sdl;  // for the PNG reader
    EXPECT_EQ(DifferentPixels(cold.png, warm.png), 0u);
    EXPECT_EQ(DifferentPixels(cold.png, damaged.png), 0u);
    EXPECT_EQ(DifferentPixels(cold.png, repaired.png), 0u);
}

}  // namespace
}  // namespace kv
