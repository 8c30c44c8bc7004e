/*
 * Rebuilds from layout data the screen rectangles that catch the pointer, and finds the topmost
 * one under a point. ScanHitAreas gathers the outermost enabled canvases in draw order and sends
 * each through Walk, which appends a parent's area before those of its children. TopHitArea
 * depends on that order, since it reads the list from the back.
 */
#include "engine/ui/hit_scan.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/scene/world.h"
#include "engine/ui/screen.h"

namespace kv::ui {
namespace {

// Walk already reaches a nested canvas from the outer one, so listing it as a root too would add
// its areas twice.
bool HasCanvasAncestor(const GameObject& obj) {
    for (Transform* p = obj.transform().parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}

// `clip` (screen pixels): the window of the scroll views around `obj`.
void Walk(const GameObject& obj, const Canvas& canvas, HandleId target, float screenH,
          std::optional<Rect> clip, std::vector<HitArea>& out) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    const Button* button = obj.GetComponent<Button>();
    const Slider* slider = obj.GetComponent<Slider>();
    // The nearest enabled button or slider, counting the object itself, owns the images below it.
    // A disabled one leaves the ancestor's target in force.
    if (button && button->enabled())
        target = button->handle();
    else if (slider && slider->enabled())
        target = slider->handle();
    if (const RectTransform* rt = obj.GetComponent<RectTransform>()) {
        const float s = canvas.scaleFactor();
        const Rect r = rt->CanvasRect();
        // Canvas y runs up and screen y runs down, so the top edge is measured from the screen's
        // height: with scale 1 and height 720, y 100 and height 50 give 720 - 150 = 570.
        const Rect screen{r.x * s, screenH - (r.y + r.height) * s, r.width * s, r.height * s};
        const Image* img = obj.GetComponent<Image>();
        if (img && img->enabled() && img->raycastTarget) {
            const Rect hit = clip ? screen.Intersection(*clip) : screen;
            if (hit.width > 0 && hit.height > 0) out.push_back({hit, target});
        }
        // The mask narrows `clip` after this object's own image was added, so it cuts only the
        // descendants.
        if (const auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->enabled())
            clip = clip ? clip->Intersection(screen) : screen;
    }
    const Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Walk(*t.GetChild(i)->gameObject(), canvas, target, screenH, clip, out);
}

}  // namespace

std::vector<HitArea> ScanHitAreas(const World& world) {
    struct Root {
        int order;
        std::uint32_t seq;
        const GameObject* obj;
        const Canvas* canvas;
    };
    std::vector<Root> roots;
    std::uint32_t seq = 0;
    for (const auto& up : world.objects()) {
        ++seq;
        if (up->destroyed() || !up->activeInHierarchy()) continue;
        const Canvas* c = up->GetComponent<Canvas>();
        if (!c || !c->enabled() || HasCanvasAncestor(*up)) continue;
        roots.push_back({c->sortingOrder, seq, up.get(), c});
    }
    // std::sort is not stable, so `seq` keeps equal sorting orders in world order.
    std::sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    std::vector<HitArea> out;
    const float screenH = ScreenSize().y;
    for (auto& r : roots) Walk(*r.obj, *r.canvas, {}, screenH, std::nullopt, out);
    return out;
}

const HitArea* TopHitArea(const std::vector<HitArea>& areas, float x, float y) {
    for (auto it = areas.rbegin(); it != areas.rend(); ++it)
        if (x >= it->rect.x && y >= it->rect.y && x <= it->rect.x + it->rect.width &&
            y <= it->rect.y + it->rect.height)
            return &*it;
    return nullptr;
}

}  // namespace kv::ui
