#pragma once
// Trap and hazard sprites, split by family; AddTrapSprites (catalogue.h)
// registers them all.
#include "engine/art/art_library.h"

namespace kv::art {

void AddMechanicalTrapSprites(SpriteCatalogue& out);  // spikes, log, saw, jaws, cage, guard, door
void AddElementTrapSprites(SpriteCatalogue& out);     // fire, lightning, poison, weather strips
void AddSinkingGroundSprites(SpriteCatalogue& out);  // the slab of earth and the mountain's of snow
void AddSwitchSprites(SpriteCatalogue& out);         // shuriken targets, bamboo gates

}  // namespace kv::art
