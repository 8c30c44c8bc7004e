#pragma once
// Draws the interface canvases over the world, in canvas order and, inside a
// canvas, parents before children: panels and images (plain, nine-sliced,
// and filled horizontally, vertically or radially), texts, and buttons in
// their pressed and disabled tints; a RectMask2D clips its children. While drawing it records where the
// pointer-catching widgets are, topmost last, for the pointer hit test.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/shine.h"
#include "platform/handle.h"

namespace kv {
class World;
class GameObject;
class Image;
class Text;
class Canvas;
class ClassInfo;
}  // namespace kv

namespace kv::render {

class TextureCache;
class TextCache;
struct SpriteTexture;

/// A widget that catches pointers: where it is on the logical screen and the
/// button or slider it belongs to (none: it only blocks what is below).
struct UiHitArea {
    SDL_FRect rect{};
    HandleId target{};
};

class UiRenderer {
public:
    UiRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);

    void Render(World& world, float outputScale);
    /// Hit areas of the last frame drawn, in drawing order.
    const std::vector<UiHitArea>& hitAreas() const { return hits_; }
    /// The topmost hit area containing the logical point, or null.
    const UiHitArea* HitTest(float x, float y) const;
    int widgetsDrawn() const { return drawn_; }

private:
    struct CanvasRoot {
        int order;
        std::uint32_t seq;
        GameObject* obj;
    };
    void DrawTree(GameObject& obj, const Canvas& canvas, HandleId target, float outputScale);
    void DrawImage(const Image& img, const SDL_FRect& dst, bool pressed, bool disabled,
                   const Canvas& canvas, GameObject& obj);
    void DrawText(const Text& text, const SDL_FRect& dst, float scale, float outputScale);
    void DrawRadial(const SpriteTexture& tex, const SDL_FRect& dst, float fill, int origin,
                    bool clockwise, SDL_Color color);
    void DrawSliced(const SpriteTexture& tex, const SDL_FRect& dst, float margin);
    /// Sets the renderer's clip to the current scroll-view window, or none.
    void ApplyClip();

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    const ClassInfo* canvasClass_ = nullptr;
    ShineDrawer shine_;
    std::vector<CanvasRoot> canvases_;
    std::vector<UiHitArea> hits_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    std::vector<float> angles_;
    int drawn_ = 0;
    std::optional<SDL_FRect> clip_;  // logical pixels, inside a RectMask2D
};

}  // namespace kv::render
