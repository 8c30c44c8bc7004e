// The game binary's window mode from the outside: rendering frames to a PNG
// and refusing cleanly when there is no display.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/prefs/sqlite_pref_store.h"
#include "offscreen.h"
#include "support/env_override.h"
#include "support/menu_entry.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv {
namespace {

using test::EnvOverride;

// A small data folder of the tests' own, so most window tests don't depend on the game's levels.
const std::string kDemoData = std::string(KV_TEST_DIR) + "/engine/frontend/data";

TEST(WindowBinary, RendersFramesToAPngAndExits) {
    test::TempDir dir;
    EnvOverride env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("ASAN_OPTIONS", test::ChildAsanOptions().c_str());
    const std::string png = (dir.path() / "shot.png").string();
    auto r = test::RunKavelor(
        {"--data-dir", kDemoData, "--scene", "frontend_demo", "--frames", "3", "--screenshot", png,
         "--save-dir", (dir.path() / "save").string(), "--mute", "--size", "960x720"},
        (dir.path() / "err.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("screenshot written"), std::string::npos) << r.err;
    test::OffscreenVideo sdl;  // for the PNG reader
    test::Picture pic(png);
    ASSERT_TRUE(pic.loaded());
    EXPECT_EQ(pic.width(), 960);
    EXPECT_EQ(pic.height(), 720);
    // At 960 wide a 16:9 picture is 540 high, which leaves bars of 90 rows above and below in a
    // 720 high window. Row 10 lies in the upper bar and row 360 in the middle of the picture.
    EXPECT_TRUE(pic.IsBlack(480, 10)) << "bar above the 16:9 screen";
    EXPECT_FALSE(pic.IsBlack(480, 360));
}

TEST(WindowBinary, NoDisplayExitsWithCodeFour) {
    test::TempDir dir;
    EnvOverride env;
    // The other tests choose the offscreen driver; here that would open a window without a display
    // and hide the failure being tested.
    env.Set("SDL_VIDEODRIVER", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("DISPLAY", ":4242");  // nobody listens there
    env.Set("ASAN_OPTIONS", test::ChildAsanOptions().c_str());
    auto r = test::RunKavelor({"--save-dir", (dir.path() / "save").string(), "--mute"},
                              (dir.path() / "err.txt").string());
    EXPECT_EQ(r.exitCode, 4) << r.err;
    EXPECT_NE(r.err.find("no display available"), std::string::npos) << r.err;
}

// Covers values that are missing, zero, not plain integers, too large for an int, or well formed
// but refused, such as 10x10. Code 2 stands for usage errors, apart from 3 for bad data and 4 for
// no display. No video driver is set up because the arguments should be refused first.
TEST(WindowBinary, BadArgumentsAreAUsageError) {
    test::TempDir dir;
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--frames", "0"},
                                               {"--frames"},
                                               {"--frames", "1e18"},
                                               {"--frames", "99999999999"},
                                               {"--size", "10x10"},
                                               {"--size", "99999999999999999999x720"},
                                               {"--bogus"},
                                               {"--scene"}}) {
        auto r = test::RunKavelor(args, (dir.path() / "err.txt").string());
        EXPECT_EQ(r.exitCode, 2) << args[0] << ": " << r.err;
    }
}

TEST(WindowBinary, UnknownSceneIsADataError) {
    test::TempDir dir;
    EnvOverride env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("ASAN_OPTIONS", test::ChildAsanOptions().c_str());
    auto r = test::RunKavelor({"--data-dir", kDemoData, "--scene", "nowhere", "--frames", "1",
                               "--save-dir", (dir.path() / "save").string(), "--mute"},
                              (dir.path() / "err.txt").string());
    // An unknown starting scene ends the program, since there is no earlier scene to fall back on.
    EXPECT_EQ(r.exitCode, 3) << r.err;
}

// A scene that fails to build during play: the window keeps the current
// scene, logs what is wrong and where, and shows it on screen.
TEST(WindowBinary, FailedLoadKeepsPlayingAndShowsTheError) {
    test::TempDir dir;
    EnvOverride env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("ASAN_OPTIONS", test::ChildAsanOptions().c_str());
    // The copy first goes to the top of the temporary folder because copy_file doesn't create
    // missing folders. Writing index.json brings data/scenes into being, and then the copy can be
    // moved there.
    std::filesystem::copy_file(kDemoData + "/scenes/frontend_demo.json",
                               dir.path() / "frontend_demo.json");
    dir.Write("data/scenes/index.json", R"({"scenes": ["frontend_demo", "bad"]})");
    std::filesystem::rename(dir.path() / "frontend_demo.json",
                            dir.path() / "data/scenes/frontend_demo.json");
    dir.Write(
        "data/scenes/bad.json",
        R"({"objects": [{"name": "Hub", "components": [{"type": "GameParam", "speed": 2}]}]})");
    // Asks for the bad scene early in the five frames, so there are frames left in which the
    // notice can be drawn before the screenshot.
    dir.Write("in.txt", "1 load bad\n");
    const std::string png = (dir.path() / "shot.png").string();
    auto r = test::RunKavelor(
        {"--data-dir", (dir.path() / "data").string(), "--scene", "frontend_demo", "--input",
         (dir.path() / "in.txt").string(), "--frames", "5", "--screenshot", png, "--save-dir",
         (dir.path() / "save").string(), "--mute", "--size", "1280x720"},
        (dir.path() / "err.txt").string());
    // A load that fails during play is not fatal: the run still ends with 0.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* m : {"bad.json", "'Hub'", "'GameParam'", "'speed'"})
        EXPECT_NE(r.err.find(m), std::string::npos) << m << " in " << r.err;
    test::OffscreenVideo sdl;
    test::Picture pic(png);
    ASSERT_TRUE(pic.loaded());
    const SDL_Color banner = pic.At(24, 24);  // inside the notice, left of its text
    // Much red and little green tell the notice apart from the black bars and from a light
    // picture.
    EXPECT_GT(banner.r, 90) << "the notice is drawn over the game";
    EXPECT_LT(banner.g, 60);
    EXPECT_FALSE(pic.IsBlack(640, 500)) << "the demo scene is still drawn";
}

// Peak resident memory (KB) of one run of the binary, from the kernel's
// accounting of that child alone.
long PeakKilobytes(const std::vector<std::string>& args) {
    // The child replaces itself with the game. If that fails it must leave through _exit, or a
    // second copy of the test program would carry on from here.
    const pid_t pid = fork();
    if (pid == 0) {
        // execv wants pointers to non-const char but doesn't write to the strings. They stay valid
        // because the child has its own copy of args.
        std::vector<char*> argv{const_cast<char*>(KV_BINARY)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), 1);
            dup2(fileno(null), 2);
        }
        execv(KV_BINARY, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // Returns -1 if the fork or wait failed, or if the child was killed or reported an error, so a
    // run that broke off early isn't taken for a small one.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    // Linux reports this value in kilobytes.
    return usage.ru_maxrss;
}

// Under the offscreen driver every frame's GL commands used to stay queued
// (2 MB a frame here): a hundred more frames must not cost more memory.
TEST(WindowBinary, OffscreenFramesKeepMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory in quarantine: peak sizes mean nothing there.
    GTEST_SKIP() << "memory is measured in the plain build";
#endif
    test::TempDir dir;
    EnvOverride env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("ASAN_OPTIONS", test::ChildAsanOptions().c_str());
    auto peak = [&](int frames) {
        return PeakKilobytes({"--data-dir", kDemoData, "--scene", "frontend_demo", "--frames",
                              std::to_string(frames), "--save-dir", (dir.path() / "save").string(),
                              "--mute", "--size", "320x180"});
    };
    // Subtracting the short run cancels the start-up cost. Frames piling up at 2 MB each would add
    // about 200 MB over the extra hundred, far above the 20 MB allowed.
    const long few = peak(20), many = peak(120);
    // Two failed runs would both give -1 and a difference of 0, which would pass the comparison
    // below.
    ASSERT_GT(few, 0);
    ASSERT_GT(many, 0);
    EXPECT_LT(many - few, 20 * 1024) << few << " KB after 20 frames, " << many << " KB after 120";
}

TEST(WindowBinary, TheRecordedTruc1RunBeatsTheLevelInTheWindowToo) {
    test::TempDir dir;
    EnvOverride env;
    env.Set("SDL_VIDEODRIVER", "offscreen");
    env.Set("ASAN_OPTIONS", test::ChildAsanOptions().c_str());
    // The regression timeline starts in the level; enter it from the menu as a player would.
    std::ifstream rec(std::string(KV_TEST_DIR) + "/replays/truc1.input");
    // The menu steps go first, then the recording without its StartScene lines, since the level is
    // now entered through the menu. If the recording can't be opened, only the menu steps remain
    // and the checks on the saved values catch it.
    std::string timeline = test::kEnterTruc1FromTheMenu;
    for (std::string line; std::getline(rec, line);)
        if (line.find("StartScene") == std::string::npos) timeline += line + "\n";
    dir.Write("run.input", timeline);
    const auto save = dir.path() / "save";
    auto r = test::RunKavelor({"--scene", "Select", "--input", (dir.path() / "run.input").string(),
                               "--frames", "1900", "--save-dir", save.string(), "--mute"},
                              (dir.path() / "err.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Opened only after the game has exited. The save folder is new, so these values can only come
    // from this run.
    auto store = OpenSqlitePrefStore(save);
    EXPECT_EQ(store->GetInt("truc2"), 1);
    EXPECT_EQ(store->GetInt("truc1Scroll"), 3);
}

}  // namespace
}  // namespace kv
