#pragma once
// Animation controllers: a state machine of clips driven by named parameters.
// Controllers and clips are data (data/anim/<controller>.json, see
// docs/PRESENTATION.md). Clips swap sprite frames, move, scale, tint and show
// children of the animator's object, and raise named animation events: an
// event calls the handler of that name on every component of the animator's
// object (a missing receiver is ignored). The animator runs identically with
// and without a window, so game logic may rely on its events.
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene.h"

namespace kv {

class ClassBuilder;
namespace anim {
class AnimationSystem;
struct Controller;
struct AnimatorState;
struct ParamValue;
}  // namespace anim

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Name of the controller asset: data/anim/<controller>.json.
    std::string controller;
    /// Playback rate of every state; 0 holds the current frame.
    float speed = 1.0f;
    /// Runs on real time, so it keeps playing while the game is paused.
    bool unscaledTime = false;

    /// Parameters. Setting or reading one the controller does not declare (or
    /// of another kind) is reported once per controller and parameter through
    /// LogError and otherwise ignored; getters then return false / 0.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    /// A trigger stays set until a transition that tests it fires, which
    /// consumes it, or until ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Jumps to a state now. Without a time, a state already playing goes
    /// on where it is; with normalizedTime (0 = start) the state starts
    /// there even if it is playing. An unknown state is reported once.
    void Play(std::string_view state, float normalizedTime = -1);
    /// Name of the state playing, empty when there is no usable controller.
    std::string currentState() const;
    bool IsInState(std::string_view state) const;
    /// Seconds into the current state (already multiplied by the speeds).
    float stateTime() const;
    /// stateTime over the clip's length; keeps growing past 1 (looping or not).
    float normalizedTime() const;
    /// Loads another controller and starts it at its default state.
    void SetController(std::string_view name);

    /// Loads the controller and shows the default state's first pose.
    void Awake() override;

    static void Reflect(ClassBuilder& b);

    /// The runtime state; engine side only (the animation system advances it).
    anim::AnimatorState& state() { return *state_; }

private:
    void Bind();
    void EnsureBound() const;
    anim::ParamValue* Param(std::string_view name, int kind, const char* op) const;
    void SetTriggerHandler(std::string triggerName) { SetTrigger(triggerName); }
    void PlayHandler(std::string stateName) { Play(stateName); }
    /// A field written by data or a runner's `set`: asleep, it wakes to look.
    void FieldsWritten();
    std::unique_ptr<anim::AnimatorState> state_;
    // Copy of the playing state's name, reflected as "currentState" so
    // traces can watch it; writing it through data changes nothing.
    std::string stateMirror_;
    friend class anim::AnimationSystem;
};

}  // namespace kv
