// kavelor --check-data: every fault of a data folder reported, exit 3; the
// ones the game only logs count too.
#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Four folders each hold a faulty file: two scenes, a template, an animation and a song. Each
// fault must be reported in one run, so the check cannot stop at the first. The good scene must
// stay out of the report.
TEST(CheckData, ReportsEveryFaultWithItsFileAndExitsThree) {
    TempDir dir;
    dir.Write("scenes/index.json", R"({"scenes": ["good", "flat", "broken"]})");
    dir.Write("scenes/good.json", R"({"objects": [{"name": "Fine"}]})");
    // Only logged by the physics in the game.
    dir.Write(
        "scenes/flat.json",
        R"({"objects": [{"name": "Dot", "components": [{"type": "CircleCollider2D", "radius": 0}]}]})");
    dir.Write("scenes/broken.json", R"({"objects": [{"name": 5}]})");
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    dir.Write("templates/Bad.json", R"({"name": "Bad", "position": [1e39, 0]})");
    dir.Write("anim/walk.json", R"({"states": 3})");
    dir.Write("music/tune.txt", "tempo 999\n");
    // The report is searched for in r.out, while stderr goes to a file inside the test's own
    // folder.
    const auto r = RunKavelor({"--check-data", "--data-dir", dir.path().string()},
                              (dir.path() / "err.txt").string());
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    // The closing "5 errors" pins the count: flat, broken, Bad, walk and tune give one each.
    for (const char* m : {"scene flat", "'Dot'", "broken.json", "'name'", "template Bad",
                          "Bad.json", "animation walk", "walk.json", "song tune", "5 errors"})
        EXPECT_NE(r.out.find(m), std::string::npos) << m << "\n" << r.out;
    EXPECT_EQ(r.out.find("scene good"), std::string::npos) << r.out;
}

TEST(CheckData, ShippedDataIsClean) {
    const auto r =
        RunKavelor({"--check-data", "--data-dir", KV_SOURCE_DATA_DIR},
                   (std::filesystem::temp_directory_path() / "kv-check-err.txt").string());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

}  // namespace
}  // namespace kv::test
