#pragma once
// What every way of running the game shares: finding the data, opening the
// save store, creating the world and its scene catalog.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/prefs.h"

namespace kv {

/// --data-dir when given; else the first of DataDirCandidates() that holds
/// scenes/index.json; empty when none does.
std::filesystem::path FindDataDir(const std::optional<std::string>& override, const char* argv0);
/// Where the data is looked for, in order: $KAVELOR_DATA, data/ beside the
/// binary, share/kavelor/data beside the binary's bin/, the install prefix.
std::vector<std::filesystem::path> DataDirCandidates(const char* argv0);
/// The error for an empty FindDataDir(), naming the places searched.
std::string NoDataDirMessage(const char* argv0);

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
