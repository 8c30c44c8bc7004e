#pragma once
// Things drawn in the world: sprites and world-space text. They hold only
// what to draw; the window build's renderer reads them every frame (see
// docs/PRESENTATION.md), the headless runner never draws them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace kv {

class ClassBuilder;

/// Draw order: first by sorting layer (in the order listed here), then by
/// sortingOrder, then by creation order of the object.
namespace SortingLayers {
/// "Background", "Parallax", "Default", "Foreground", "Effects", "Front".
const std::vector<std::string>& Names();
/// Index of a layer given by name or as a number ("3"); an unknown name is
/// reported once and draws in "Default".
int IndexOf(std::string_view nameOrNumber);
}  // namespace SortingLayers

/// Named float values of a drawn element's material (a shine sweep reads
/// "_Width" and "_TimeController"). Absent names read as the fallback.
class MaterialFloats {
public:
    void Set(std::string_view name, float value);
    float Get(std::string_view name, float fallback = 0) const;
    const std::vector<std::pair<std::string, float>>& values() const { return values_; }

private:
    std::vector<std::pair<std::string, float>> values_;
};

class SpriteRenderer : public Component {
public:
    /// Name in the art library ("ninja_idle_0"); empty draws nothing.
    std::string sprite;
    /// Multiplies the sprite's pixels (straight alpha).
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// A layer name from SortingLayers or a number.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    MaterialFloats material;

    int sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer); }
    static void Reflect(ClassBuilder& b);
};

/// Tiles drawn together from one component: a block of terrain is one object
/// however many tiles it shows, and tiles off screen cost a bounds check.
class TileRun : public Component {
public:
    struct Tile {
        std::string sprite;  // art library name
        Vec2 local;          // the tile's pivot in the object's space
        bool flipX = false;
    };
    std::vector<Tile> tiles;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    int sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer); }
    static void Reflect(ClassBuilder& b);
};

enum class TextAnchor : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Text placed in the world (floating numbers, level-end counters).
class TextMesh : public Component {
public:
    std::string text;
    Color color;
    /// Height of a capital letter in world units.
    float characterSize = 0.5f;
    /// Point of the text block placed at the object's position.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    /// "display" (titles) or "sans".
    std::string font = "sans";
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    int sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer); }
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
