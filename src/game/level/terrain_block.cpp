#include "game/level/terrain_block.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/sprite.h"

namespace kv {
namespace {
// Large blocks are capped so a mistyped size cannot flood the scene.
constexpr int kMaxTiles = 4096;
}  // namespace

void TerrainBlock::Reflect(ClassBuilder& b) {
    b.field("world", &TerrainBlock::world)
        .field("kind", &TerrainBlock::kind, {"Ground", "Platform", "Wall"})
        .field("size", &TerrainBlock::size)
        .range(0, kMaxSize)
        .field("edges", &TerrainBlock::edges)
        .field("tiles", &TerrainBlock::tiles)
        .field("sortingOrder", &TerrainBlock::sortingOrder);
}

void TerrainBlock::AddTile(const std::string& sprite, Vec2 local, bool flipX) {
    if (tiles_ >= kMaxTiles) return;
    // One run on the block draws all its tiles: no object per tile.
    TileRun* run = gameObject()->GetComponent<TileRun>();
    if (!run) {
        run = gameObject()->AddComponent<TileRun>();
        run->sortingOrder = sortingOrder;
    }
    run->tiles.push_back({sprite, local, flipX});
    ++tiles_;
}

void TerrainBlock::Awake() {
    Vec2 s = size;
    Vec2 centre{0, 0};
    if (s.x <= 0 || s.y <= 0) {
        if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) {
            s = box->size();
            centre = box->offset();
        }
    }
    if (!(s.x > 0 && s.y > 0) || !std::isfinite(s.x) || !std::isfinite(s.y)) {
        LogWarning("TerrainBlock on '" + gameObject()->name() + "' has no size");
        return;
    }
    // Tiles are one unit; the block is centred on its object like its collider.
    // Beyond kMaxTiles the block is dressed from the top down as far as the
    // tiles go; counting them first keeps a huge block from looping for ages.
    const int cols =
        std::clamp(static_cast<int>(std::lround(std::min(s.x, kMaxSize))), 1, kMaxTiles);
    const int rows = std::clamp(static_cast<int>(std::lround(std::min(s.y, kMaxSize))), 1,
                                std::max(1, kMaxTiles / cols));
    const float left = centre.x - s.x / 2 + 0.5f;
    const float top = centre.y + s.y / 2;
    if (!tiles.empty()) {
        for (size_t c = 0; c < tiles.size(); ++c)
            AddTile(world + "_" + tiles[c], {left + static_cast<float>(c), top});
        return;
    }
    if (kind == Kind::Platform) {
        // Platform sprites are three units wide with their walkable top at the pivot.
        const int pieces = std::max(1, static_cast<int>(std::lround(s.x / 3)));
        const float step = s.x / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i)
            AddTile(world + "_platform",
                    {centre.x - s.x / 2 + step * (static_cast<float>(i) + 0.5f), top});
        return;
    }
    if (kind == Kind::Wall) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                AddTile(world + "_wall",
                        {left + static_cast<float>(c), top - static_cast<float>(r)});
        return;
    }
    for (int c = 0; c < cols; ++c) {
        std::string top_tile = world + "_ground_top";
        if (edges && c == 0) top_tile = world + "_ground_edge_l";
        if (edges && c == cols - 1 && cols > 1) top_tile = world + "_ground_edge_r";
        AddTile(top_tile, {left + static_cast<float>(c), top});
    }
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::string fill = world + "_ground_fill";
            if (edges && c == 0) fill = world + "_ground_side_l";
            if (edges && c == cols - 1 && cols > 1) fill = world + "_ground_side_r";
            AddTile(fill, {left + static_cast<float>(c), top - static_cast<float>(r)});
        }
}

KV_COMPONENT(TerrainBlock);

}  // namespace kv
