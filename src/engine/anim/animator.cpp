// The Animator component: parameters, state jumps and binding to its
// controller. The per-frame work is in animation_system.cpp.
#include "engine/anim/anim_library.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator_state.h"
#include "engine/scene/world.h"
#include "platform/animation.h"
#include "platform/reflect.h"

namespace kv {

using anim::ParamKind;

namespace {
const char* KindName(ParamKind k) {
    switch (k) {
        case ParamKind::Bool:
            return "bool";
        case ParamKind::Float:
            return "float";
        case ParamKind::Int:
            return "int";
        case ParamKind::Trigger:
            return "trigger";
    }
    // Keeps a value outside the four cases from running off the end of a non-void function, which
    // would be undefined behaviour.
    return "?";
}
}  // namespace

Animator::Animator() : state_(std::make_unique<anim::AnimatorState>()) {}
// Defaulted here rather than in the header because deleting through a unique_ptr needs
// AnimatorState to be a complete type.
Animator::~Animator() = default;

void Animator::Reflect(ClassBuilder& b) {
    b.notifyWrites(&Animator::FieldsWritten)
        .field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime)
        .field("currentState", &Animator::stateMirror_)
        .handler("SetTrigger", &Animator::SetTriggerHandler)
        .handler("PlayState", &Animator::PlayHandler);
}

// A sleeping animator is off the stepped list, so without the wake a written speed or controller
// would wait until it came into view.
void Animator::FieldsWritten() {
    // A new controller is loaded when it is next stepped.
    if (state_->asleep) anim::AnimationSystem::Wake(*this);
}

void Animator::Bind() {
    auto& s = *state_;
    // Raised before the load and the first pose, so whatever reaches EnsureBound from below does
    // not bind a second time. It stays raised when no controller results, so later calls do not
    // retry the load.
    s.bound = true;
    s.boundName = controller;
    s.ctrl = controller.empty() ? nullptr : anim::LoadController(controller);
    s.params.clear();
    s.state = -1;
    s.targets.clear();
    if (!s.ctrl) return;
    // One value per declared parameter, in the same order: Param() uses the index found in
    // ctrl->params directly on s.params.
    for (auto& p : s.ctrl->params) {
        anim::ParamValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        s.params.push_back(v);
    }
    anim::AnimationSystem::Enter(*this, s.ctrl->defaultState);
}

void Animator::Awake() {
    // An earlier call may have bound it already; binding again would throw away parameters set and
    // states played since.
    if (!state_->bound) Bind();
    if (auto* sys = gameObject()->world().GetSystem<anim::AnimationSystem>()) sys->Register(*this);
}

// Rebinds even for the name already bound, so parameters return to their defaults and the default
// state starts over.
void Animator::SetController(std::string_view name) {
    controller = std::string(name);
    Bind();
}

void Animator::EnsureBound() const {
    // Another component's Awake may talk to the animator before its own Awake.
    if (!state_->bound) const_cast<Animator*>(this)->Bind();
}

// The common gate of the setters and getters: finds the value by name and checks its kind, without
// converting. SetInteger on a float parameter, for example, is reported and yields null, so
// callers must test the result.
anim::ParamValue* Animator::Param(std::string_view name, int kind, const char* op) const {
    EnsureBound();
    auto& s = *state_;
    // Built only for a report: parameters are set every frame.
    auto who = [&] { return "animator on '" + gameObject()->name() + "': "; };
    if (!s.ctrl) {
        // The key holds controller and parameter but neither object nor operation, so animators
        // sharing a controller share the key.
        anim::ReportOnce("param|" + controller + "|" + std::string(name),
                         who() + op + "(\"" + std::string(name) +
                             "\") without a usable controller" +
                             (controller.empty() ? "" : " ('" + controller + "')"));
        return nullptr;
    }
    int i = s.ctrl->FindParam(name);
    if (i < 0) {
        anim::ReportOnce(
            "param|" + controller + "|" + std::string(name),
            who() + "controller '" + controller + "' has no parameter '" + std::string(name) + "'");
        return nullptr;
    }
    const auto k = s.ctrl->params[i].kind;
    if (static_cast<int>(k) != kind) {
        anim::ReportOnce("param|" + controller + "|" + std::string(name),
                         who() + op + ": parameter '" + std::string(name) + "' of controller '" +
                             controller + "' is a " + KindName(k));
        return nullptr;
    }
    return &s.params[i];
}

