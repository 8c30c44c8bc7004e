#include "engine/app/display_settings.h"

#include "engine/app/frame_pacing.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace kv {

DisplaySettings::DisplaySettings(render::Video& video)
    : video_(video),
      fullscreen_(Prefs::GetInt(Settings::kFullscreen, 0)),
      vsync_(Prefs::GetInt(Settings::kVsync, 1)),
      vsynced_(video.vsynced()) {}

void DisplaySettings::Follow() {
    const int fullscreen = Prefs::GetInt(Settings::kFullscreen, 0);
    if (fullscreen != fullscreen_) {
        fullscreen_ = fullscreen;
        if ((fullscreen != 0) != video_.fullscreen()) video_.SetFullscreen(fullscreen != 0);
    }
    const int vsync = Prefs::GetInt(Settings::kVsync, 1);
    if (vsync != vsync_) {
        vsync_ = vsync;
        video_.SetVsync(vsync != 0);
        vsynced_ = video_.vsynced();
    }
}

double DisplaySettings::FrameBudget(int gameTargetFps) const {
    const int cap = Settings::frameCap();
    // The player's cap wins over the game's own target; "none" leaves vsync
    // (or the unsynced ceiling) to pace the loop.
    return FrameBudgetSeconds(cap >= 0 ? cap : gameTargetFps, vsynced_);
}

}  // namespace kv
