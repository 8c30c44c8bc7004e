#pragma once
// Advances every live Animator once per frame, after Update and routines:
// transitions first (so a trigger set in Update switches state this frame),
// then the clip's time, firing the animation events crossed, then the pose.
#include <cstdint>
#include <map>
#include <unordered_map>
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
    void OnWatchedChanges(const std::vector<Transform*>& changed) override;

    /// One animator's step of `dt` seconds (before its speeds). Public for
    /// the animator's own first pose and for tests.
    static void Step(Animator& a, double dt, bool onScreen = true);
    /// Enters a state at time 0 and applies its first pose.
    static void Enter(Animator& a, int state);
    /// Writes the current clip's pose at the current time; without
    /// `visuals` only what can matter to play (transforms, activity), not
    /// sprites and colours.
    static void ApplyPose(Animator& a, bool visuals = true);
    /// A sleeping animator is stepped again from the next frame on (it was
    /// played, or its fields were written).
    static void Wake(Animator& a);

    /// Animators stepped each frame, and those asleep off screen.
    size_t SteppedCount() const { return animators_.size(); }
    size_t SleepingCount() const;

private:
    struct Entry {
        uint64_t seq = 0;
        Ref<Animator> ref;
    };
    // Sleepers are kept by where they sleep, in columns of the world, so a
    // frame only looks at the columns the camera sees: however long the
    // level, the ones far away cost nothing. Their transforms are watched,
    // so one carried elsewhere is filed again where it went.
    struct Sleeper {
        uint64_t sleeps = 0;  // AnimatorState::sleeps when it fell asleep
        Ref<Animator> ref;
        ObjectRef obj;                  // lets go of the watch when the animator goes alone
        const Transform* at = nullptr;  // the watched transform; read only while obj lives
        Vec2 pos;
    };
    using Column = std::vector<Sleeper>;
    /// Puts an animator back on the stepped list in registration order.
    void Relist(Animator& a);
    void Sleep(Animator& a);
    /// Takes entry `i` out of its column and lets go of its watch.
    void Unfile(int key, Column& col, size_t i);
    /// Wakes the sleepers of a column that are in view, drops stale ones.
    template <class View>
    void LookAt(int key, Column& col, const View& view);
    /// Files the sleepers on `obj` again at their current place.
    void Refile(GameObject& obj);
    static bool Stale(const Sleeper& z);

    std::vector<Entry> animators_;  // in registration order
    std::map<int, Column> columns_;
    std::unordered_map<const Transform*, std::vector<int>> filedAt_;  // columns of its sleepers
    std::vector<ObjectRef> moved_;      // objects of moved sleepers, filed again next frame
    int sweep_ = 0;                     // the column looked over for stale entries next
    std::vector<Ref<Animator>> woken_;  // played while asleep: back on the list next frame
    uint64_t frame_ = 0;
    uint64_t nextSeq_ = 0;
    double clock_ = 0, unscaledClock_ = 0;
};

}  // namespace kv::anim
