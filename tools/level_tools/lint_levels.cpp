// Lints levels: lint_levels DATA-DIR [level...] (default: every data/levels/*.tmj).
// Prints one line per problem; exit code 1 when there is any, 3 on a level
// that does not read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/data_error.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/tiled_scene_source.h"
#include "lint.h"
#include "platform/log.h"

// One catalog and one scene source serve every level. A level that cannot be read ends the run
// there with code 3: problems already printed stay, later levels go unchecked and the summary line
// is not written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lint_levels DATA-DIR [level...]\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    std::vector<std::string> levels;
    for (int i = 2; i < argc; ++i) levels.push_back(argv[i]);
    if (levels.empty()) {
        for (auto& e : std::filesystem::directory_iterator(data / "levels"))
            if (e.path().extension() == ".tmj") levels.push_back(e.path().stem().string());
        // The directory iterator promises no order, so sorting keeps the report the same from run
        // to run. Levels named on the command line keep the order given.
        std::sort(levels.begin(), levels.end());
    }
    int problems = 0;
    try {
        kv::SceneCatalog catalog(data);
        kv::TiledSceneSource source(catalog);
        for (auto& l : levels) {
            const auto file = data / "levels" / (l + ".tmj");
            const auto map = kv::tiled::ReadMap(file);
            // The lookup borrows the catalog by reference, so it must not outlive this block.
            const auto templates = [&](const std::string& t) { return catalog.FindTemplate(t); };
            for (auto& line : kv::lint::LintLevel(map, source.Describe(map, l), l, templates)) {
                std::printf("%s\n", line.c_str());
                ++problems;
            }
        }
    } catch (const kv::DataError& e) {
        std::fprintf(stderr, "lint_levels: %s\n", e.what());
        return 3;
    }
    std::printf("%zu level(s), %d problem(s)\n", levels.size(), problems);
    // The count is folded to 1 because many systems keep only the low eight bits of an exit code,
    // where 256 problems would read as success.
    return problems ? 1 : 0;
}
