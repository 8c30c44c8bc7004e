#pragma once
// Where the pointer-catching widgets are, computed from the layout alone:
// the same canvases, order and rectangles the interface renderer draws, for
// front-ends that draw nothing (the headless runner's pointer actions).
#include <vector>

#include "platform/handle.h"
#include "platform/ui.h"

namespace kv {
class World;
}

namespace kv::ui {

struct HitArea {
    /// Logical screen pixels, origin top-left, y down.
    Rect rect;
    /// The button or slider the widget belongs to (none: it only blocks).
    HandleId target;
};

/// Every raycast-target image of the live canvases, topmost last.
std::vector<HitArea> ScanHitAreas(const World& world);
/// The topmost area containing the point, or null.
const HitArea* TopHitArea(const std::vector<HitArea>& areas, float x, float y);

}  // namespace kv::ui
