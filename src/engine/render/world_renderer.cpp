/*
 * Turns a world into one frame's picture: gathers its sprites, texts, particles, skeletons and
 * tile runs into one flat list of draw items, sorts it and submits it back to front. Render drives
 * the pass: camera_ must be set, shake included, before the Add methods run, because they place
 * and cull their items through it. The sorted items_ then become copies_, some of them marked
 * hidden, and the rest go to the renderer. Copies point into items_, so that list must not grow or
 * be reordered until the last one is submitted. stats_ is reset at the start and filled along the
 * way.
 */
#include "engine/render/world_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen_shake.h"
#include "engine/render/text_anchor.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/world.h"
#include "platform/particles.h"
#include "platform/reflect.h"
#include "platform/settings.h"
#include "platform/skeleton.h"
#include "platform/sprite.h"

namespace kv::render {
namespace {
// A text's shadow: offset in logical pixels and opacity relative to the text.
constexpr float kShadowOffset = 2.0f;
constexpr float kShadowAlpha = 0.55f;
// How much of a flash's opacity is left with "reduce flashing" on.
constexpr float kReducedFlashAlpha = 0.45f;

// The part of a rectangle on the screen, in logical pixels.
double VisibleArea(const SDL_FRect& b) {
    // A rectangle at x = -20 that is 100 wide counts as 80; one wholly off the screen gives a
    // negative width or height, which the return turns into 0.
    const float w = std::min(b.x + b.w, kScreenWidth) - std::max(b.x, 0.0f);
    const float h = std::min(b.y + b.h, kScreenHeight) - std::max(b.y, 0.0f);
    return w > 0 && h > 0 ? static_cast<double>(w) * h : 0.0;
}

// Whether a copy of `src` covers another number of real pixels (as a
// renderer that truncates counts them).
bool AnotherSize(const SDL_Rect& src, const SDL_FRect& dst, float outputScale) {
    // Snapped sizes carry a small bias so this truncation gives back the intended count: 64 pixels
    // at scale 1.5 are stored as 64.01 / 1.5, and multiplying gives 64.01, not something just
    // under 64.
    return static_cast<int>(dst.w * outputScale) != src.w ||
           static_cast<int>(dst.h * outputScale) != src.h;
}

// Cuts what lies left of or above the screen off a 1:1 copy, in whole
// pixels. A renderer that truncates its coordinates (the software one) would
// otherwise round a negative edge toward zero and draw the copy a pixel off.
void ClipOneToOne(SDL_Rect& src, SDL_FRect& dst, float outputScale) {
    constexpr float kBias = 0.01f;
    if (dst.x < 0) {
        // At scale 1, dst.x = -3.01 and 64 source pixels give a cut of 3: the copy then starts at
        // source column 3, is 61 wide and sits at 0.01. A copy wholly left of the screen ends with
        // a width of zero or less, which the caller has to check.
        const int cut = static_cast<int>(std::lround(-dst.x * outputScale));
        src.x += cut;
        src.w -= cut;
        dst.x = kBias / outputScale;
        dst.w = (static_cast<float>(src.w) + kBias) / outputScale;
    }
    if (dst.y < 0) {
        const int cut = static_cast<int>(std::lround(-dst.y * outputScale));
        src.y += cut;
        src.h -= cut;
        dst.y = kBias / outputScale;
        dst.h = (static_cast<float>(src.h) + kBias) / outputScale;
    }
}

}  // namespace

WorldRenderer::WorldRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), shine_(renderer) {
    // Looked up once here so that Render can tell component types apart by comparing pointers.
    spriteClass_ = FindClass(typeid(SpriteRenderer));
    textClass_ = FindClass(typeid(TextMesh));
    particleClass_ = FindClass(typeid(ParticleSystem));
    tileRunClass_ = FindClass(typeid(TileRun));
    skeletonClass_ = FindClass(typeid(SkeletonAnimation));
    items_.reserve(1024);
}

WorldRenderer::~WorldRenderer() = default;

Camera2D WorldRenderer::FindCamera(World& world) const {
    return CameraOf(world);
}

