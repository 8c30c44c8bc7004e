/*
 * Turns Tiled JSON into the map's plain structs, checking it along the way. ReadMap loads the file
 * and hands it to ParseMap, which reads the size and properties first, then the tilesets, then the
 * layers; tilesets must come before layers because each nonzero gid is looked up in them as it is
 * read. Property values stay raw JSON here and get their types checked by whoever uses them,
 * except on tiles, where both known properties must be text. Small readers supply defaults for
 * missing keys and throw through Fail with a text saying where the bad value sits.
 */
#include "engine/scene/tiled_map.h"

#include "engine/scene/data_error.h"
#include "engine/scene/scene_catalog.h"

namespace kv::tiled {
namespace {
// Tiled keeps flips and rotation in the top bits of a gid.
constexpr unsigned kGidMask = 0x0FFFFFFFu;
// Levels are a few hundred tiles long; this guards against a mistyped size.
constexpr long kMaxCells = 4'000'000;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw DataError(where + ": " + what);
}

// Only a missing key gives the default; a key that is present with null, text or 2.5 throws.
// contains() is false on a value that isn't an object, so such a value reads as if the key were
// missing.
int Int(const nlohmann::json& j, const char* key, const std::string& where, int def) {
    if (!j.contains(key)) return def;
    if (!j[key].is_number_integer()) Fail(where, std::string("'") + key + "' must be an integer");
    return j[key].get<int>();
}

float Num(const nlohmann::json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return 0;
    if (!j[key].is_number()) Fail(where, std::string("'") + key + "' must be a number");
    return j[key].get<float>();
}

std::string Str(const nlohmann::json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) Fail(where, std::string("'") + key + "' must be a string");
    return j[key].get<std::string>();
}

std::vector<Property> Properties(const nlohmann::json& j, const std::string& where) {
    std::vector<Property> out;
    if (!j.contains("properties")) return out;
    if (!j["properties"].is_array()) Fail(where, "'properties' must be a list");
    for (auto& p : j["properties"]) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
            Fail(where, "a property needs a name and a value");
        // The type stays "string" when the JSON leaves it out, and the value is kept raw because
        // the right type depends on the field it will set.
        Property prop{p["name"].get<std::string>(), "string", p["value"]};
        if (p.contains("type") && p["type"].is_string()) prop.type = p["type"].get<std::string>();
        for (auto& o : out)
            if (o.name == prop.name) Fail(where, "property '" + prop.name + "' is given twice");
        out.push_back(std::move(prop));
    }
    return out;
}

Tileset ReadTileset(const nlohmann::json& ref, const Map& m, const std::filesystem::path& dir) {
    Tileset ts;
    ts.firstGid = Int(ref, "firstgid", m.file, 1);
    ts.source = Str(ref, "source", m.file);
    // Levels keep their tileset in a .tsj beside them; an export may embed it.
    const std::string where =
        m.file + ": tileset '" + (ts.source.empty() ? Str(ref, "name", m.file) : ts.source) + "'";
    // The source is resolved against the map's own directory, so a map in levels naming
    // terrain.tsj reads levels/terrain.tsj. An embedded tileset is read from the reference itself.
    nlohmann::json j = ts.source.empty() ? ref : ReadJsonFile(dir / ts.source);
    if (!j.is_object()) Fail(where, "a tileset must be a JSON object");
    const int count = Int(j, "tilecount", where, 0);
    if (count <= 0 || count > 4096) Fail(where, "'tilecount' must be 1..4096");
    // Sized before the entries are read, so a tile without an entry still exists with an empty
    // sprite and is caught by the last loop.
    ts.tiles.resize(static_cast<size_t>(count));
    if (j.contains("tiles")) {
        if (!j["tiles"].is_array()) Fail(where, "'tiles' must be a list");
        for (auto& t : j["tiles"]) {
            // A missing id becomes -1 and fails the range check; with a tilecount of 12 the ids 0
            // to 11 pass.
            const int id = Int(t, "id", where, -1);
            if (id < 0 || id >= count) Fail(where, "tile id out of range");
            const std::string tw = where + ", tile " + std::to_string(id);
            TileInfo& info = ts.tiles[static_cast<size_t>(id)];
            for (auto& p : Properties(t, tw)) {
                if (!p.value.is_string()) Fail(tw, "property '" + p.name + "' must be a string");
                if (p.name == "sprite")
                    info.sprite = p.value.get<std::string>();
                else if (p.name == "collide")
                    info.collide = p.value.get<std::string>();
                else
                    Fail(tw, "unknown property '" + p.name + "'");
            }
            if (info.collide != "solid" && info.collide != "platform" && info.collide != "none")
                Fail(tw, "'collide' must be solid, platform or none");
        }
    }
    // Runs over the whole range, not just the listed tiles, so a TileInfo found later through a
    // gid has a sprite name.
    for (size_t i = 0; i < ts.tiles.size(); ++i)
        if (ts.tiles[i].sprite.empty())
            Fail(where + ", tile " + std::to_string(i), "has no 'sprite' property");
    return ts;
}

