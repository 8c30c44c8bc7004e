#pragma once
// Advances every live Animator once per frame, after Update and routines:
// transitions first (so a trigger set in Update switches state this frame),
// then the clip's time, firing the animation events crossed, then the pose.
#include <cstdint>
#include <vector>

#include "engine/scene/system.h"
#include "platform/animation.h"
#include "platform/handle.h"

namespace kv::anim {

class AnimationSystem : public EngineSystem {
public:
    void Register(Animator& a);
    void FrameUpdate(double dt, double unscaledDt) override;
    void OnSceneUnloading() override {}

    /// One animator's step of `dt` seconds (before its speeds). Public for
    /// the animator's own first pose and for tests.
    static void Step(Animator& a, double dt, bool onScreen = true);
    /// Enters a state at time 0 and applies its first pose.
    static void Enter(Animator& a, int state);
    /// Writes the current clip's pose at the current time; without
    /// `visuals` only what can matter to play (transforms, activity), not
    /// sprites and colours.
    static void ApplyPose(Animator& a, bool visuals = true);

    /// Animators stepped each frame, and those asleep off screen.
    size_t SteppedCount() const { return animators_.size(); }
    size_t SleepingCount() const { return sleepers_.size(); }

private:
    struct Entry {
        uint64_t seq = 0;
        Ref<Animator> ref;
    };
    struct Sleeper {
        uint64_t sleeps = 0;
        Ref<Animator> ref;
    };
    /// Puts an animator back on the stepped list in registration order.
    void Relist(Animator& a);

    std::vector<Entry> animators_;  // in registration order
    std::vector<Sleeper> sleepers_;
    std::vector<Ref<Animator>> woken_;  // played while asleep: back on the list next frame
    uint64_t frame_ = 0;
    uint64_t nextSeq_ = 0;
    double clock_ = 0, unscaledClock_ = 0;
};

}  // namespace kv::anim