void Animator::SetBool(std::string_view n, bool v) {
    if (auto* p = Param(n, static_cast<int>(ParamKind::Bool), "SetBool")) {
        p->b = v;
        // Moves even when the value is unchanged. A write that skipped it would leave a state
        // marked quiet, and its transitions unexamined.
        ++state_->paramStamp;
    }
}
void Animator::SetFloat(std::string_view n, float v) {
    if (auto* p = Param(n, static_cast<int>(ParamKind::Float), "SetFloat")) {
        p->f = v;
        ++state_->paramStamp;
    }
}
void Animator::SetInteger(std::string_view n, int v) {
    if (auto* p = Param(n, static_cast<int>(ParamKind::Int), "SetInteger")) {
        p->i = v;
        ++state_->paramStamp;
    }
}
void Animator::SetTrigger(std::string_view n) {
    if (auto* p = Param(n, static_cast<int>(ParamKind::Trigger), "SetTrigger")) {
        // A trigger is a flag and not a count: two calls in a row leave it just as set as one.
        p->b = true;
        ++state_->paramStamp;
    }
}
void Animator::ResetTrigger(std::string_view n) {
    if (auto* p = Param(n, static_cast<int>(ParamKind::Trigger), "ResetTrigger")) {
        p->b = false;
        ++state_->paramStamp;
    }
}
bool Animator::GetBool(std::string_view n) const {
    auto* p = Param(n, static_cast<int>(ParamKind::Bool), "GetBool");
    // False also stands for a failed lookup. A trigger fails the kind check, so its pending state
    // cannot be read this way.
    return p && p->b;
}
float Animator::GetFloat(std::string_view n) const {
    auto* p = Param(n, static_cast<int>(ParamKind::Float), "GetFloat");
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
    auto* p = Param(n, static_cast<int>(ParamKind::Int), "GetInteger");
    return p ? p->i : 0;
}
// Accepts a parameter of any kind and reports nothing, so it can probe for optional ones.
bool Animator::HasParameter(std::string_view n) const {
    EnsureBound();
    return state_->ctrl && state_->ctrl->FindParam(n) >= 0;
}

// A time of 0 or more restarts the state at that fraction of its clip, even if it is already
// playing. A negative time or NaN means no time was given: the current state goes on, another
// starts at 0.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    EnsureBound();
    auto& s = *state_;
    if (!s.ctrl) {
        anim::ReportOnce("play|" + controller + "|" + std::string(stateName),
                         "animator on '" + gameObject()->name() + "': Play(\"" +
                             std::string(stateName) + "\") without a usable controller");
        return;
    }
    int i = s.ctrl->FindState(stateName);
    if (i < 0) {
        anim::ReportOnce("play|" + controller + "|" + std::string(stateName),
                         "animator on '" + gameObject()->name() + "': controller '" + controller +
                             "' has no state '" + std::string(stateName) + "'");
        return;
    }
    if (!(normalizedTime >= 0) && s.state == i) return;  // already playing: go on
    anim::AnimationSystem::Enter(*this, i);
    // Enter has posed the state at time 0, so a later start needs a second pose. With 0.25 and a
    // clip of 0.8 s, time becomes 0.2 s.
    if (normalizedTime > 0) {
        s.time = static_cast<double>(normalizedTime) * s.ctrl->states[i].clip->length;
        anim::AnimationSystem::ApplyPose(*this);
    }
}

std::string Animator::currentState() const {
    EnsureBound();
    auto& s = *state_;
    return s.ctrl && s.state >= 0 ? s.ctrl->states[s.state].name : std::string();
}
bool Animator::IsInState(std::string_view n) const {
    EnsureBound();
    auto& s = *state_;
    return s.ctrl && s.state >= 0 && s.ctrl->states[s.state].name == n;
}
float Animator::stateTime() const {
    return static_cast<float>(state_->time);
}
// Not wrapped for loops: 2 s into a clip of 0.8 s gives 2.5, so the whole part counts completed
// passes.
float Animator::normalizedTime() const {
    auto& s = *state_;
    if (!s.ctrl || s.state < 0) return 0;
    return static_cast<float>(s.time / s.ctrl->states[s.state].clip->length);
}

KV_COMPONENT(Animator);

}  // namespace kv
