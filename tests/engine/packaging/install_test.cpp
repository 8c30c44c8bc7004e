// `cmake --install` into a temporary prefix gives a game that starts from
// there: the binary in bin/, its data, desktop entry, icons and metainfo in
// share/, and the installed binary reading the installed data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Install, TheInstalledGameStartsFromItsPrefix) {
    TempDir tmp;
    const fs::path prefix = tmp.path() / "prefix";
    const fs::path buildDir = fs::path(KV_BINARY).parent_path();
    const std::string install = "cmake --install " + Quote(buildDir.string()) + " --prefix " +
                                Quote(prefix.string()) + " >" +
                                Quote((tmp.path() / "install.log").string()) + " 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << "cmake --install failed";

    for (const char* f : {"bin/kavelor", "share/kavelor/data/scenes/index.json",
                          "share/applications/org.kavelor.Kavelor.desktop",
                          "share/metainfo/org.kavelor.Kavelor.metainfo.xml",
                          "share/icons/hicolor/64x64/apps/org.kavelor.Kavelor.png",
                          "share/icons/hicolor/256x256/apps/org.kavelor.Kavelor.png",
                          "share/icons/hicolor/512x512/apps/org.kavelor.Kavelor.png"})
        EXPECT_TRUE(fs::exists(prefix / f)) << f;

    // A scene that exists only in the installed data proves where the
    // installed binary looks.
    std::ofstream(prefix / "share/kavelor/data/scenes/installed_probe.json")
        << R"({"objects": [{"name": "Probe"}]})";
    const std::string run = Quote((prefix / "bin/kavelor").string()) +
                            " --headless --scene installed_probe --steps 3 --save-dir " +
                            Quote((tmp.path() / "save").string()) + " >/dev/null 2>" +
                            Quote((tmp.path() / "run.err").string());
    EXPECT_EQ(std::system(run.c_str()), 0) << ReadText(tmp.path() / "run.err");
}

}  // namespace
}  // namespace kv::test
