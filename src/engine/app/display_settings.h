#pragma once
// The window follows the player's display settings (platform/settings.h) as
// soon as they change in the save store: fullscreen, vsync and the frame
// cap. Only changes count, so a --fullscreen or --windowed run keeps its
// window until the player picks otherwise.
#include "engine/render/video.h"

namespace kv {

class DisplaySettings {
public:
    /// Notes the saved values as they are now, without applying them.
    explicit DisplaySettings(render::Video& video);
    /// Applies whatever changed since the last call (cheap; every frame).
    void Follow();
    /// Seconds a frame should last, given the game's own target frame rate.
    double FrameBudget(int gameTargetFps) const;

private:
    render::Video& video_;
    int fullscreen_, vsync_;
    bool vsynced_;
};

}  // namespace kv
