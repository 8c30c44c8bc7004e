#pragma once
// The scene source for levels drawn in Tiled (data/levels/<name>.tmj). A map
// becomes the same normalised description a JSON scene gives: the level's
// standing objects from data/levels/prelude.json (hub, camera, effects,
// shuriken pool, ninja), the map's properties on the hub and camera, the
// terrain from its tile layers and the templates its object layers place.
//
// Map properties: "world" (tile and camera theme, default "truc"), "originX"
// and "originY" (where the map's bottom-left corner sits in the world),
// "cameraSize" (half the view's height) and "cameraY" (the view's fixed
// height); every other property is a field of the hub's MainEventsLog
// ("currentLevel" defaults to the file's name).
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scene/scene_catalog.h"
#include "engine/scene/tiled_map.h"

namespace kv {

class TiledSceneSource : public SceneSource {
public:
    explicit TiledSceneSource(const SceneCatalog& catalog) : catalog_(catalog) {}
    std::string extension() const override { return ".tmj"; }
    std::string folder() const override { return "levels"; }
    nlohmann::json Read(const std::filesystem::path& file) const override;
    /// The description of a map already read (a test compares two readings).
    nlohmann::json Describe(const tiled::Map& map, const std::string& sceneName) const;

private:
    const SceneCatalog& catalog_;
    mutable nlohmann::json prelude_;  // data/levels/prelude.json as read
};

}  // namespace kv
