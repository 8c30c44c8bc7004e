/*
 * Builds a wider copy of a Tiled level and serves it from a temporary data folder.
 * DataWithLongerLevel asks Root for the folder, which is set up on the first call with links to
 * the source data, then has Widened repeat the map and writes the result beside the linked levels.
 * Later calls in the process share the folder and reuse a map already written.
 */
#include "longer_level.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kv::bench {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path& Root() {
    static const fs::path root = [] {
        const fs::path d =
            fs::temp_directory_path() / ("kavelor-bench-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would make the link creation below
        // fail.
        fs::remove_all(d);
        fs::create_directories(d / "levels");
        // The levels folder is a real directory holding links, so new maps can be added without
        // writing into the source data.
        for (auto& e : fs::directory_iterator(KV_SOURCE_DATA_DIR))
            if (e.path().filename() != "levels")
                fs::create_directory_symlink(e.path(), d / e.path().filename());
        for (auto& e : fs::directory_iterator(fs::path(KV_SOURCE_DATA_DIR) / "levels"))
            fs::create_symlink(e.path(), d / "levels" / e.path().filename());
        // Never deleted, so the exit handler can read it whatever the order in which statics are
        // destroyed.
        static const std::string* made = new std::string(d.string());
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*made, ignored);
        });
        return d;
    }();
    return root;
}

// Object references in custom properties point at object ids.
void ShiftObjectRefs(json& properties, int idShift) {
    // The value 0 means no object in Tiled, so it is not shifted.
    for (auto& p : properties)
        if (p.value("type", "") == "object" && p["value"].is_number_integer() &&
            p["value"].get<int>() != 0)
            p["value"] = p["value"].get<int>() + idShift;
}

json Widened(const json& map, int copies, const std::string& level) {
    json out = map;
    const int width = map.at("width").get<int>();
    const int height = map.at("height").get<int>();
    const double span = width * map.at("tilewidth").get<double>();
    // Ids in the map lie below nextobjectid, so shifting by it keeps copies apart: with 50, object
    // 7 becomes 57 in the second copy and 107 in the third.
    const int idShift = map.at("nextobjectid").get<int>();
    out["width"] = width * copies;
    out["nextobjectid"] = idShift * copies;
    for (auto& layer : out["layers"]) {
        if (layer.at("type") == "tilelayer") {
            const json& data = layer.at("data");
            json wide = json::array();
            // Tiles are stored row by row, so each row is repeated before the next begins: rows "a
            // b" and "c d" twice give "a b a b", "c d c d".
            for (int row = 0; row < height; ++row)
                for (int c = 0; c < copies; ++c)
                    for (int col = 0; col < width; ++col) wide.push_back(data[row * width + col]);
            layer["data"] = std::move(wide);
            layer["width"] = width * copies;
        } else if (layer.at("type") == "objectgroup") {
            json all = json::array();
            for (int c = 0; c < copies; ++c)
                for (json o : layer.at("objects")) {
                    // One start point: the first copy's.
                    if (c > 0 && o.value("type", "") == "start") continue;
                    o["id"] = o.at("id").get<int>() + c * idShift;
                    o["x"] = o.at("x").get<double>() + c * span;
                    // Names are unique in a level: the copies' get a suffix.
                    if (c > 0 && !o.value("name", "").empty())
                        o["name"] = o["name"].get<std::string>() + "_" + std::to_string(c + 1);
                    if (o.contains("properties")) ShiftObjectRefs(o["properties"], c * idShift);
                    all.push_back(std::move(o));
                }
            layer["objects"] = std::move(all);
        }
    }
    // Still that level for the game (its number, its saved records).
    out["properties"].push_back({{"name", "currentLevel"}, {"type", "string"}, {"value", level}});
    return out;
}

}  // namespace

// Throws std::runtime_error if the source level can't be opened.
fs::path DataWithLongerLevel(const std::string& level, int copies) {
    const fs::path& root = Root();
    const fs::path file = root / "levels" / (level + "x" + std::to_string(copies) + ".tmj");
    if (!fs::exists(file)) {
        std::ifstream in(fs::path(KV_SOURCE_DATA_DIR) / "levels" / (level + ".tmj"));
        if (!in) throw std::runtime_error("no level " + level);
        const json wide = Widened(json::parse(in), copies, level);
        std::ofstream(file) << wide.dump();
    }
    return root;
}

}  // namespace kv::bench
