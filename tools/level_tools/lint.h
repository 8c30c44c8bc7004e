#pragma once
// Checks a level's shape: the ninja's start on ground, one exit gate, three
// scrolls, a checkpoint, a prompt kill zone under every drop into the void,
// no overlapping solids, nothing outside the map, no pickup inside a solid,
// and every standing place, pickup and gate inside the camera's band below
// the HUD (the camera keeps its height), and every patrolling enemy's borders
// on the ground it stands on, short of pits and walls.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/tiled_map.h"

namespace kv::lint {

/// A template's description by name, or null; gives the borders an enemy does not place.
using TemplateLookup = std::function<const nlohmann::json*(const std::string&)>;

/// The problems found, one line each ("truc3: no exit gate"); empty when clean.
std::vector<std::string> LintLevel(const tiled::Map& map, const nlohmann::json& scene,
                                   const std::string& name, const TemplateLookup& templates = {});

}  // namespace kv::lint