Object ReadObject(const nlohmann::json& o, const std::string& layerWhere) {
    if (!o.is_object()) Fail(layerWhere, "an object must be a JSON object");
    Object ob;
    // The id and name are read under the layer's label because the object's own label is built
    // from them.
    ob.id = Int(o, "id", layerWhere, 0);
    ob.name = Str(o, "name", layerWhere);
    const std::string where = layerWhere + ", object " + std::to_string(ob.id) +
                              (ob.name.empty() ? "" : " '" + ob.name + "'");
    ob.cls = Str(o, "type", where);
    if (ob.cls.empty()) ob.cls = Str(o, "class", where);
    ob.x = Num(o, "x", where);
    ob.y = Num(o, "y", where);
    ob.width = Num(o, "width", where);
    ob.height = Num(o, "height", where);
    ob.point = o.value("point", false);
    if (o.contains("gid")) Fail(where, "tile objects are not supported; use a point");
    if (o.contains("ellipse") || o.contains("polygon") || o.contains("text"))
        Fail(where, "only points, rectangles and polylines are supported");
    if (Num(o, "rotation", where) != 0) Fail(where, "objects cannot be rotated");
    if (o.contains("polyline")) {
        if (!o["polyline"].is_array()) Fail(where, "'polyline' must be a list");
        for (auto& p : o["polyline"])
            ob.polyline.push_back({Num(p, "x", where), Num(p, "y", where)});
        if (ob.polyline.size() < 2) Fail(where, "a polyline needs two points");
    }
    ob.properties = Properties(o, where);
    return ob;
}
}  // namespace

// The pointer refers into tilesets, so it lasts only while that vector is unchanged.
const TileInfo* Map::Tile(unsigned gid) const {
    gid &= kGidMask;
    if (gid == 0) return nullptr;
    // Scanning from the back finds the last tileset that starts at or below the gid, which relies
    // on the tilesets being in ascending firstGid order. With starts 1 and 21 and ten tiles each,
    // gid 25 is index 4 of the second; gid 15 stops at the first with index 14 and gives null.
    for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it)
        if (gid >= static_cast<unsigned>(it->firstGid)) {
            const unsigned idx = gid - static_cast<unsigned>(it->firstGid);
            return idx < it->tiles.size() ? &it->tiles[idx] : nullptr;
        }
    return nullptr;
}

std::string Where(const Map& m, const Layer* layer, const Object* obj) {
    std::string s = m.file;
    if (layer) s += ": layer '" + layer->name + "'";
    if (obj) {
        s += ", object " + std::to_string(obj->id);
        if (!obj->name.empty()) s += " '" + obj->name + "'";
    }
    return s;
}

