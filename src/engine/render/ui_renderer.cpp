/*
 * Draws the scene's user interface and notes where it can be clicked. Each frame `Render` gathers
 * the outermost canvases, sorts them and walks each tree depth first, a widget's image and text
 * before its children, so children paint over their parents. The same walk appends to `hits_` in
 * paint order, which is why `HitTest` searches that list backwards and answers for the last frame
 * rendered. `clip_` holds the mask window in force: it cuts both the drawing and the hit areas,
 * and each mask puts the outer window back when its children are done.
 */
#include "engine/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/text_anchor.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/world.h"
#include "engine/ui/focus.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv::render {
namespace {

// Rounds to the nearest step, so 0.5 becomes 128; tints above 1 or below 0 are clamped rather than
// wrapping round.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Starts at the parent, so an object's own canvas does not count. `Render` uses this to leave
// nested canvases to the walk of the outermost one; drawing them as roots too would paint them
// twice.
bool HasCanvasAncestor(const GameObject& obj) {
    for (Transform* p = obj.transform().parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}

// Nine-sliced panels keep their corners whole: the art marks them by name and
// puts the stretchable middle in the centre third.
bool IsSliced(std::string_view sprite) {
    return sprite.find("9slice") != std::string_view::npos;
}

// The keyboard and gamepad focus: a bright frame around the focused control.
void DrawFocusRing(SDL_Renderer* r, HandleId focused) {
    // The focused control may have gone since it took the focus, so every step down to its canvas
    // may come up null and then no ring is drawn.
    auto* c = static_cast<Component*>(handles::Resolve(focused));
    const RectTransform* rt = c ? c->gameObject()->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas || !c->gameObject()->activeInHierarchy()) return;
    const float s = canvas->scaleFactor();
    const Rect rect = rt->CanvasRect();
    const SDL_FRect d{rect.x * s, kScreenHeight - (rect.y + rect.height) * s, rect.width * s,
                      rect.height * s};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Six nested one-pixel outlines, 3 to 8 pixels outside the control: the inner four bright, the
    // outer two dark and translucent, so the ring stands out on light art too.
    for (int i = 0; i < 6; ++i) {
        const float g = 3.0f + i;
        const SDL_FRect f{d.x - g, d.y - g, d.w + 2 * g, d.h + 2 * g};
        if (i < 4)
            SDL_SetRenderDrawColor(r, 255, 214, 79, 255);
        else
            SDL_SetRenderDrawColor(r, 40, 20, 0, 200);
        SDL_RenderDrawRectF(r, &f);
    }
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), shine_(renderer) {
    // Looked up once, as `Render` compares it with the class of every component of every object.
    // The comparison is by exact class, so a type derived from Canvas would not match.
    canvasClass_ = FindClass(typeid(Canvas));
    canvases_.reserve(16);
    hits_.reserve(64);
}

// The topmost area under the point, edges included, or null. Its target is the default handle when
// the image belongs to no enabled button or slider: such an image still covers what lies behind
// it. The pointer goes into `hits_`, so the next `Render` invalidates it.
const UiHitArea* UiRenderer::HitTest(float x, float y) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (x >= it->rect.x && y >= it->rect.y && x <= it->rect.x + it->rect.w &&
            y <= it->rect.y + it->rect.h)
            return &*it;
    return nullptr;
}

void UiRenderer::Render(World& world, float outputScale) {
    canvases_.clear();
    hits_.clear();
    drawn_ = 0;
    std::uint32_t seq = 0;
    for (const auto& up : world.objects()) {
        // Counted before any object is skipped, so it is the position in the world's list. It
        // settles ties between canvases of equal sorting order, which `std::sort` alone may leave
        // in any order.
        ++seq;
        GameObject& obj = *up;
        if (obj.destroyed()) continue;
        // A class-table comparison is far cheaper than a cast on every object.
        const Canvas* c = nullptr;
        for (const auto& comp : obj.components())
            if (&comp->classInfo() == canvasClass_) c = static_cast<const Canvas*>(comp.get());
        if (!c || !c->enabled() || !obj.activeInHierarchy() || HasCanvasAncestor(obj)) continue;
        canvases_.push_back({c->sortingOrder, seq, &obj});
    }
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasRoot& a, const CanvasRoot& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    clip_.reset();
    for (auto& root : canvases_)
        DrawTree(*root.obj, *root.obj->GetComponent<Canvas>(), {}, outputScale);
    // Drawn last, over all canvases and outside every mask, so a control cut off by a scrolling
    // window still shows its whole ring.
    DrawFocusRing(renderer_, ui::FocusedWidget());
}

