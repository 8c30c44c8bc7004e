/*
 * Builds a scene description from a Tiled map by merging it with the level prelude. Describe edits
 * its own copy of the prelude from the map's properties, then joins the pieces in a fixed order:
 * the prelude's head, the terrain, the placed objects, the tail. The map properties have to be
 * handled first, because they fill the frame that turns map positions into world positions.
 */
#include "engine/scene/tiled_scene_source.h"

#include <cctype>

#include "engine/scene/data_error.h"
#include "engine/scene/tiled_objects.h"
#include "engine/scene/tiled_terrain.h"
#include "platform/reflect.h"

namespace kv {
namespace {
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw DataError(where + ": " + what);
}

// The pointer refers into the list, so adding to the list can invalidate it. Only the top level is
// searched, and the first match wins.
nlohmann::json* Named(nlohmann::json& list, const std::string& name) {
    for (auto& o : list)
        if (o.is_object() && o.value("name", "") == name) return &o;
    return nullptr;
}

float Number(const tiled::Property& p, const std::string& where) {
    if (!p.value.is_number()) Fail(where, "map property '" + p.name + "': must be a number");
    return p.value.get<float>();
}
}  // namespace

nlohmann::json TiledSceneSource::Read(const std::filesystem::path& file) const {
    return Describe(tiled::ReadMap(file), file.stem().string());
}

nlohmann::json TiledSceneSource::Describe(const tiled::Map& map,
                                          const std::string& sceneName) const {
    const auto preludeFile = catalog_.dataDir() / "levels" / "prelude.json";
    // Read once: every level load starts from the same prelude.
    if (prelude_.is_null()) prelude_ = ReadJsonFile(preludeFile);
    // A copy, because the pointers taken below write into it and the cached prelude has to stay as
    // read for the next level.
    nlohmann::json prelude = prelude_;
    const std::string pf = preludeFile.string();
    if (!prelude.is_object() || !prelude.contains("head") || !prelude["head"].is_array() ||
        !prelude.contains("tail") || !prelude["tail"].is_array())
        Fail(pf, "expected {\"head\": [objects], \"tail\": [objects]}");
    nlohmann::json* hub = Named(prelude["head"], "Hub");
    nlohmann::json* camera = Named(prelude["head"], "CameraRig");
    nlohmann::json* ninja = Named(prelude["tail"], "Ninja");
    if (!hub || !camera || !ninja) Fail(pf, "needs the objects Hub, CameraRig and Ninja");

    tiled::Frame frame;
    const ClassInfo* hubClass = FindClass("MainEventsLog");
    // Missing steps of this path are created on first use. Values from the map replace what the
    // prelude sets for the same field.
    nlohmann::json& hubSet = (*hub)["set"]["MainEventsLog"];
    hubSet["currentLevel"] = sceneName;
    for (const tiled::Property& p : map.properties) {
        if (p.name == "world") {
            if (!p.value.is_string()) Fail(map.file, "map property 'world': must be text");
            frame.world = p.value.get<std::string>();
            if (frame.world != "truc" && frame.world != "rung" && frame.world != "nui" &&
                frame.world != "Boss")
                Fail(map.file, "map property 'world': must be truc, rung, nui or Boss");
        } else if (p.name == "originX") {
            frame.originX = Number(p, map.file);
        } else if (p.name == "originY") {
            frame.originY = Number(p, map.file);
        } else if (p.name == "cameraSize") {
            (*camera)["set"]["Camera:Camera"]["orthographicSize"] = Number(p, map.file);
        } else if (p.name == "cameraY") {
            (*camera)["position"] = {0, Number(p, map.file)};
        } else {
            const FieldInfo* f = hubClass ? hubClass->FindField(p.name) : nullptr;
            // Names not handled above must be fields of the hub's class; a misspelt one throws
            // rather than being ignored.
            if (!f) Fail(map.file, "map property '" + p.name + "': unknown (not a hub setting)");
            hubSet[p.name] =
                tiled::PropertyValue(p, *f, map.file + ": map", [](int) { return std::string(); });
        }
    }
    // Camera templates and themes are named in lower case ("camera_boss" for "Boss").
    std::string worldName = frame.world;
    // tolower is undefined for most negative values, which a plain char can hold, hence the cast
    // through unsigned char.
    for (char& c : worldName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    (*camera)["template"] = "camera_" + worldName;
    // The hub rotates through its theme clips level after level; a level
    // that names none keeps to its own world's theme in every slot.
    if (!hubSet.contains("themeMusicClip"))
        hubSet["themeMusicClip"] =
            nlohmann::json::array({"theme_" + worldName, "theme_" + worldName, "theme_" + worldName,
                                   "theme_" + worldName});

    // Taken only now, since a copy made earlier would miss the changes to Hub and CameraRig. The
    // tail is copied further down for the same reason: Ninja gets its position in between.
    nlohmann::json objects = prelude["head"];
    tiled::BuildTerrain(map, frame, objects);
    tiled::PlacedObjects placed = tiled::BuildObjects(map, frame, catalog_);
    if (!placed.start) Fail(map.file, "the map has no 'start' point for the ninja");
    for (auto& o : placed.objects) objects.push_back(std::move(o));
    (*ninja)["position"] = *placed.start;
    for (auto& o : prelude["tail"]) objects.push_back(o);

    nlohmann::json scene = {{"scene", sceneName}, {"objects", std::move(objects)}};
    // Other prelude keys carry over to the scene, except those that start with an underscore:
    // "_note" is skipped, "my_note" is kept.
    for (auto& [key, v] : prelude.items())
        if (key != "head" && key != "tail" && key.rfind('_', 0) != 0) scene[key] = v;
    return scene;
}

}  // namespace kv
