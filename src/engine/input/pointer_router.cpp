/*
 * Remembers which target each pointer went down on and turns that into presses, drags and releases
 * on the surface. One map holds each pointer's target and last position, the other counts the
 * pointers on each target, and Down and Lift keep the two in step.
 */
#include "engine/input/pointer_router.h"

#include <vector>

namespace kv::input {

void PointerRouter::Down(PointerId id, float x, float y) {
    if (auto it = pointers_.find(id); it != pointers_.end()) {
        // A lost "up" must not leave a button stuck.
        Lift(id, it->second.x, it->second.y, true);
    }
    const PointerSurface::Target t = surface_.HitTest(x, y);
    if (t == 0) return;
    pointers_[id] = {t, x, y};
    // Only the step from 0 to 1 presses. Two fingers on one button give one Press; the first lift
    // (2 to 1) releases nothing, the second does.
    if (holds_[t]++ == 0) surface_.Press(t, x, y);
}

void PointerRouter::Move(PointerId id, float x, float y) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    it->second.x = x;
    it->second.y = y;
    surface_.Drag(it->second.target, x, y);
}

void PointerRouter::Up(PointerId id, float x, float y) {
    Lift(id, x, y, false);
}

void PointerRouter::Lift(PointerId id, float x, float y, bool cancelled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const PointerSurface::Target t = it->second.target;
    // Erased before Release is called, so a surface that calls back into the router finds this
    // pointer already gone.
    pointers_.erase(it);
    auto h = holds_.find(t);
    if (h != holds_.end() && --h->second <= 0) {
        holds_.erase(h);
        surface_.Release(t, x, y, cancelled);
    }
}

void PointerRouter::CancelAll() {
    // A copy, because Lift erases from the map being walked.
    std::vector<std::pair<PointerId, Held>> all(pointers_.begin(), pointers_.end());
    for (auto& [id, held] : all) Lift(id, held.x, held.y, true);
}

void PointerRouter::Forget() {
    pointers_.clear();
    holds_.clear();
}

}  // namespace kv::input
