// Canvas sizing and rectangle layout.
#include <cmath>

#include "engine/ui/screen.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {
namespace {

Vec2 g_screen{Canvas::kReferenceWidth, Canvas::kReferenceHeight};

/// Scale and offset from a widget's local space to the canvas.
struct Affine {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
    Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
};

struct Placed {
    Rect local;       // in the parent's local space
    Affine toCanvas;  // maps this widget's local space (same frame as `local`) to the canvas
};

Rect CanvasArea(const Canvas& c) {
    Vec2 s = c.size();
    return {0, 0, s.x, s.y};
}

Placed Place(const GameObject& obj);

/// The rectangle children are laid out in, and the map of that space.
Placed ParentArea(const GameObject& obj) {
    Transform* parent = obj.transform().parent();
    if (!parent) return {{0, 0, g_screen.x, g_screen.y}, {}};
    const GameObject& p = *parent->gameObject();
    if (auto* c = p.GetComponent<Canvas>()) return {CanvasArea(*c), {}};
    return Place(p);
}

Placed Place(const GameObject& obj) {
    if (auto* c = obj.GetComponent<Canvas>()) return {CanvasArea(*c), {}};
    Placed area = ParentArea(obj);
    const auto* rt = obj.GetComponent<RectTransform>();
    if (!rt) return area;  // a plain object covers its parent's area
    const Rect& pr = area.local;
    const Vec2 aMin{pr.x + rt->anchorMin.x * pr.width, pr.y + rt->anchorMin.y * pr.height};
    const Vec2 aMax{pr.x + rt->anchorMax.x * pr.width, pr.y + rt->anchorMax.y * pr.height};
    const Vec2 size{aMax.x - aMin.x + rt->sizeDelta.x, aMax.y - aMin.y + rt->sizeDelta.y};
    const Vec2 ap = rt->anchoredPosition();
    const Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * rt->pivot.x + ap.x,
                       aMin.y + (aMax.y - aMin.y) * rt->pivot.y + ap.y};
    Placed out;
    out.local = {pivotAt.x - size.x * rt->pivot.x, pivotAt.y - size.y * rt->pivot.y, size.x,
                 size.y};
    // The widget's scale acts about its pivot, then the parent's map applies.
    const Vec3 s = obj.transform().localScale();
    Affine own{{s.x, s.y}, {pivotAt.x - pivotAt.x * s.x, pivotAt.y - pivotAt.y * s.y}};
    out.toCanvas.scale = {area.toCanvas.scale.x * own.scale.x, area.toCanvas.scale.y * own.scale.y};
    out.toCanvas.offset = area.toCanvas.Apply(own.offset);
    return out;
}

}  // namespace

namespace ui {
void SetScreenSize(int width, int height) {
    g_screen = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}
Vec2 ScreenSize() {
    return g_screen;
}
}  // namespace ui

float Canvas::scaleFactor() const {
    // Blend in log space so a screen twice as wide and half as tall scales by 1.
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    const float lw = std::log2(g_screen.x / kReferenceWidth);
    const float lh = std::log2(g_screen.y / kReferenceHeight);
    return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {g_screen.x / s, g_screen.y / s};
}

void Canvas::Reflect(ClassBuilder& b) {
    b.field("sortingOrder", &Canvas::sortingOrder)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, lp.z});
}

Rect RectTransform::LocalRect() const {
    return Place(*gameObject()).local;
}

Rect RectTransform::CanvasRect() const {
    const Placed p = Place(*gameObject());
    const Vec2 a = p.toCanvas.Apply(p.local.min());
    const Vec2 b = p.toCanvas.Apply(p.local.max());
    // A negative scale mirrors; the rectangle stays well-formed.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Canvas* RectTransform::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

void RectTransform::Reflect(ClassBuilder& b) {
    b.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

KV_COMPONENT(Canvas);
KV_COMPONENT(RectTransform);

}  // namespace kv
