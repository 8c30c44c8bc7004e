#pragma once
// What every way of running the game shares: finding the data, opening the
// save store, creating the world and its scene catalog.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/prefs.h"

namespace kv {

/// --data-dir, else $KAVELOR_DATA, else ./data beside the binary, else the
/// source tree's data folder.
std::filesystem::path FindDataDir(const std::optional<std::string>& override, const char* argv0);

struct Runtime {
    std::unique_ptr<PrefStore> prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
    ~Runtime();
};

/// Opens the store (in saveDir, or the default save directory) and builds
/// the world. Throws DataError when the scene index is bad.
std::unique_ptr<Runtime> Boot(const std::filesystem::path& dataDir,
                              const std::optional<std::string>& saveDir);

/// Runs the quit handlers and writes the store.
void Shutdown(Runtime& rt);

}  // namespace kv
