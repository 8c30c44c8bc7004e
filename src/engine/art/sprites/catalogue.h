#pragma once
// Each sprite family registers its makers here; ArtLibrary owns the table.
#include "engine/art/art_library.h"

namespace kv::art {

void AddNinjaSprites(SpriteCatalogue& out);      // ninja frames, disguises, deaths, parts
void AddPickupSprites(SpriteCatalogue& out);     // coins, diamonds, scroll, shield, life, shuriken
void AddInterfaceSprites(SpriteCatalogue& out);  // HUD icons, skill buttons, panels, stars
void AddWorldSprites(SpriteCatalogue& out);      // terrain, props, parallax layers, gates
void AddEffectSprites(SpriteCatalogue& out);     // spark, puff, glow
void AddRangedSprites(SpriteCatalogue& out);     // marksmen, bee, flyers, dragon, breakables, bombs
void AddTitleSprites(SpriteCatalogue& out);      // the emblem and the application icon
void AddSoldierSprites(SpriteCatalogue& out);    // soldier frames, shield, muzzle flash
void AddTrapSprites(SpriteCatalogue& out);       // traps, hazards, weather strips
void AddMenuSprites(SpriteCatalogue& out);       // level plates, tree nodes, shop cards, menu icons
void AddDisguiseSprites(SpriteCatalogue& out);   // the shop's further disguises
void AddBossSprites(SpriteCatalogue& out);       // the serpent boss, its effects, gate and health bar

}  // namespace kv::art
