#include "engine/app/focus_pause.h"

#include "engine/scene/world.h"

namespace kv {

void FocusPause::FocusLost() {
    // Keys and fingers lifted while away never arrive as events.
    if (releaseInput_) releaseInput_();
    if (paused_) return;
    paused_ = true;
    if (world_) world_->ApplicationPause(true);
}

void FocusPause::FocusGained() {
    if (!paused_) return;
    paused_ = false;
    if (world_) world_->ApplicationPause(false);
}

}  // namespace kv
