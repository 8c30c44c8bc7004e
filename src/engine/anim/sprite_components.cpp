// The drawn-world components live with the animator that drives them.
#include <charconv>

#include "engine/anim/anim_library.h"
#include "platform/reflect.h"
#include "platform/sprite.h"

namespace kv {

const std::vector<std::string>& SortingLayers::Names() {
    // The position in this list is the index IndexOf returns, so reordering or inserting a name
    // moves what is drawn on the later layers, and the literal 2 there has to follow Default.
    static const std::vector<std::string> names = {"Background", "Parallax", "Default",
                                                   "Foreground", "Effects",  "Front"};
    return names;
}

// Tries the layer names first, then a decimal index, then falls back to Default. "Effects" gives 4
// and "7" gives 7: a number is returned as written, without a check against the size of Names().
int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // Both tests are needed: from_chars stops at the first character that is no digit, so "3abc"
    // parses as 3 without an error but leaves end short of the text. An empty name fails with
    // invalid_argument.
    if (ec == std::errc() && end == name.data() + name.size()) return n;
    anim::ReportOnce("layer|" + std::string(name),
                     "sprite: unknown sorting layer '" + std::string(name) + "', drawn in Default");
    // The position of Default in Names().
    return 2;
}

// Overwrites an existing entry in place and appends only an unseen name, so a name has one entry
// and Get can stop at its first match.
void MaterialFloats::Set(std::string_view name, float value) {
    for (auto& [n, v] : values_)
        if (n == name) {
            v = value;
            return;
        }
    values_.emplace_back(std::string(name), value);
}

float MaterialFloats::Get(std::string_view name, float fallback) const {
    for (auto& [n, v] : values_)
        if (n == name) return v;
    return fallback;
}

void SpriteRenderer::Reflect(ClassBuilder& b) {
    b.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingLayer", &SpriteRenderer::sortingLayer)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void TextMesh::Reflect(ClassBuilder& b) {
    b.field("text", &TextMesh::text)
        .field("color", &TextMesh::color)
        .field("characterSize", &TextMesh::characterSize)
        .field("anchor", &TextMesh::anchor,
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"})
        .field("font", &TextMesh::font)
        .field("sortingLayer", &TextMesh::sortingLayer)
        .field("sortingOrder", &TextMesh::sortingOrder);
}

void TileRun::Reflect(ClassBuilder& b) {
    b.field("sortingLayer", &TileRun::sortingLayer).field("sortingOrder", &TileRun::sortingOrder);
}

KV_COMPONENT(SpriteRenderer);
KV_COMPONENT(TextMesh);
KV_COMPONENT(TileRun);

}  // namespace kv
