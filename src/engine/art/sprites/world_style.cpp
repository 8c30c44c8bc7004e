/*
 * Keeps one fixed table of world palettes and hands out references to its rows. The table is built
 * on the first call and lives until the program ends, so callers may hold on to a reference.
 */
#include "engine/art/sprites/world_style.h"

namespace kv::art {

const WorldStyle& StyleOf(int index) {
    // Rows are filled by position, so their order must follow the fields of WorldStyle.
    static const WorldStyle styles[kWorldCount] = {
        {"truc", SurfaceCap::Grass, FromHex(0x8BD36A), FromHex(0x2E7D32), FromHex(0x8D6E63),
         FromHex(0x5D4037), FromHex(0xBCAAA4), PlatformKind::Bamboo, FromHex(0xC5D86D),
         FromHex(0x7C8F2A), FromHex(0x9E8E7E), FromHex(0x5D4F45), FromHex(0x1B2A12), 11},
        {"rung", SurfaceCap::Moss, FromHex(0x9CB84A), FromHex(0x4F6B1A), FromHex(0x5A4634),
         FromHex(0x35281D), FromHex(0x8A7560), PlatformKind::Log, FromHex(0xA1785A),
         FromHex(0x5D4030), FromHex(0x5E6E5A), FromHex(0x2F3A2E), FromHex(0x120E0A), 23},
        {"nui", SurfaceCap::Snow, FromHex(0xFFFFFF), FromHex(0xB8D4EA), FromHex(0x78909C),
         FromHex(0x455A64), FromHex(0xB3E5FC), PlatformKind::Ice, FromHex(0xB3E5FC),
         FromHex(0x4FA3D1), FromHex(0x90A4AE), FromHex(0x546E7A), FromHex(0x1C2A33), 37},
        {"Boss", SurfaceCap::Stone, FromHex(0x7E6A96), FromHex(0x3E2F55), FromHex(0x3A2C4A),
         FromHex(0x1F1629), FromHex(0x6A4C7E), PlatformKind::Shrine, FromHex(0x8E7BA6),
         FromHex(0x3E2F55), FromHex(0x4D3D63), FromHex(0x241A33), FromHex(0x0C0712), 41},
    };
    // An index outside 0..3 falls back to the first row: -1 and 4 both give "truc".
    return styles[index < 0 || index >= kWorldCount ? 0 : index];
}

}  // namespace kv::art
