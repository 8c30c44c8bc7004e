#pragma once
// Per-world palettes for terrain, props and parallax layers.
#include <string>

#include "engine/art/image.h"

namespace kv::art {

enum class SurfaceCap { Grass, Moss, Snow, Stone };
enum class PlatformKind { Bamboo, Log, Ice, Shrine };

struct WorldStyle {
    std::string name;  // "truc", "rung", "nui", "Boss"
    SurfaceCap cap;
    Color capLight, capDark;  // the walkable surface
    Color soil, soilDark, speck;
    PlatformKind platform;
    Color platformLight, platformDark;
    Color wallLight, wallDark;
    Color ink;  // outline of the playable layer
    unsigned seed;
};

/// The four worlds in play order.
const WorldStyle& StyleOf(int index);
inline constexpr int kWorldCount = 4;

}  // namespace kv::art
