#pragma once
// Loads controllers and clips by name from the data folder of the current
// world (data/anim/<name>.json, shared clips in data/anim/clips/<name>.json)
// and keeps them for the rest of the run. A broken or missing asset is
// reported once through LogError; its animators stay inert.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/controller.h"

namespace kv::anim {

/// The controller, or null when it is missing or broken (reported once).
std::shared_ptr<const Controller> LoadController(std::string_view name);

/// The same from an explicit data folder; throws DataError (for checks of
/// the shipped data).
std::shared_ptr<const Controller> LoadControllerFrom(const std::filesystem::path& dataDir,
                                                     const std::string& name);

/// Logs `message` once for this key (e.g. controller + parameter), so a data
/// fault that repeats every frame reads as one line.
void ReportOnce(const std::string& key, const std::string& message);

/// Forgets cached assets and reports (tests that rewrite data).
void ResetLibrary();

}  // namespace kv::anim
