/*
 * Builds level objects from tile layers in two passes. The first cuts each row of each tile layer
 * into runs of like cells; a run on a visible layer becomes one drawing object, and its tiles mark
 * a collision grid shared by the layers. When the layers are done, the grid is split into
 * rectangles and each becomes one box object. Since boxes come from the shared grid, a cell
 * painted on two layers gets one collider, and a hidden layer still collides unless it is marked
 * as decoration.
 */
#include "engine/scene/tiled_terrain.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/data_error.h"

namespace kv::tiled {
namespace {
enum class Cell { Empty, Solid, Platform };

struct Rect {
    int x0, x1, y0, y1;  // tile columns [x0, x1), rows [y0, y1) from the top
};

// Grows each row's runs downwards while the next row has the same run.
std::vector<Rect> MergeRects(const std::vector<Cell>& grid, int w, int h, Cell want,
                             bool rowsOnly) {
    std::vector<Rect> done;
    // Rectangles that reached the previous row, keyed by their columns. One grows only when the
    // next row holds a run with the same start and end: [2, 5) in rows 0 and 1 and [2, 6) in row 2
    // give a rectangle 3 wide and 2 high and a separate one 4 wide and 1 high.
    std::map<std::pair<int, int>, Rect> open;  // by [x0, x1)
    for (int y = 0; y < h; ++y) {
        std::map<std::pair<int, int>, Rect> next;
        for (int x = 0; x < w;) {
            if (grid[static_cast<size_t>(y) * w + x] != want) {
                ++x;
                continue;
            }
            int e = x;
            while (e < w && grid[static_cast<size_t>(y) * w + e] == want) ++e;
            auto it = open.find({x, e});
            if (!rowsOnly && it != open.end()) {
                Rect r = it->second;
                r.y1 = y + 1;
                open.erase(it);
                next[{x, e}] = r;
            } else {
                next[{x, e}] = Rect{x, e, y, y + 1};
            }
            x = e;
        }
        // What is still in open was not continued by this row, so it is finished. With rowsOnly
        // nothing is taken out of open, and each run stays one row high.
        for (auto& [k, r] : open) done.push_back(r);
        open = std::move(next);
    }
    for (auto& [k, r] : open) done.push_back(r);
    return done;
}

struct LayerLook {
    int sortingOrder = 0;
    bool decoration = false;  // drawn, but never collides
};

LayerLook ReadLayerLook(const Map& map, const Layer& layer) {
    LayerLook look;
    for (auto& p : layer.properties) {
        const std::string where = Where(map, &layer, nullptr) + ": property '" + p.name + "'";
        if (p.name == "sortingOrder") {
            if (!p.value.is_number_integer()) throw DataError(where + ": must be an integer");
            look.sortingOrder = p.value.get<int>();
        } else if (p.name == "decoration") {
            if (!p.value.is_boolean()) throw DataError(where + ": must be true or false");
            look.decoration = p.value.get<bool>();
        } else {
            // A misspelt name is an error rather than silently leaving the layer with its default
            // look.
            throw DataError(where + ": unknown layer property");
        }
    }
    return look;
}
}  // namespace

void BuildTerrain(const Map& map, const Frame& frame, nlohmann::json& objects) {
    const int w = map.width, h = map.height;
    std::vector<Cell> grid(static_cast<size_t>(w) * h, Cell::Empty);
    // World position of a cell's left and top edges.
    auto left = [&](int x) { return frame.originX + static_cast<float>(x); };
    // Rows count down from the top while world y grows upwards: with h = 10 and originY = 0, row 0
    // has its top at 10 and row 9 at 1.
    auto top = [&](int y) { return frame.originY + static_cast<float>(h - y); };

    int runs = 0;
    for (const Layer& layer : map.layers) {
        if (layer.type != "tilelayer") continue;
        const LayerLook look = ReadLayerLook(map, layer);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w;) {
                const TileInfo* t = map.Tile(layer.data[static_cast<size_t>(y) * w + x]);
                if (!t) {
                    ++x;
                    continue;
                }
                const bool platform = t->collide == "platform";
                int e = x;
                nlohmann::json tiles = nlohmann::json::array();
                for (; e < w; ++e) {
                    const TileInfo* u = map.Tile(layer.data[static_cast<size_t>(y) * w + e]);
                    // A run ends at an empty cell or where platform and other tiles meet. Tiles
                    // that are neither solid nor platform share a run with solid ones and are
                    // drawn, but leave the grid alone.
                    if (!u || (u->collide == "platform") != platform) break;
                    Cell& c = grid[static_cast<size_t>(y) * w + e];
                    // Solid wins over platform whatever the layer order: it overwrites the cell,
                    // while platform only fills an empty one.
                    if (!look.decoration && u->collide == "solid") c = Cell::Solid;
                    if (!look.decoration && u->collide == "platform" && c == Cell::Empty)
                        c = Cell::Platform;
                    tiles.push_back(u->sprite);
                }
                if (layer.visible) {
                    const float len = static_cast<float>(e - x);
                    nlohmann::json block = {{"type", "TerrainBlock"},
                                            {"world", frame.world},
                                            {"sortingOrder", look.sortingOrder}};
                    nlohmann::json pos;
                    if (platform) {
                        block["kind"] = "Platform";
                        block["size"] = {len, 0.5f};
                        pos = {left(x) + len / 2, top(y) - 0.25f};
                    } else {
                        block["size"] = {len, 1.0f};
                        block["tiles"] = std::move(tiles);
                        pos = {left(x) + len / 2, top(y) - 0.5f};
                    }
                    objects.push_back({{"name", "Tiles" + std::to_string(runs++)},
                                       {"position", pos},
                                       {"components", nlohmann::json::array({block})}});
                }
                x = e;
            }
        }
    }

    int solids = 0;
    auto addBox = [&](float cx, float cy, float bw, float bh) {
        objects.push_back({{"name", "Solid" + std::to_string(solids++)},
                           {"tag", "Wall"},
                           {"position", {cx, cy}},
                           {"components", nlohmann::json::array({{{"type", "BoxCollider2D"},
                                                                  {"size", {bw, bh}},
                                                                  {"friction", 0.4}}})}});
    };
    for (const Rect& r : MergeRects(grid, w, h, Cell::Solid, false)) {
        const float bw = static_cast<float>(r.x1 - r.x0), bh = static_cast<float>(r.y1 - r.y0);
        // Columns [2, 5) and rows [0, 2) of a map 10 high with its origin at 0 give a 3 by 2 box
        // centred on (3.5, 9).
        addBox(left(r.x0) + bw / 2, top(r.y0) - bh / 2, bw, bh);
    }
    // Platforms are the top half of their row: thin enough to read as a ledge.
    for (const Rect& r : MergeRects(grid, w, h, Cell::Platform, true)) {
        const float bw = static_cast<float>(r.x1 - r.x0);
        addBox(left(r.x0) + bw / 2, top(r.y0) - 0.25f, bw, 0.5f);
    }
}

}  // namespace kv::tiled
