/*
 * Loads small JSON scenes holding a TerrainBlock and checks which tiles it lays in its TileRun,
 * how many and where. The Tiles helper converts block-local tile positions to world space, so the
 * expected values are world coordinates. The cases cover a size taken from the collider, sizes and
 * kinds set on the block, and no size at all.
 */
#include "game/level/terrain_block.h"

#include <gtest/gtest.h>

#include "platform/sprite.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class Terrain : public WorldFixture {
protected:
    /// The tiles a block lays, with their world positions.
    struct Placed {
        std::string sprite;
        Vec3 position;
    };
    // A block without a TileRun gives an empty list, so the tests assert the size before indexing.
    static std::vector<Placed> Tiles(GameObject* block) {
        std::vector<Placed> out;
        if (auto* run = block->GetComponent<TileRun>())
            for (const auto& t : run->tiles)
                out.push_back(
                    {t.sprite, block->transform().TransformPoint({t.local.x, t.local.y, 0})});
        return out;
    }
};

// The 4 by 3 block at (10, -1.5) spans x 8 to 12 and y -3 to 0. Tiles run row by row from the top
// left: 0 to 3 at y = 0, 4 to 7 at -1, 8 to 11 at -2. A tile's x is its centre and its y its upper
// edge.
TEST_F(Terrain, GroundTakesTheColliderSizeAndLaysEdgesOverFill) {
    Load("a", R"({"objects": [{"name": "F", "position": [10, -1.5], "components": [
        {"type": "BoxCollider2D", "size": [4, 3]}, {"type": "TerrainBlock", "world": "nui"}]}]})");
    GameObject* f = Scene::Find("F");
    ASSERT_EQ(f->GetComponent<TerrainBlock>()->tileCount(), 12);
    auto tiles = Tiles(f);
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_EQ(f->transform().childCount(), 0) << "tiles are drawn by the block, not objects";
    // The top row sits on the block's top surface (y = 0), from x = 8.5 to 11.5.
    EXPECT_EQ(tiles[0].sprite, "nui_ground_edge_l");
    EXPECT_EQ(tiles[0].position, (Vec3{8.5f, 0, 0}));
    EXPECT_EQ(tiles[1].sprite, "nui_ground_top");
    EXPECT_EQ(tiles[3].sprite, "nui_ground_edge_r");
    EXPECT_EQ(tiles[3].position, (Vec3{11.5f, 0, 0}));
    EXPECT_EQ(tiles[4].sprite, "nui_ground_side_l");
    EXPECT_EQ(tiles[5].sprite, "nui_ground_fill");
    EXPECT_FLOAT_EQ(tiles[11].position.y, -2);
}

TEST_F(Terrain, PlatformsAndWallsUseTheirOwnTiles) {
    Load("a", R"({"objects": [
        {"name": "P", "components": [{"type": "TerrainBlock", "kind": "Platform", "size": [6, 1]}]},
        {"name": "W", "components": [{"type": "TerrainBlock", "kind": "Wall", "size": [2, 3], "world": "Boss"}]}]})");
    auto p = Tiles(Scene::Find("P"));
    // Platform tiles are three units wide, so a width of 6 takes two, the first centred at -1.5.
    // Wall tiles are one unit square, so 2 by 3 takes six.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].sprite, "truc_platform");
    EXPECT_FLOAT_EQ(p[0].position.x, -1.5f);
    EXPECT_FLOAT_EQ(p[0].position.y, 0.5f);
    auto w = Tiles(Scene::Find("W"));
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(w[0].sprite, "Boss_wall");
}

TEST_F(Terrain, NoSizeIsAWarningNotACrash) {
    LogCapture log;
    Load("a", R"({"objects": [{"name": "N", "components": [{"type": "TerrainBlock"}]}]})");
    EXPECT_EQ(Scene::Find("N")->GetComponent<TerrainBlock>()->tileCount(), 0);
    EXPECT_TRUE(log.Contains("no size"));
}

}  // namespace
}  // namespace kv::test
