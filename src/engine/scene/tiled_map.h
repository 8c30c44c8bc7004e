#pragma once
// A Tiled map (.tmj, Tiled 1.8's JSON format) read into plain structs: the
// map's size and properties, its tilesets (external .tsj files) and its
// tile and object layers. Only what levels use is kept; anything malformed
// is a DataError naming the file, the layer and the object.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv::tiled {

/// A custom property: its Tiled type ("string", "int", "float", "bool",
/// "color", "file", "object") and its value as Tiled wrote it.
struct Property {
    std::string name;
    std::string type = "string";
    nlohmann::json value;
};

/// What a tile of the terrain tileset means to the level.
struct TileInfo {
    std::string sprite;             // sprite suffix after the world prefix ("ground_top")
    std::string collide = "solid";  // "solid", "platform" (top half, walkable) or "none"
};

struct Tileset {
    int firstGid = 1;
    std::string source;  // as the map names it
    std::vector<TileInfo> tiles;
};

struct Point {
    float x = 0, y = 0;
};

struct Object {
    int id = 0;
    std::string name;
    std::string cls;  // Tiled 1.8 writes an object's class as "type"
    float x = 0, y = 0, width = 0, height = 0;
    bool point = false;
    std::vector<Point> polyline;  // relative to (x, y); empty unless a polyline
    std::vector<Property> properties;
};

struct Layer {
    int id = 0;
    std::string name;
    std::string type;  // "tilelayer" or "objectgroup"
    bool visible = true;
    int width = 0, height = 0;
    std::vector<unsigned> data;  // tile layers: gids, row by row from the top
    std::vector<Object> objects;
    std::vector<Property> properties;
};

struct Map {
    std::string file;
    int width = 0, height = 0;  // in tiles
    int tileWidth = 64, tileHeight = 64;
    std::vector<Property> properties;
    std::vector<Tileset> tilesets;
    std::vector<Layer> layers;

    /// The tile a gid names (flip bits cleared); null for an empty cell.
    const TileInfo* Tile(unsigned gid) const;
};

/// Reads a map and its external tilesets. Throws DataError.
Map ReadMap(const std::filesystem::path& file);
/// Reads the map from JSON already parsed (tests, Tiled's own export).
Map ParseMap(const nlohmann::json& j, const std::filesystem::path& file);

/// "<file>: layer 'objects', object 12 'Coin3'" for error messages.
std::string Where(const Map& m, const Layer* layer, const Object* obj);

}  // namespace kv::tiled
