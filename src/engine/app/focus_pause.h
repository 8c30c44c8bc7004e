#pragma once
// Leaving the window pauses the application the way a phone pauses an app
// sent to the background: the game's registered pause handler is asked to
// pause (a level opens its pause board), the application pause handlers run
// once, everything held is let go, and coming back runs the resume handlers.
#include <functional>

namespace kv {

class World;

class FocusPause {
public:
    FocusPause(World*& world, std::function<void()> releaseInput)
        : world_(world), releaseInput_(std::move(releaseInput)) {}

    void FocusLost();
    void FocusGained();
    bool paused() const { return paused_; }

private:
    World*& world_;
    std::function<void()> releaseInput_;
    bool paused_ = false;
};

}  // namespace kv
