// The window build keeps its console to warnings and errors; every line goes
// to kavelor.log in the save directory, and --verbose prints them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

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
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
    test::RunResult Run(bool verbose) {
        // A broken bindings file: its warning must reach the console anyway.
        dir.Write("save/bindings.json", "{ not json");
        std::vector<std::string> args{"--frames", "3", "--mute", "--save-dir",
                                      (dir.path() / "save").string()};
        if (verbose) args.push_back("--verbose");
        return test::RunKavelor(args, (dir.path() / "err.txt").string());
    }
    test::TempDir dir;
};

TEST_F(ConsoleLog, ServiceLinesGoToTheFileAndWarningsStillReachTheConsole) {
    const test::RunResult r = Run(false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("Dummy call initialize Facbook Audience"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("warning: bindings"), std::string::npos) << r.err;
    const std::string log = ReadText(dir.path() / "save" / "kavelor.log");
    EXPECT_NE(log.find("Dummy call initialize Facbook Audience"), std::string::npos);
    EXPECT_NE(log.find("warning: bindings"), std::string::npos);
}

TEST_F(ConsoleLog, VerbosePrintsEverythingAndThePreviousLogIsKept) {
    ASSERT_EQ(Run(false).exitCode, 0);
    const test::RunResult r = Run(true);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Dummy call initialize Facbook Audience"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "save" / "kavelor.log.1"));
}

}  // namespace
}  // namespace kv
