#pragma once
// Value animation over time ("tweens"): a number handed to a handler each
// frame, an object moved by an offset or to a position, an object scaled.
// Two styles: key/value tables,
//   Tween::ValueTo(gameObject(), {{"from", fr}, {"to", target1}, {"time", 1.0f},
//                                 {"easetype", "easeOutQuad"}, {"onUpdate", "SlideLevel"}});
// and fluent calls,
//   Tween::ScaleTo(content, 0.0f, 0.25f).OnComplete([self = Ref<PopupAnimation>(this)] { ... });
//
// Tweens advance in the frame phase after Update, on scaled time unless
// "ignoretimescale" / SetUpdate(true) asks for real time. A tween stands
// still while its target object is inactive and ends silently when the
// target is deleted. On its last frame a tween writes exactly its end value
// (then calls "onUpdate" with it) before its completion runs.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace kv {

/// The standard easing curves. Each maps progress 0..1 to 0..1 (Back and
/// Elastic overshoot in between); 0 and 1 map exactly to 0 and 1.
enum class Ease : int {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    Spring,
};

namespace Easing {
/// The curve's value at progress t (clamped to 0..1).
float Evaluate(Ease e, float t);
/// "linear", "spring", "easeOutQuad", ... Case, '-', '_' and spaces are
/// ignored and "quadratic" reads as "quad" ("ease-out-quadratic" works).
bool FromName(std::string_view name, Ease& out);
std::string Name(Ease e);
}  // namespace Easing

/// A value in a tween table.
using TweenValue = std::variant<float, int, bool, std::string, Vec2, Vec3, GameObject*>;
using TweenArgs = std::vector<std::pair<std::string, TweenValue>>;

/// Refers to a running tween; harmless once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}
    TweenHandle& SetEase(Ease e);
    TweenHandle& SetDelay(float seconds);
    /// true: advance on real time (runs while the game is paused).
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    /// Runs once after the end value was written. Capture Refs, not raw
    /// pointers: the callback may outlive the component that set it.
    TweenHandle& OnComplete(std::function<void()> f);
    /// Each frame's value (the progress-eased number for ValueTo, the
    /// eased progress 0..1 for moves and scales).
    TweenHandle& OnUpdate(std::function<void(float)> f);
    /// Ends the tween where it is, without completion.
    void Kill();
    bool IsActive() const;
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

namespace Tween {
/// Animates a number (or a Vec2/Vec3) from "from" to "to".
/// Keys (case-insensitive): "from", "to", "time" (s, default 1), "delay" (s),
/// "easetype" (name or Ease as int, default linear), "onUpdate" (handler on
/// the target, or on "onUpdateTarget", receiving the value), "oncomplete"
/// (handler, on "oncompletetarget" if given, with "oncompleteparams"),
/// "ignoretimescale" (bool). Unknown keys and wrong value types are
/// reported through LogError and ignored.
TweenHandle ValueTo(GameObject* target, const TweenArgs& args);
/// Moves the target by "amount" (Vec3) or "x"/"y"/"z" in world space,
/// measured from where it is when the delay ends. Same timing keys.
TweenHandle MoveBy(GameObject* target, const TweenArgs& args);
/// Moves the target to "position" (Vec3) or "x"/"y"/"z" (missing axes stay);
/// "islocal" moves the local position. Same timing keys.
TweenHandle MoveTo(GameObject* target, const TweenArgs& args);

TweenHandle MoveBy(GameObject* target, Vec3 offset, float time, Ease ease = Ease::Linear,
                   float delay = 0);
TweenHandle MoveTo(GameObject* target, Vec3 position, float time, Ease ease = Ease::Linear,
                   float delay = 0);
/// Scales the target's local scale to `scale` (default curve EaseOutQuad).
TweenHandle ScaleTo(GameObject* target, Vec3 scale, float time);
TweenHandle ScaleTo(GameObject* target, float uniformScale, float time);

/// Ends every tween on the target without completion.
void Stop(GameObject* target);
/// Tweens on the target that have not ended.
int Count(GameObject* target);
}  // namespace Tween

}  // namespace kv
