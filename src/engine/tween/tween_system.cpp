/*
 * Keeps all tweens in one list and moves each forward once per frame. Add appends a record and
 * hands out an id, which Find turns back into a record. FrameUpdate calls Advance for each live
 * entry; Advance waits out the delay, captures the start value, writes the eased value to the
 * transform and then runs the callbacks. Ending a tween only sets its `done` flag, and the entry
 * is erased after the loop, so indices stay valid while callbacks add or kill tweens.
 */
#include "engine/tween/tween_system.h"

#include <cmath>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace kv::tween {
namespace {

// Does not clamp f, so an eased value above 1 overshoots: from 2 to 10 at 1.5 gives 14.
Vec3 Mix(Vec3 a, Vec3 b, float f) {
    return a + (b - a) * f;
}

// Narrows the value to the kind the tween was given, so a handler for a number tween gets a float
// and not a Vec3.
MessageArg AsArg(const TweenRec& t, Vec3 v) {
    if (t.dims == 1) return v.x;
    if (t.dims == 2) return Vec2{v.x, v.y};
    return v;
}

}  // namespace

uint64_t TweenSystem::Add(TweenRec rec) {
    rec.id = nextId_++;
    tweens_.push_back(std::move(rec));
    return tweens_.back().id;
}

// Skips done records, which may still sit in the list until the frame's end. The pointer is good
// only until the list next changes.
TweenRec* TweenSystem::Find(uint64_t id) {
    for (auto& t : tweens_)
        if (t.id == id && !t.done) return &t;
    return nullptr;
}

void TweenSystem::KillTarget(GameObject* target) {
    for (auto& t : tweens_)
        if (t.target.get() == target) t.done = true;
}

int TweenSystem::CountTarget(GameObject* target) const {
    int n = 0;
    for (auto& t : tweens_) n += !t.done && t.target.get() == target;
    return n;
}

void TweenSystem::OnObjectDeleted(GameObject& obj) {
    for (auto& t : tweens_)
        if (t.target.get() == &obj) t.done = true;
}

void TweenSystem::FrameUpdate(double dt, double unscaledDt) {
    // Tweens added by callbacks this frame start next frame.
    const size_t n = tweens_.size();
    // Loops by index because a callback may reallocate the list, which would break iterators and
    // references.
    for (size_t i = 0; i < n; ++i) {
        if (tweens_[i].done) continue;
        Advance(i, tweens_[i].ignoreTimeScale ? unscaledDt : dt);
    }
    std::erase_if(tweens_, [](const TweenRec& t) { return t.done; });
}

void TweenSystem::Advance(size_t index, double dt) {
    // Callbacks may add tweens (reallocating the list): re-fetch after each.
    auto rec = [&]() -> TweenRec& { return tweens_[index]; };
    GameObject* obj = rec().target.get();
    if (!obj) {
        rec().done = true;
        return;
    }
    // An inactive object pauses its tween, delay included, since elapsed is not advanced.
    if (!obj->activeInHierarchy()) return;
    rec().elapsed += dt;
    // Durations arrive as floats, elapsed time as a sum of doubles: compare
    // with a tolerance so a 0.4 s tween ends on the frame at 0.4 s.
    constexpr double kEps = 1e-6;
    // 0.4f is slightly more than 0.4, so without the tolerance a sum of frame times reaching 0.4
    // would need one more frame.
    if (rec().elapsed + kEps < rec().delay) return;
    Transform& xf = obj->transform();
    if (!rec().started) {
        rec().started = true;
        // Relative moves measure from where the object is when they begin.
        if (rec().kind == Kind::MoveBy) {
            Vec3 offset = rec().to;
            rec().from = xf.position();
            rec().to = rec().from + offset;
        } else if (rec().kind == Kind::MoveTo) {
            rec().from = xf.position();
        } else if (rec().kind == Kind::MoveToLocal) {
            rec().from = xf.localPosition();
        } else if (rec().kind == Kind::ScaleTo) {
            rec().from = xf.localScale();
        }
    }
    // With delay 0.2, time 0.4 and elapsed 0.3, run is 0.1 and p is 0.25.
    const double run = rec().elapsed - rec().delay;
    // The test for time <= 0 comes first and also keeps the division below from dividing by zero.
    const bool finished = rec().time <= 0 || run + kEps >= rec().time;
    const float p = finished ? 1.0f : static_cast<float>(run / rec().time);
    const float e = finished ? 1.0f : Easing::Evaluate(rec().ease, p);
    // The end value is written as given, not as from + (to - from) * 1.
    const Vec3 v = finished ? rec().to : Mix(rec().from, rec().to, e);
    switch (rec().kind) {
        case Kind::Value:
            break;
        case Kind::MoveBy:
        case Kind::MoveTo:
            xf.SetPosition(v);
            break;
        case Kind::MoveToLocal:
            xf.SetLocalPosition(v);
            break;
        case Kind::ScaleTo:
            xf.SetLocalScale(v);
            break;
    }
    if (rec().update) {
        // Called through a copy, because the callback may replace its own function or move the
        // record by adding tweens.
        auto f = rec().update;
        f(rec().kind == Kind::Value ? v.x : e);
        if (rec().done) return;  // killed by its own callback
    }
    if (!rec().onUpdate.empty()) {
        GameObject* to = rec().onUpdateTarget.get() ? rec().onUpdateTarget.get() : obj;
        const std::string method = rec().onUpdate;
        const bool any = to->SendMessage(method, AsArg(rec(), v), SendOptions::DontRequireReceiver);
        if (rec().done) return;
        // A missing handler is logged once per tween, not once per frame.
        if (!any && !rec().reportedNoReceiver) {
            rec().reportedNoReceiver = true;
            LogError("tween on '" + obj->name() + "': no handler '" + method + "' on '" +
                     to->name() + "'");
        }
    }
    if (!finished) return;
    // Set before the callbacks, so they see the tween as ended and a count of the target's tweens
    // leaves it out. What they need is taken into locals first, as they may reallocate the list.
    rec().done = true;
    auto complete = std::move(rec().complete);
    const std::string onComplete = rec().onComplete;
    GameObject* completeTarget = rec().onCompleteTarget.get() ? rec().onCompleteTarget.get() : obj;
    const MessageArg params = rec().onCompleteParams;
    if (!onComplete.empty())
        completeTarget->SendMessage(onComplete, params, SendOptions::RequireReceiver);
    if (complete) complete();
}

KV_SYSTEM(TweenSystem, 250);

}  // namespace kv::tween
