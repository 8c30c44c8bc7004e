#pragma once
// Checks a level's shape: the ninja's start on ground, one exit gate, three
// scrolls, a checkpoint, a prompt kill zone under every drop into the void,
// no overlapping solids, nothing outside the map, no pickup inside a solid,
// and every standing place, pickup and gate inside the camera's band below
// the HUD (the camera keeps its height).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/tiled_map.h"

namespace kv::lint {

/// The problems found, one line each ("truc3: no exit gate"); empty when clean.
std::vector<std::string> LintLevel(const tiled::Map& map, const nlohmann::json& scene,
                                   const std::string& name);

}  // namespace kv::lint
