// Every level opens in Tiled itself: what Tiled's own command line reads and
// writes back must be what our reader reads from the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/scene_catalog.h"
#include "engine/scene/tiled_scene_source.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// GoogleTest needs this list when it registers the tests, before any of them runs. Directory order
// is unspecified, so sorting keeps the test order stable.
std::vector<std::string> Levels() {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(std::string(KV_SOURCE_DATA_DIR) + "/levels"))
        if (e.path().extension() == ".tmj") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class TiledRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(TiledRoundTrip, TiledReadsTheLevelAsWeDo) {
    // A missing editor fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    ASSERT_EQ(std::system("command -v tiled >/dev/null 2>&1"), 0)
        << "the Tiled editor is missing: run tools/setup-deps.sh";
    TempDir tmp;
    const std::string in = std::string(KV_SOURCE_DATA_DIR) + "/levels/" + GetParam() + ".tmj";
    const std::string out = (tmp.path() / (GetParam() + ".tmj")).string();
    // The offscreen platform lets the Qt program run without a display, and its runtime directory
    // and log stay in the temporary directory.
    const std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + tmp.path().string() +
                            " tiled --export-map json " + Quote(in) + " " + Quote(out) + " >" +
                            Quote((tmp.path() / "log.txt").string()) + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "tiled could not read " << in;

    SceneCatalog catalog(KV_SOURCE_DATA_DIR);
    TiledSceneSource source(catalog);
    // Both maps are described with the same catalog and level name, so a difference can come only
    // from the map content.
    const auto ours = source.Describe(tiled::ReadMap(in), GetParam());
    const auto theirs = source.Describe(tiled::ReadMap(out), GetParam());
    EXPECT_EQ(ours, theirs) << "first difference: " << nlohmann::json::diff(ours, theirs).dump();
}

// The level's file name becomes the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, TiledRoundTrip, ::testing::ValuesIn(Levels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kv::test
