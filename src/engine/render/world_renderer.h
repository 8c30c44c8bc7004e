#pragma once
// Draws the world as the camera tagged "Cam" sees it: sprites, particles and
// world texts in sorting-layer order, off-screen ones skipped. Every frame reuses the same
// item vector, so drawing allocates nothing per sprite.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/cover_map.h"
#include "engine/render/draw_item.h"
#include "engine/render/shine.h"
#include "platform/math.h"

namespace kv {
class World;
class ClassInfo;
class GameObject;
class SpriteRenderer;
class TextMesh;
class TileRun;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace kv

namespace kv::render {

class TextureCache;
class TextCache;
struct SpriteTexture;
class ParticleDrawer;

struct WorldStats {
    int drawn = 0;
    int culled = 0;
    /// The drawn items' on-screen areas added up, in screens (overdraw).
    double screensCovered = 0;
    /// The part of that drawn with blending (the rest is copied opaque).
    double screensBlended = 0;
    /// Copies (items or pieces of them) left out, wholly behind opaque ones.
    int hidden = 0;
    /// Copies submitted.
    int copies = 0;
    /// Unrotated copies of a sprite or tile drawn at another size than their
    /// pixels (slow in the software renderer).
    int scaled = 0;
};

class WorldRenderer {
public:
    WorldRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);
    ~WorldRenderer();

    /// Where the camera looks this frame (its object's position, or the origin).
    Camera2D FindCamera(World& world) const;
    /// `outputScale`: real pixels per logical pixel; texts render at that
    /// density and unrotated sprites snap to whole real pixels (tiles then
    /// meet without seams).
    void Render(World& world, float outputScale);
    const WorldStats& stats() const { return stats_; }
    /// Drawing large textures in pieces and leaving out what nearer opaque
    /// copies cover (on by default). Off, every item is one copy: the same
    /// picture at its full fill cost, for comparing.
    void SetFillSaving(bool on) { fillSaving_ = on; }

private:
    void AddSprite(const SpriteRenderer& sr, const GameObject& obj, std::uint32_t seq,
                   float outputScale);
    void AddParticles(const ParticleSystem& ps, std::uint32_t seq);
    void AddText(const TextMesh& tm, const GameObject& obj, std::uint32_t seq, float outputScale);
    void AddSkeleton(const SkeletonAnimation& sk, const GameObject& obj,
                     std::uint32_t seq);  // skeleton_draw.cpp
    void AddTileRun(const TileRun& run, const GameObject& obj, std::uint32_t seq,
                    float outputScale);  // tile_run_draw.cpp

    // For a renderer whose scaled copies are slow: points an unrotated item
    // drawn at a steady size at its texture resized to what it covers, so it
    // is copied 1:1 (world_copies.cpp). True when it did.
    // `end`: the real pixels its right and bottom edges round to at its exact
    // size, which the copy (rounded up) may pass by one.
    bool UseResized(DrawItem& it, const SpriteTexture*& tex, Vec3 scale, float outputScale,
                    SDL_Point& end);
    // Snaps an unrotated item's edges to whole real pixels; a resized one
    // keeps its exact size in pixels, then ends where its exact size does
    // (`EndAt`), so neighbours meet without a seam or an overlap.
    static void SnapToPixels(DrawItem& it, float outputScale, bool keepSize);
    static void EndAt(DrawItem& it, SDL_Point end, float outputScale);

    // One submission: an item, or a piece of its texture.
    struct Copy {
        const DrawItem* item;
        SDL_Rect src;  // w == 0: the item's own
        SDL_FRect dst;
        bool opaque;
        bool hidden;
    };
    void SplitIntoCopies(float outputScale);  // world_copies.cpp
    void HideCovered(float outputScale);      // world_copies.cpp

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextCache& texts_;
    Camera2D camera_;
    ShineDrawer shine_;
    std::vector<DrawItem> items_;
    std::vector<Copy> copies_;
    CoverMap cover_;
    WorldStats stats_;
    bool fillSaving_ = true;
    const ClassInfo* spriteClass_ = nullptr;
    const ClassInfo* textClass_ = nullptr;
    const ClassInfo* particleClass_ = nullptr;
    const ClassInfo* skeletonClass_ = nullptr;
    const ClassInfo* tileRunClass_ = nullptr;
};

}  // namespace kv::render