void WorldRenderer::Render(World& world, float outputScale) {
    camera_ = FindCamera(world);
    // A shake moves the picture only; the game's logic never sees it.
    const Vec2 shake = ShakeOffset(world);
    camera_.centre.x += shake.x;
    camera_.centre.y += shake.y;
    items_.clear();
    stats_ = {};
    std::uint32_t seq = 0;
    for (const auto& up : world.objects()) {
        const GameObject& obj = *up;
        // Counted for skipped objects too, so the number is the object's place in the world's
        // list. Each object owns four draw slots from seq * 4: sprite, text shadow, text,
        // particles. For object 5 they are 20 to 23, and object 6 starts at 24.
        ++seq;
        if (obj.destroyed() || obj.components().empty() || !obj.activeInHierarchy()) continue;
        for (const auto& c : obj.components()) {
            if (!c->enabled()) continue;
            const ClassInfo* info = &c->classInfo();
            if (info == spriteClass_)
                AddSprite(static_cast<const SpriteRenderer&>(*c), obj, seq, outputScale);
            else if (info == particleClass_)
                AddParticles(static_cast<const ParticleSystem&>(*c), seq);
            else if (info == textClass_)
                AddText(static_cast<const TextMesh&>(*c), obj, seq, outputScale);
            else if (info == skeletonClass_)
                AddSkeleton(static_cast<const SkeletonAnimation&>(*c), obj, seq);
            else if (info == tileRunClass_)
                AddTileRun(static_cast<const TileRun&>(*c), obj, seq, outputScale);
        }
    }
    // "Reduce flashing": bolts, blasts, sparks and glows (the Effects layer)
    // are drawn faint.
    if (Settings::reduceFlashing()) {
        // Looked up the first time the setting is found on, then kept for the rest of the run.
        static const int effects = SortingLayers::IndexOf("Effects");
        for (DrawItem& it : items_)
            if (it.layer == effects) it.a *= kReducedFlashAlpha;
    }
    // Sorting moves the items themselves, so it must be finished before SplitIntoCopies takes
    // their addresses.
    std::sort(items_.begin(), items_.end(), DrawsBefore);
    SplitIntoCopies(outputScale);
    HideCovered(outputScale);
    double covered = 0, blended = 0;
    for (const Copy& c : copies_) {
        if (c.hidden) continue;
        const DrawItem& it = *c.item;
        const double area = VisibleArea(it.angle == 0.0 ? c.dst : Bounds(it));
        // Overlapping copies each add their full area, so the sums measure fill work, not how much
        // of the screen is painted.
        covered += area;
        if (!c.opaque || it.a < 1.0f) blended += area;
        if (it.angle == 0.0 && it.sprite) {
            // The piece's own part if the item was split, else the item's part, else the whole
            // texture.
            SDL_Rect src = c.src.w > 0    ? c.src
                           : it.src.w > 0 ? it.src
                                          : SDL_Rect{0, 0, it.sprite->width, it.sprite->height};
            SDL_FRect dst = c.dst;
            const bool scaled = AnotherSize(src, dst, outputScale);
            stats_.scaled += scaled;
            // Mirrored copies are left out: their left edge on screen shows the right end of the
            // source, so cutting the source's first columns would remove the wrong side.
            if (!scaled && it.flip == SDL_FLIP_NONE) ClipOneToOne(src, dst, outputScale);
            if (src.w > 0 && src.h > 0) Submit(renderer_, it, &src, dst, c.opaque);
        } else {
            Submit(renderer_, it, c.src.w > 0 ? &c.src : (it.src.w > 0 ? &it.src : nullptr), c.dst,
                   c.opaque);
        }
        ++stats_.copies;
        // Drawn straight after its own item, so that later items still cover it. SplitIntoCopies
        // keeps a shining item as a single copy, so the shine is not drawn once per piece.
        if (it.shineWidth > 0.0f && it.angle == 0.0)
            shine_.Draw(*it.shineSprite, nullptr, it.dst, it.shineWidth, it.shineTime, it.flip);
    }
    stats_.drawn = static_cast<int>(items_.size());
    textures_.EndFrame();
    // In units of one logical screen: 2.0 means that every pixel was filled twice on average.
    stats_.screensCovered = covered / (kScreenWidth * kScreenHeight);
    stats_.screensBlended = blended / (kScreenWidth * kScreenHeight);
}