// `target` is the handle of the nearest enabled button or slider at or above this object, passed
// down so that a click on a button's icon reaches the button. `canvas` stays the root's
// throughout, so nested canvases are drawn at the root's scale.
void UiRenderer::DrawTree(GameObject& obj, const Canvas& canvas, HandleId target,
                          float outputScale) {
    // The object's own flag is enough: `Render` checked the root's whole chain, and the walk never
    // goes below an inactive object.
    if (!obj.activeSelf() || obj.destroyed()) return;
    const Button* button = obj.GetComponent<Button>();
    const Slider* slider = obj.GetComponent<Slider>();
    if (button && button->enabled())
        target = button->handle();
    else if (slider && slider->enabled())
        target = slider->handle();

    if (const RectTransform* rt = obj.GetComponent<RectTransform>()) {
        const float s = canvas.scaleFactor();
        const Rect r = rt->CanvasRect();
        // Canvas units have their origin bottom-left, y up; the screen top-left, y down.
        const SDL_FRect dst{r.x * s, kScreenHeight - (r.y + r.height) * s, r.width * s,
                            r.height * s};
        if (const Image* img = obj.GetComponent<Image>(); img && img->enabled()) {
            const bool pressed = button && button->enabled() && button->isPressed();
            const bool disabled = button && button->enabled() && !button->interactable;
            DrawImage(*img, dst, pressed, disabled, canvas, obj);
            // Does not depend on what `DrawImage` drew, so a fully transparent image still takes
            // hits. Under a mask only the part inside the window counts, and a widget scrolled
            // wholly out of it gets no area.
            if (img->raycastTarget) {
                SDL_FRect hit = dst;
                if (!clip_ || SDL_IntersectFRect(&dst, &*clip_, &hit))
                    hits_.push_back({hit, target});
            }
        }
        if (const Text* text = obj.GetComponent<Text>(); text && text->enabled()) {
            // Texts grow and shrink with their widget (boards that scale in).
            const Rect local = rt->LocalRect();
            // A widget 100 units high in its own frame that covers 50 on the canvas gets its text
            // at half size. A widget without height keeps the plain canvas scale.
            const float widgetScale = local.height > 0 ? r.height / local.height : 1.0f;
            DrawText(*text, dst, s * widgetScale, outputScale);
        }
        if (const auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->enabled()) {
            // The children draw inside the window only; the outer window comes back after.
            const std::optional<SDL_FRect> outer = clip_;
            // Nested masks narrow to their common part. With none, the window gets zero size,
            // which hides the children and rejects their hits. The mask's own image and text came
            // before this and are not cut by it.
            SDL_FRect window = dst;
            if (outer && !SDL_IntersectFRect(&dst, &*outer, &window)) window = {dst.x, dst.y, 0, 0};
            clip_ = window;
            ApplyClip();
            const Transform& t = obj.transform();
            for (int i = 0; i < t.childCount(); ++i)
                DrawTree(*t.GetChild(i)->gameObject(), canvas, target, outputScale);
            clip_ = outer;
            ApplyClip();
            // The children are already drawn; going on to the loop below would draw them again,
            // unclipped.
            return;
        }
    }
    // Also reached by objects without a RectTransform: they draw nothing themselves, but their
    // children are still visited.
    const Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i)
        DrawTree(*t.GetChild(i)->gameObject(), canvas, target, outputScale);
}

