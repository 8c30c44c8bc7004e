#pragma once
// Layer painters per world; index 0 is the farthest (sky), 5 the nearest.
#include "engine/art/sprite.h"

namespace kv::art {

Sprite TrucLayer(int index);
Sprite RungLayer(int index);
Sprite NuiLayer(int index);
Sprite BossLayer(int index);

}  // namespace kv::art
