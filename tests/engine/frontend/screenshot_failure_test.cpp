// A screenshot the disk cannot hold is a failure (exit 1), and no truncated
// picture is left under its name.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

TEST(ScreenshotFailure, FullDiskExitsNonZeroAndLeavesNoFile) {
    TempDir dir;
    const auto png = dir.path() / "shot.png";
    // A file-size limit stands in for a full disk: writes past 64 KiB fail
    // (the save store stays far below it).
    const std::string cmd =
        "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 sh -c \"trap '' XFSZ; ulimit -f 64; "
        "exec " +
        Quote(KV_BINARY) + " --data-dir " +
        Quote(std::string(KV_TEST_DIR) + "/engine/frontend/data") +
        " --scene frontend_demo --frames 2 --mute --size 1280x720 --screenshot " +
        Quote(png.string()) + " --save-dir " + Quote((dir.path() / "save").string()) + "\" 2>" +
        Quote((dir.path() / "err.txt").string());
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const auto err = ReadLines((dir.path() / "err.txt").string());
    std::string all;
    for (auto& l : err) all += l + "\n";
    EXPECT_NE(all.find("screenshot"), std::string::npos) << all;
    EXPECT_EQ(all.find("screenshot written"), std::string::npos) << all;
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_FALSE(std::filesystem::exists(png.string() + ".part"));
}

}  // namespace
}  // namespace kv::test
