// The window build keeps its console to warnings and errors; every line goes
// to kavelor.log in the save directory, and --verbose prints them all.
// ("video: ..." is the window's info line about its display.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "offscreen.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv {
namespace {

std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConsoleLog : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The GL driver's own allocations are not ours to report (as for
        // every window child of the tests).
        const char* asan = std::getenv("ASAN_OPTIONS");
        savedAsan = asan ? std::optional<std::string>(asan) : std::nullopt;
        setenv("ASAN_OPTIONS", test::ChildAsanOptions().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("SDL_VIDEODRIVER");
        if (savedAsan)
            setenv("ASAN_OPTIONS", savedAsan->c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
    }
    std::optional<std::string> savedAsan;
    test::RunResult Run(bool verbose) {
        // A broken bindings file: its warning must reach the console anyway.
        dir.Write("save/bindings.json", "{ not json");
        std::vector<std::string> args{"--scene",
                                      "lab",
                                      "--frames",
                                      "3",
                                      "--mute",
                                      "--save-dir",
                                      (dir.path() / "save").string()};
        if (verbose) args.push_back("--verbose");
        return test::RunKavelor(args, (dir.path() / "err.txt").string());
    }
    test::TempDir dir;
};

TEST_F(ConsoleLog, InfoLinesGoToTheFileAndWarningsStillReachTheConsole) {
    const test::RunResult r = Run(false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("video: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("warning: bindings"), std::string::npos) << r.err;
    const std::string log = ReadText(dir.path() / "save" / "kavelor.log");
    EXPECT_NE(log.find("video: "), std::string::npos);
    EXPECT_NE(log.find("warning: bindings"), std::string::npos);
}

TEST_F(ConsoleLog, VerbosePrintsEverythingAndThePreviousLogIsKept) {
    ASSERT_EQ(Run(false).exitCode, 0);
    const test::RunResult r = Run(true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("video: "), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "save" / "kavelor.log.1"));
}

}  // namespace
}  // namespace kv
