#pragma once
// Dresses a solid block of level geometry with the world's terrain tiles: a
// grassy top row with its two end pieces over rows of fill, or a floating
// platform, or a wall. The tiles are laid once when the block wakes into a
// TileRun on the block's own object, which the renderer draws and culls tile
// by tile: a level's terrain adds no object per tile.
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class TerrainBlock : public Component {
public:
    enum class Kind : int { Ground, Platform, Wall };

    /// Prefix of the tile sprites: "truc", "rung", "nui" or "Boss".
    std::string world = "truc";
    Kind kind = Kind::Ground;
    /// Width and height in units; zero takes the BoxCollider2D's size.
    Vec2 size{0, 0};
    /// Draw the left and right end pieces of the top row.
    bool edges = true;
    /// A painted run: one row of tile sprites (suffixes after the world
    /// prefix, "ground_top") laid left to right across the block. When set,
    /// `kind` and `edges` are ignored.
    std::vector<std::string> tiles;
    int sortingOrder = 0;

    void Awake() override;
    /// How many tile sprites the block made (for tests).
    int tileCount() const { return tiles_; }

    static void Reflect(ClassBuilder& b);

private:
    void AddTile(const std::string& sprite, Vec2 local, bool flipX = false);
    int tiles_ = 0;
};

}  // namespace kv
