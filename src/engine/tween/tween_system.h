#pragma once
// Runs the tweens of platform/tween.h once per frame, in creation order, so
// a tween that starts when another ends (a delay equal to its length) sees
// the other's end value in the same frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/system.h"
#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace kv::tween {

enum class Kind { Value, MoveBy, MoveTo, MoveToLocal, ScaleTo };

struct TweenRec {
    uint64_t id = 0;
    Kind kind = Kind::Value;
    ObjectRef target;
    Ease ease = Ease::Linear;
    float time = 1;
    float delay = 0;
    bool ignoreTimeScale = false;
    // Values: floats use x only; dims says how many components a value tween carries.
    Vec3 from, to;
    int dims = 1;
    bool started = false;
    bool done = false;
    double elapsed = 0;
    std::string onUpdate;
    ObjectRef onUpdateTarget;
    std::string onComplete;
    ObjectRef onCompleteTarget;
    MessageArg onCompleteParams;
    std::function<void()> complete;
    std::function<void(float)> update;
    bool reportedNoReceiver = false;
};

class TweenSystem : public EngineSystem {
public:
    /// Adds a tween and returns its id.
    uint64_t Add(TweenRec rec);
    TweenRec* Find(uint64_t id);
    void KillTarget(GameObject* target);
    int CountTarget(GameObject* target) const;

    void FrameUpdate(double dt, double unscaledDt) override;
    void OnObjectDeleted(GameObject& obj) override;

private:
    void Advance(size_t index, double dt);
    std::vector<TweenRec> tweens_;
    uint64_t nextId_ = 1;
};

}  // namespace kv::tween