// Places the sprite by its pivot, swaps in a copy resized for the screen where one serves, snaps
// it to real pixels and culls it. The order matters: each step works on the rectangle the one
// before it left.
void WorldRenderer::AddSprite(const SpriteRenderer& sr, const GameObject& obj, std::uint32_t seq,
                              float outputScale) {
    if (sr.sprite.empty() || sr.color.a <= 0.0f) return;
    // Its pixels at their own size are made only if no resized copy serves.
    const SpriteTexture* tex = textures_.Measure(sr.sprite);
    if (!tex) return;
    const Transform& t = obj.transform();
    const Vec3 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // Logical pixels per texture pixel: with a camera at 100 pixels per unit and a texture at 200,
    // this is 0.5, and a 300 pixel wide sprite at scale 1 covers 150.
    const float ppu = camera_.PixelsPerUnit() / tex->pixelsPerUnit;
    DrawItem it;
    it.layer = sr.sortingLayerIndex();
    it.order = sr.sortingOrder;
    it.seq = seq * 4;
    it.premultiplied = tex->premultiplied;
    it.dst.w = tex->width * ppu * std::fabs(scale.x);
    it.dst.h = tex->height * ppu * std::fabs(scale.y);
    // Mirroring by a negative scale and by the flip flags are the same thing.
    const bool flipH = (scale.x < 0) != sr.flipX;
    const bool flipV = (scale.y < 0) != sr.flipY;
    // The pivot as a fraction of the size, turned round with the picture so that the same point
    // stays on the object's position: 16 of 64 is 0.25, mirrored 0.75.
    float fx = tex->pivotX / tex->width, fy = tex->pivotY / tex->height;
    if (flipH) fx = 1.0f - fx;
    if (flipV) fy = 1.0f - fy;
    it.flip = static_cast<SDL_RendererFlip>((flipH ? SDL_FLIP_HORIZONTAL : 0) |
                                            (flipV ? SDL_FLIP_VERTICAL : 0));
    it.centre = {fx * it.dst.w, fy * it.dst.h};
    const Vec2 p = camera_.WorldToScreen(t.drawnPosition().xy());
    it.dst.x = p.x - it.centre.x;
    it.dst.y = p.y - it.centre.y;
    it.angle = -t.eulerAngles().z;  // counter-clockwise in the world, clockwise on screen
    // A shine sweeps the whole sprite's rectangle.
    bool resized = false;
    SDL_Point end{};
    if (sr.material.values().empty()) {
        // On success tex points to the resized copy and the item already has its texture, so the
        // crop below works in the copy's pixels.
        resized = UseResized(it, tex, scale, outputScale, end);
        CropToVisible(it, *tex);
    }
    SnapToPixels(it, outputScale, resized);
    // Needs the snapped edges. If an item at x = 10, 50.3 pixels wide, got a 51 pixel copy, it
    // would end at 61 while its true end rounds to 60, so the last column is cut and no overlap
    // with a neighbour remains.
    if (resized) EndAt(it, end, outputScale);
    it.r = sr.color.r;
    it.g = sr.color.g;
    it.b = sr.color.b;
    it.a = sr.color.a;
    if (!OnScreen(it, kScreenWidth, kScreenHeight)) {
        ++stats_.culled;
        return;
    }
    // Asked for only after culling, so a sprite off the screen does not have its full-size pixels
    // made.
    if (!resized) it.texture = textures_.Pixels(*tex);
    if (!it.texture) return;
    if (!sr.material.values().empty()) {
        it.shineWidth = sr.material.Get("_Width");
        it.shineTime = sr.material.Get("_TimeController");
        // Still the original texture, since a sprite with material values skips the resizing
        // above.
        it.shineSprite = tex;
    }
    items_.push_back(it);
}