void UiRenderer::ApplyClip() {
    if (!clip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole logical pixels that cover the window.
    const int x0 = static_cast<int>(std::floor(clip_->x)),
              y0 = static_cast<int>(std::floor(clip_->y));
    const int x1 = static_cast<int>(std::ceil(clip_->x + clip_->w));
    const int y1 = static_cast<int>(std::ceil(clip_->y + clip_->h));
    // An empty window must still clip everything (an empty rectangle would turn clipping off).
    const SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    const SDL_Rect offscreen{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, clip_->w > 0 && clip_->h > 0 ? &r : &offscreen);
}

// `DrawTree` sets `pressed` and `disabled` only for an object with an enabled Button, and the
// unchecked `GetComponent<Button>()` calls below rely on that. Both may be set, and then both
// tints multiply.
void UiRenderer::DrawImage(const Image& img, const SDL_FRect& dstIn, bool pressed, bool disabled,
                           const Canvas& canvas, GameObject& obj) {
    Color color = img.color;
    const SpriteTexture* tex = nullptr;
    if (!img.sprite.empty()) {
        // A pressed button shows its pressed art when there is one, else a tint.
        if (pressed) {
            tex = textures_.Pressed(img.sprite);
            if (!tex) color = Mul(color, obj.GetComponent<Button>()->pressedTint);
        }
        // `Get` rather than `Measure`, because the copies below use the texture directly and so
        // need its own-size pixels made.
        if (!tex) tex = textures_.Get(img.sprite);
    } else if (pressed) {
        color = Mul(color, obj.GetComponent<Button>()->pressedTint);
    }
    if (disabled) color = Mul(color, obj.GetComponent<Button>()->disabledTint);
    if (color.a <= 0.0f) return;
    // Without a sprite, or with one that cannot be found, the image becomes a plain rectangle in
    // its colour. Aspect, slicing and the material pass below all ask for `tex`, so they skip that
    // case.
    const SpriteTexture& t = tex ? *tex : textures_.White();
    SDL_FRect dst = dstIn;
    if (img.preserveAspect && tex && t.width > 0 && t.height > 0 && dst.w > 0 && dst.h > 0) {
        // Fits the sprite inside the widget and centres it: a 200x100 sprite in a 300x100 widget
        // is drawn 200 wide, moved 50 right; in a 100x100 one it is 50 high, moved 25 down.
        const float aspect = static_cast<float>(t.width) / t.height;
        if (dst.w / dst.h > aspect) {
            const float w = dst.h * aspect;
            dst.x += (dst.w - w) * 0.5f;
            dst.w = w;
        } else {
            const float h = dst.w / aspect;
            dst.y += (dst.h - h) * 0.5f;
            dst.h = h;
        }
    }
    ++drawn_;
    // The modulation stays on the shared texture after the draw, so it has to be set anew for each
    // image.
    ApplyTint(t, color.r, color.g, color.b, color.a);
    // Scene data written before "imageType" existed gives only the method and
    // the amount; a partial amount counts as asking for a fill (a plain image
    // has no use for one).
    if (img.type == ImageType::Filled || img.fillAmount() < 1.0f) {
        const float f = img.fillAmount();
        if (f <= 0.0f) return;
        SDL_Rect src{0, 0, t.width, t.height};
        SDL_FRect d = dst;
        switch (img.fillMethod) {
            case FillMethod::Horizontal:
                // Source and destination are cut by the same share, so the art is revealed rather
                // than squeezed: a third of a 90-pixel texture is 30 columns, starting at column
                // 60 when filling from the right.
                src.w = std::max(1, static_cast<int>(std::lround(t.width * f)));
                d.w = dst.w * f;
                if (img.fillOrigin == 1) {  // fills from the right edge
                    src.x = t.width - src.w;
                    d.x = dst.x + dst.w - d.w;
                }
                SDL_RenderCopyF(renderer_, t.texture, &src, &d);
                return;
            case FillMethod::Vertical:
                src.h = std::max(1, static_cast<int>(std::lround(t.height * f)));
                d.h = dst.h * f;
                if (img.fillOrigin == 1) {  // from the top
                } else {
                    // Texture rows run downwards, so filling from the bottom takes the last rows
                    // and the lower part of the widget.
                    src.y = t.height - src.h;
                    d.y = dst.y + dst.h - d.h;
                }
                SDL_RenderCopyF(renderer_, t.texture, &src, &d);
                return;
            case FillMethod::Radial360: {
                // The vertices carry the tint here, so the texture's modulation goes back to
                // white. Premultiplied art needs the colour faded as well: white at alpha 0.5
                // becomes 128 in all four channels.
                const float a = t.premultiplied ? color.a : 1.0f;
                SDL_SetTextureColorMod(t.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(t.texture, 255);
                DrawRadial(t, dst, f, img.fillOrigin, img.fillClockwise,
                           {ToByte(color.r * a), ToByte(color.g * a), ToByte(color.b * a),
                            ToByte(color.a)});
                return;
            }
        }
    }
    if (tex && IsSliced(img.sprite)) {
        // The corner size on screen comes from a third of the texture's width: 96 pixels at 1
        // pixel per unit and canvas scale 2 give 64. The lower bound keeps the division from zero.
        DrawSliced(t, dst,
                   t.width / 3.0f * canvas.scaleFactor() / std::max(0.01f, t.pixelsPerUnit));
        return;
    }
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
    if (tex && !img.material.values().empty())
        shine_.Draw(t, nullptr, dst, img.material.Get("_Width"),
                    img.material.Get("_TimeController"));
}

void UiRenderer::DrawSliced(const SpriteTexture& t, const SDL_FRect& d, float margin) {
    const int m = t.width / 3, mh = t.height / 3;
    // The vertical margin follows the shape of the texture's corner: 90x60 art with a margin of 30
    // gets 20. Both stop at half the panel, so opposite corners meet instead of crossing when it
    // is small.
    float mx = std::min(margin, d.w * 0.5f),
          my = std::min(margin * mh / std::max(1, m), d.h * 0.5f);
    // The middle slice takes what the division leaves over: a width of 100 splits into 33, 34 and
    // 33.
    const int sx[4] = {0, m, t.width - m, t.width};
    const int sy[4] = {0, mh, t.height - mh, t.height};
    const float dx[4] = {d.x, d.x + mx, d.x + d.w - mx, d.x + d.w};
    const float dy[4] = {d.y, d.y + my, d.y + d.h - my, d.y + d.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            const SDL_FRect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // Slices come out empty when the corners meet in a small panel or the texture is under
            // three pixels across.
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
                SDL_RenderCopyF(renderer_, t.texture, &src, &dst);
        }
}

// Draws a fan of triangles from the widget's centre to points on its edge. Texture coordinates
// follow position, so the art stays still while the sweep uncovers it.
void UiRenderer::DrawRadial(const SpriteTexture& t, const SDL_FRect& d, float fill, int origin,
                            bool clockwise, SDL_Color color) {
    // Angles in the widget's own frame (y up): 0 right, 90 top.
    static constexpr float kOriginAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // Origins 0 to 3 start at the bottom, right, top and left; other values are clamped to these.
    const float start = kOriginAngle[std::clamp(origin, 0, 3)];
    const float sweep = 360.0f * std::clamp(fill, 0.0f, 1.0f);
    const float dir = clockwise ? -1.0f : 1.0f;
    const float hw = d.w * 0.5f, hh = d.h * 0.5f;
    const float cx = d.x + hw, cy = d.y + hh;
    // The angle of the top right corner: 45 degrees for a square, about 26.6 for a widget of
    // 200x100. The other three mirror it.
    const float cornerDeg = std::atan2(hh, hw) * 180.0f / static_cast<float>(M_PI);
    const float corners[4] = {cornerDeg, 180.0f - cornerDeg, 180.0f + cornerDeg,
                              360.0f - cornerDeg};
    angles_.clear();
    angles_.push_back(0.0f);
    // Every corner crossed by the sweep is a vertex, so the fan follows the edges exactly.
    for (float c : corners)
        for (int turn = -1; turn <= 1; ++turn) {
            // Degrees travelled from the start in the sweep's direction, so they rise from 0
            // either way round. The extra turns catch corners beyond the wrap: clockwise from the
            // top of a square by half, the corner at 315 counts as -45 and gives 135. The ends are
            // excluded, as they are added separately.
            const float rel = (c + 360.0f * turn - start) * dir;
            if (rel > 0.0f && rel < sweep) angles_.push_back(rel);
        }
    angles_.push_back(sweep);
    std::sort(angles_.begin(), angles_.end());
    verts_.clear();
    indices_.clear();
    auto vertex = [&](float lx, float ly) {
        SDL_Vertex v;
        v.position = {cx + lx, cy - ly};
        v.color = color;
        v.tex_coord = {(lx + hw) / d.w, (hh - ly) / d.h};
        verts_.push_back(v);
    };
    vertex(0, 0);
    for (float rel : angles_) {
        const float a = (start + rel * dir) * static_cast<float>(M_PI) / 180.0f;
        const float c = std::cos(a), s = std::sin(a);
        // The distance along the ray to the nearer of the side and the top or bottom edge. A ray
        // almost parallel to one of them never meets it, so that distance is made huge instead of
        // dividing by nearly zero.
        const float k = std::min(std::fabs(c) > 1e-6f ? hw / std::fabs(c) : 1e30f,
                                 std::fabs(s) > 1e-6f ? hh / std::fabs(s) : 1e30f);
        vertex(c * k, s * k);
    }
    // Neighbouring edge points form a triangle with the centre, vertex 0: half a square from the
    // top has edge points at 0, 45, 135 and 180, hence three triangles.
    for (int i = 1; i + 1 < static_cast<int>(verts_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, t.texture, verts_.data(), static_cast<int>(verts_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
}

void UiRenderer::DrawText(const Text& text, const SDL_FRect& dst, float scale, float outputScale) {
    if (text.text.empty() || text.color.a <= 0.0f || text.fontSize <= 0) return;
    const float emLogical = text.fontSize * scale;
    // Glyphs are made at the output's real pixel size to stay sharp, though never below the
    // logical size. `k` undoes both that scale and the rounding: an em of 20.4 at output scale 1
    // is made at 20 and drawn 1.02 times larger, so text growing with its widget keeps its exact
    // size.
    const int emPixels =
        std::max(1, static_cast<int>(std::lround(emLogical * std::max(1.0f, outputScale))));
    const float ax = AnchorX(text.alignment), ay = AnchorY(text.alignment);
    const LineAlign align = ax == 0.0f   ? LineAlign::Left
                            : ax == 1.0f ? LineAlign::Right
                                         : LineAlign::Center;
    // Long texts wrap at the widget's width, as labels on boards expect.
    const float k = emLogical / static_cast<float>(emPixels);  // texture pixels to logical pixels
    // The cache measures in texture pixels, so the widget's width is converted; a widget without
    // width passes 0.
    const int wrap = dst.w > 0 ? static_cast<int>(std::floor(dst.w / k)) : 0;
    const TextTexture* tex = texts_.Get(FaceByName(text.font), emPixels, text.text, align, wrap);
    if (!tex) return;
    const float w = tex->width * k, h = tex->height * k;
    // The anchors share out the space left over: 0 puts all of it after the text, 0.5 centres, 1
    // puts it before. For text larger than the widget the space is negative, and centred text
    // sticks out equally on both sides.
    const SDL_FRect d{dst.x + (dst.w - w) * ax, dst.y + (dst.h - h) * ay, w, h};
    SDL_SetTextureColorMod(tex->texture, ToByte(text.color.r), ToByte(text.color.g),
                           ToByte(text.color.b));
    SDL_SetTextureAlphaMod(tex->texture, ToByte(text.color.a));
    SDL_RenderCopyF(renderer_, tex->texture, nullptr, &d);
    ++drawn_;
}

}  // namespace kv::render
