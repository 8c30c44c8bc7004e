#pragma once
// Turns a map's tile layers into level geometry: solid tiles merged into a
// few static box colliders (rows grown into rectangles), platform tiles into
// thin walkable rows, and one TerrainBlock drawing item per visible run of
// tiles, so the terrain looks exactly as it was painted in the editor.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/tiled_map.h"

namespace kv::tiled {

/// Where the map's bottom-left corner sits in the world, and the world whose
/// tile sprites dress the terrain.
struct Frame {
    float originX = 0, originY = 0;
    std::string world = "truc";
};

/// Appends the collider and drawing objects of every tile layer to `objects`.
void BuildTerrain(const Map& map, const Frame& frame, nlohmann::json& objects);

}  // namespace kv::tiled
