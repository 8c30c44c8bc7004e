// Skeletons in the world pass: every posed piece becomes one sprite item in
// the skeleton's sorting slot, drawn in slot order.
#include <cmath>

#include "engine/render/texture_cache.h"
#include "engine/render/world_renderer.h"
#include "platform/skeleton.h"

namespace kv::render {

void WorldRenderer::AddSkeleton(const SkeletonAnimation& sk, const GameObject& obj,
                                std::uint32_t seq) {
    const Transform& t = obj.transform();
    const Vec3 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // A mirrored object mirrors its figure: pieces flip and turn the other way.
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    const float objAngle = t.eulerAngles().z;
    const int layer = sk.sortingLayerIndex();
    // Drawn where the frame's leftover time puts the object between steps.
    const Vec2 shift = (t.drawnPosition() - t.position()).xy();
    std::uint32_t sub = 0;
    for (const SkeletonPiece& p : sk.pieces()) {
        ++sub;
        if (p.color.a <= 0.0f || p.scale.x == 0.0f || p.scale.y == 0.0f) continue;
        const SpriteTexture* tex = textures_.Get(*p.sprite);
        if (!tex) continue;
        const float ppu = camera_.PixelsPerUnit() / tex->pixelsPerUnit;
        DrawItem it;
        it.layer = layer;
        it.order = sk.sortingOrder;
        it.seq = seq * 4;
        it.sub = sub;
        it.texture = tex->texture;
        it.premultiplied = tex->premultiplied;
        it.dst.w = tex->width * ppu * std::fabs(scale.x * p.scale.x);
        it.dst.h = tex->height * ppu * std::fabs(scale.y * p.scale.y);
        const bool flipH = mirrored != (p.scale.x < 0);
        const bool flipV = p.scale.y < 0;
        float fx = tex->pivotX / tex->width, fy = tex->pivotY / tex->height;
        if (flipH) fx = 1.0f - fx;
        if (flipV) fy = 1.0f - fy;
        it.flip = static_cast<SDL_RendererFlip>((flipH ? SDL_FLIP_HORIZONTAL : 0) |
                                                (flipV ? SDL_FLIP_VERTICAL : 0));
        it.centre = {fx * it.dst.w, fy * it.dst.h};
        const Vec2 s =
            camera_.WorldToScreen(t.TransformPoint({p.position.x, p.position.y, 0}).xy() + shift);
        it.dst.x = s.x - it.centre.x;
        it.dst.y = s.y - it.centre.y;
        it.angle = -(objAngle + (mirrored ? -p.rotation : p.rotation));
        it.r = p.color.r;
        it.g = p.color.g;
        it.b = p.color.b;
        it.a = p.color.a;
        if (!OnScreen(it, kScreenWidth, kScreenHeight)) {
            ++stats_.culled;
            continue;
        }
        items_.push_back(it);
    }
}

}  // namespace kv::render