void WorldRenderer::AddParticles(const ParticleSystem& ps, std::uint32_t seq) {
    if (ps.particleCount() == 0 || ps.sprite.empty()) return;
    const SpriteTexture* tex = textures_.Get(ps.sprite);
    if (!tex) return;
    const int layer = SortingLayers::IndexOf(ps.sortingLayer);
    const float ppu = camera_.PixelsPerUnit();
    // A particle's size is the world width of its sprite.
    const float aspect = static_cast<float>(tex->height) / static_cast<float>(tex->width);
    std::uint32_t sub = 0;
    for (const Particle& p : ps.particles()) {
        // Counted before the skips, so it is the particle's place in the system; all particles of
        // a system share one seq and differ only here.
        ++sub;
        if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
        DrawItem it;
        it.layer = layer;
        it.order = ps.sortingOrder;
        it.seq = seq * 4 + 3;
        it.sub = sub;
        it.texture = tex->texture;
        it.premultiplied = tex->premultiplied;
        it.dst.w = p.size * ppu;
        // With a size of 0.5, 100 pixels per unit and a 64x32 texture, the particle is 50 by 25
        // pixels.
        it.dst.h = p.size * ppu * aspect;
        it.centre = {it.dst.w * 0.5f, it.dst.h * 0.5f};
        const Vec2 s = camera_.WorldToScreen(ps.WorldPosition(p).xy());
        it.dst.x = s.x - it.centre.x;
        it.dst.y = s.y - it.centre.y;
        it.angle = -p.rotation;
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

void WorldRenderer::AddText(const TextMesh& tm, const GameObject& obj, std::uint32_t seq,
                            float outputScale) {
    if (tm.text.empty() || tm.color.a <= 0.0f || tm.characterSize <= 0.0f) return;
    const Transform& t = obj.transform();
    const Vec3 scale = t.lossyScale();
    const float sy = std::fabs(scale.y);
    // The width below is divided by sy, so zero must not get past here.
    if (sy == 0.0f) return;
    // characterSize is the height of a capital letter.
    const float emLogical =
        tm.characterSize * sy * camera_.PixelsPerUnit() / texts_.CapHeightRatio();
    if (emLogical < 1.0f) return;
    // Rasterised at real pixels to stay sharp in a large window, but never below the logical size:
    // an em of 20 becomes 30 pixels at scale 1.5 and stays 20 at 0.5. As the em is at least 1
    // here, emPixels cannot be zero.
    const int emPixels = static_cast<int>(std::lround(emLogical * std::max(1.0f, outputScale)));
    const float ax = AnchorX(tm.anchor), ay = AnchorY(tm.anchor);
    const LineAlign align = ax == 0.0f   ? LineAlign::Left
                            : ax == 1.0f ? LineAlign::Right
                                         : LineAlign::Center;
    const TextTexture* tex = texts_.Get(FaceByName(tm.font), emPixels, tm.text, align);
    if (!tex) return;
    const float k = emLogical / static_cast<float>(emPixels);  // texture pixels to logical pixels
    DrawItem it;
    it.layer = tm.sortingLayerIndex();
    it.order = tm.sortingOrder;
    it.seq = seq * 4 + 2;
    it.texture = tex->texture;
    // The texture's size already includes sy through the em, so the width swaps it for the
    // horizontal scale: a scale of (3, 2) stretches it by 1.5. Signs are dropped, so a negative
    // scale does not mirror text as it does a sprite.
    it.dst.w = tex->width * k * std::fabs(scale.x) / sy;
    it.dst.h = tex->height * k;
    it.centre = {ax * it.dst.w, ay * it.dst.h};
    const Vec2 p = camera_.WorldToScreen(t.drawnPosition().xy());
    it.dst.x = p.x - it.centre.x;
    it.dst.y = p.y - it.centre.y;
    it.angle = -t.eulerAngles().z;
    it.r = tm.color.r;
    it.g = tm.color.g;
    it.b = tm.color.b;
    it.a = tm.color.a;
    if (!OnScreen(it, kScreenWidth, kScreenHeight)) {
        ++stats_.culled;
        return;
    }
    // Copied once the text is fully placed, so both share texture, size and angle. The lower seq
    // puts the shadow under its text, and its alpha follows the text's: 0.5 gives 0.275.
    DrawItem shadow = it;
    shadow.seq = seq * 4 + 1;
    shadow.dst.x += kShadowOffset;
    shadow.dst.y += kShadowOffset;
    shadow.r = shadow.g = shadow.b = 0.0f;
    shadow.a = it.a * kShadowAlpha;
    items_.push_back(shadow);
    items_.push_back(it);
}

}  // namespace kv::render