Map ParseMap(const nlohmann::json& j, const std::filesystem::path& file) {
    Map m;
    m.file = file.string();
    if (!j.is_object() || j.value("type", "") != "map") Fail(m.file, "not a Tiled map");
    if (j.value("orientation", "orthogonal") != "orthogonal")
        Fail(m.file, "only orthogonal maps are supported");
    if (j.value("infinite", false)) Fail(m.file, "infinite maps are not supported");
    m.width = Int(j, "width", m.file, 0);
    m.height = Int(j, "height", m.file, 0);
    m.tileWidth = Int(j, "tilewidth", m.file, 64);
    m.tileHeight = Int(j, "tileheight", m.file, 64);
    // The limit itself is allowed: 4000 by 1000 passes, 4001 by 1000 throws.
    if (m.width <= 0 || m.height <= 0 || static_cast<long>(m.width) * m.height > kMaxCells)
        Fail(m.file, "the map's size is out of range");
    if (m.tileWidth <= 0 || m.tileHeight <= 0) Fail(m.file, "tile sizes must be positive");
    m.properties = Properties(j, m.file);
    if (j.contains("tilesets")) {
        if (!j["tilesets"].is_array()) Fail(m.file, "'tilesets' must be a list");
        for (auto& t : j["tilesets"]) m.tilesets.push_back(ReadTileset(t, m, file.parent_path()));
    }
    if (!j.contains("layers") || !j["layers"].is_array()) Fail(m.file, "'layers' must be a list");
    for (auto& l : j["layers"]) {
        if (!l.is_object()) Fail(m.file, "a layer must be a JSON object");
        Layer layer;
        layer.id = Int(l, "id", m.file, 0);
        layer.name = Str(l, "name", m.file);
        layer.type = Str(l, "type", m.file);
        layer.visible = l.value("visible", true);
        // Where reads just the file and the layer's name, both set by now.
        const std::string where = Where(m, &layer, nullptr);
        layer.properties = Properties(l, where);
        // Layer has no offset field and objects are placed by their own coordinates, so an offset
        // would be lost without notice.
        if (Num(l, "offsetx", where) != 0 || Num(l, "offsety", where) != 0 ||
            Int(l, "x", where, 0) != 0 || Int(l, "y", where, 0) != 0)
            Fail(where, "layers cannot be offset");
        if (layer.type == "tilelayer") {
            layer.width = Int(l, "width", where, 0);
            layer.height = Int(l, "height", where, 0);
            if (layer.width != m.width || layer.height != m.height)
                Fail(where, "a tile layer must cover the whole map");
            if (l.contains("encoding") && l["encoding"] != "csv")
                Fail(where, "tile data must be stored as CSV (plain numbers)");
            if (!l.contains("data") || !l["data"].is_array() ||
                l["data"].size() != static_cast<size_t>(m.width) * m.height)
                Fail(where, "'data' must hold width x height tiles");
            layer.data.reserve(l["data"].size());
            for (auto& g : l["data"]) {
                // The JSON parser stores whole numbers from zero up as unsigned, so a negative or
                // fractional entry throws here.
                if (!g.is_number_unsigned()) Fail(where, "tile data must be gids");
                const unsigned gid = g.get<unsigned>();
                // Map::Tile would drop the top four bits and find the plain tile, so a flipped
                // tile has to be caught before the lookup. 0x80000003 masks to 3, differs and
                // throws.
                if ((gid & kGidMask) != gid) Fail(where, "tiles cannot be flipped or rotated");
                if (gid != 0 && !m.Tile(gid))
                    Fail(where, "gid " + std::to_string(gid) + " is in no tileset");
                layer.data.push_back(gid);
            }
        } else if (layer.type == "objectgroup") {
            if (!l.contains("objects") || !l["objects"].is_array())
                Fail(where, "'objects' must be a list");
            // Ids may still repeat after this; BuildObjects checks them across the layers.
            for (auto& o : l["objects"]) layer.objects.push_back(ReadObject(o, where));
        } else {
            Fail(where, "unsupported layer type '" + layer.type + "'");
        }
        m.layers.push_back(std::move(layer));
    }
    return m;
}

Map ReadMap(const std::filesystem::path& file) {
    return ParseMap(ReadJsonFile(file), file);
}

}  // namespace kv::tiled
