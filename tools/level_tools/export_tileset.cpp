// Writes the terrain tileset of each world for the Tiled editor: an image of
// one-unit cells cut from the generated terrain sprites and a .tsj that says
// which sprite each tile stands for and how it collides, so maps open in
// Tiled with the game's own tiles.
// Usage: export_tileset OUTPUT-DIR [world...]   (default: every world)
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/art/art_library.h"
#include "png.h"

namespace {
using kv::art::Image;

constexpr int kCell = 64;  // pixels per unit of the terrain sprites

struct TileDef {
    const char* sprite;   // sprite suffix after the world prefix
    const char* collide;  // solid, platform or none
    int third;            // platform sprites are three cells wide: which one (-1: whole)
};

const TileDef kTiles[] = {
    {"ground_edge_l", "solid", -1}, {"ground_top", "solid", -1},  {"ground_edge_r", "solid", -1},
    {"ground_side_l", "solid", -1}, {"ground_fill", "solid", -1}, {"ground_side_r", "solid", -1},
    {"wall", "solid", -1},          {"platform", "platform", 0},  {"platform", "platform", 1},
    {"platform", "platform", 2},    {"pit_mist", "none", -1},     {"pit_stakes", "none", -1},
};

// The one-unit cell of a sprite whose pivot sits at the cell's top centre.
Image Cell(const kv::art::Sprite& s, int third) {
    Image cell(kCell, kCell);
    const int pivotX = static_cast<int>(s.pivotX * static_cast<float>(s.image.width()) + 0.5f);
    const int pivotY = static_cast<int>(s.pivotY * static_cast<float>(s.image.height()) + 0.5f);
    int srcX = pivotX - kCell / 2;
    if (third >= 0) srcX = pivotX - 3 * kCell / 2 + third * kCell;
    cell.Draw(s.image, -srcX, -pivotY);
    return cell;
}

bool Export(kv::art::ArtLibrary& lib, const std::string& world, const std::string& dir) {
    const int n = static_cast<int>(std::size(kTiles));
    Image sheet(n * kCell, kCell);
    nlohmann::json tiles = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        const kv::art::Sprite* s = lib.Get(world + "_" + kTiles[i].sprite);
        if (!s) {
            std::fprintf(stderr, "no sprite %s_%s\n", world.c_str(), kTiles[i].sprite);
            return false;
        }
        sheet.Draw(Cell(*s, kTiles[i].third), i * kCell, 0);
        tiles.push_back(
            {{"id", i},
             {"properties",
              {{{"name", "collide"}, {"type", "string"}, {"value", kTiles[i].collide}},
               {{"name", "sprite"}, {"type", "string"}, {"value", kTiles[i].sprite}}}}});
    }
    if (!kv::tools::SavePng(sheet, dir + "/" + world + ".png")) return false;
    nlohmann::json tsj = {{"type", "tileset"},
                          {"version", "1.8"},
                          {"tiledversion", "1.8.2"},
                          {"name", world},
                          {"tilewidth", kCell},
                          {"tileheight", kCell},
                          {"tilecount", n},
                          {"columns", n},
                          {"margin", 0},
                          {"spacing", 0},
                          {"image", world + ".png"},
                          {"imagewidth", n * kCell},
                          {"imageheight", kCell},
                          {"tiles", tiles}};
    std::ofstream out(dir + "/" + world + ".tsj");
    out << tsj.dump(1) << "\n";
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: export_tileset OUTPUT-DIR [world...]\n");
        return 2;
    }
    std::vector<std::string> worlds;
    for (int i = 2; i < argc; ++i) worlds.push_back(argv[i]);
    if (worlds.empty()) worlds = {"truc", "rung", "nui", "Boss"};
    kv::art::ArtLibrary lib;
    for (auto& w : worlds)
        if (!Export(lib, w, argv[1])) return 1;
    return 0;
}
