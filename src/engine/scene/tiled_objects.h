#pragma once
// Turns a map's object layers into template instances: an object's class
// (Tiled 1.8's "type") names the template, its custom properties set
// component fields, points place things, rectangles size their trigger or
// kill box, and unclassed points and polylines become markers other objects
// refer to (patrol borders, firing lines, far ends). The "start" point is
// where the ninja begins.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/scene/tiled_map.h"
#include "engine/scene/tiled_terrain.h"
#include "platform/reflect.h"

namespace kv {
class SceneCatalog;
}

namespace kv::tiled {

struct PlacedObjects {
    nlohmann::json objects = nlohmann::json::array();
    std::optional<nlohmann::json> start;  // [x, y] of the ninja's start point
};

PlacedObjects BuildObjects(const Map& map, const Frame& frame, const SceneCatalog& catalog);

/// Converts a Tiled property to the JSON a field of that kind reads; throws
/// DataError naming `where`. Object properties become the named object's path.
nlohmann::json PropertyValue(const Property& p, const FieldInfo& f, const std::string& where,
                             const std::function<std::string(int)>& objectName);

}  // namespace kv::tiled
