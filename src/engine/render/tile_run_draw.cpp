// Tile runs in the world pass: every tile on screen becomes one sprite item in
// the run's sorting slot, in the run's order.
#include <cmath>

#include "engine/render/texture_cache.h"
#include "engine/render/world_renderer.h"
#include "platform/sprite.h"

namespace kv::render {

void WorldRenderer::AddTileRun(const TileRun& run, const GameObject& obj, std::uint32_t seq,
                               float outputScale) {
    if (run.tiles.empty()) return;
    const Transform& t = obj.transform();
    const Vec3 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const Vec3 shift = t.drawnPosition() - t.position();
    const float angle = -t.eulerAngles().z;
    const int layer = run.sortingLayerIndex();
    // Tiles are about a unit across: farther than this from the screen, none
    // of it shows, and its texture is not even looked up.
    const float margin =
        3.0f * camera_.PixelsPerUnit() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    std::uint32_t sub = 0;
    for (const TileRun::Tile& tile : run.tiles) {
        ++sub;
        const Vec2 p =
            camera_.WorldToScreen((t.TransformPoint({tile.local.x, tile.local.y, 0}) + shift).xy());
        if (p.x < -margin || p.y < -margin || p.x > kScreenWidth + margin ||
            p.y > kScreenHeight + margin) {
            ++stats_.culled;
            continue;
        }
        const SpriteTexture* tex = textures_.Measure(tile.sprite);
        if (!tex) continue;
        const float ppu = camera_.PixelsPerUnit() / tex->pixelsPerUnit;
        DrawItem it;
        it.layer = layer;
        it.order = run.sortingOrder;
        it.seq = seq * 4;
        it.sub = sub;
        it.premultiplied = tex->premultiplied;
        it.dst.w = tex->width * ppu * std::fabs(scale.x);
        it.dst.h = tex->height * ppu * std::fabs(scale.y);
        const bool flipH = (scale.x < 0) != tile.flipX;
        const bool flipV = scale.y < 0;
        float fx = tex->pivotX / tex->width, fy = tex->pivotY / tex->height;
        if (flipH) fx = 1.0f - fx;
        if (flipV) fy = 1.0f - fy;
        it.flip = static_cast<SDL_RendererFlip>((flipH ? SDL_FLIP_HORIZONTAL : 0) |
                                                (flipV ? SDL_FLIP_VERTICAL : 0));
        it.centre = {fx * it.dst.w, fy * it.dst.h};
        it.dst.x = p.x - it.centre.x;
        it.dst.y = p.y - it.centre.y;
        it.angle = angle;
        SDL_Point end{};
        const bool resized = UseResized(it, tex, scale, outputScale, end);
        CropToVisible(it, *tex);
        // As for sprites: neighbours share a rounded edge, so no seam opens.
        SnapToPixels(it, outputScale, resized);
        if (resized) EndAt(it, end, outputScale);
        it.r = it.g = it.b = it.a = 1.0f;
        if (!OnScreen(it, kScreenWidth, kScreenHeight)) {
            ++stats_.culled;
            continue;
        }
        if (!resized) it.texture = textures_.Pixels(*tex);
        if (!it.texture) continue;
        items_.push_back(it);
    }
}

}  // namespace kv::render
