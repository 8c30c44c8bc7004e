#pragma once
// Terrain and prop makers shared by the world catalogue.
#include "engine/art/art_library.h"
#include "engine/art/sprites/world_style.h"

namespace kv::art {

/// <world>_ground_top, _ground_fill, _ground_edge_l/_r, _platform, _wall.
void AddTerrainSprites(SpriteCatalogue& out, const WorldStyle& style);
/// <world>_pit_stakes, _pit_mist: a pit's visible bottom and the haze above it.
void AddPitSprites(SpriteCatalogue& out, const WorldStyle& style);
/// <world>_prop_*: props standing on the ground (pivot bottom centre).
void AddPropSprites(SpriteCatalogue& out, const WorldStyle& style);
/// <world>_bg_0 .. _bg_5.
void AddParallaxSprites(SpriteCatalogue& out, const WorldStyle& style);
/// checkpoint_off/on, gate_exit, portal_0..3.
void AddGateSprites(SpriteCatalogue& out);

Sprite PlatformSprite(const WorldStyle& style);
Sprite WallSprite(const WorldStyle& style);

}  // namespace kv::art
