#include "engine/app/focus_pause.h"

#include "engine/scene/world.h"
#include "platform/app.h"

namespace kv {

void FocusPause::FocusLost() {
    // Keys and fingers lifted while away never arrive as events.
    if (releaseInput_) releaseInput_();
    if (paused_) return;
    paused_ = true;
    // A level in play opens its pause board, so coming back is the player's move.
    Application::RequestPause(Application::PauseRequest::FocusLost);
    if (world_) world_->ApplicationPause(true);
}

void FocusPause::FocusGained() {
    if (!paused_) return;
    paused_ = false;
    if (world_) world_->ApplicationPause(false);
}

}  // namespace kv
