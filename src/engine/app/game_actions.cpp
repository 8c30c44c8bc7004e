#include "engine/app/game_actions.h"

#include "engine/core/input_state.h"
#include "engine/headless/timeline_recorder.h"
#include "engine/scene/world.h"
#include "engine/ui/focus.h"
#include "platform/reflect.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace kv {
namespace {

// The object a reference field of a component points at, or null.
GameObject* FieldTarget(Component& c, const FieldInfo& f) {
    if (f.kind == FieldKind::Object) return static_cast<ObjectRef*>(f.ptr(c))->get();
    if (f.kind == FieldKind::ComponentRef) {
        auto* target = static_cast<Component*>(handles::Resolve(*static_cast<HandleId*>(f.ptr(c))));
        return target ? target->gameObject() : nullptr;
    }
    return nullptr;
}

Component* FindByClassName(World& w, std::string_view className) {
    for (Component* c : w.LiveComponents())
        if (c->classInfo().name == className) return c;
    return nullptr;
}

}  // namespace

void GameActions::KeyDown(std::string_view key) {
    if (TimelineRecorder::active) TimelineRecorder::active->Key(key, true);
    InputState::Press(key);
}
void GameActions::KeyUp(std::string_view key) {
    if (TimelineRecorder::active) TimelineRecorder::active->Key(key, false);
    InputState::Release(key);
}

Button* GameActions::FindButton(std::string_view name) const {
    if (!world_) return nullptr;
    for (Component* c : world_->LiveComponents()) {
        const FieldInfo* f = c->classInfo().FindField(name);
        if (!f) continue;
        if (GameObject* obj = FieldTarget(*c, *f))
            if (auto* b = obj->GetComponent<Button>()) return b;
    }
    for (const auto& up : world_->objects())
        if (!up->destroyed() && up->name() == name && up->activeInHierarchy())
            if (auto* b = up->GetComponent<Button>()) return b;
    return nullptr;
}

void GameActions::ButtonDown(std::string_view name) {
    Button* b = FindButton(name);
    if (!b) return;
    if (TimelineRecorder::active)
        TimelineRecorder::active->Button(b->gameObject()->name(), "Press");
    b->Press();
    pressed_[std::string(name)] = b->handle();
}

void GameActions::ButtonUp(std::string_view name) {
    auto it = pressed_.find(name);
    if (it == pressed_.end()) return;
    // The button may have gone with its scene; a checked handle says so.
    if (auto* b = static_cast<Button*>(handles::Resolve(it->second))) {
        if (TimelineRecorder::active)
            TimelineRecorder::active->Button(b->gameObject()->name(), "Release");
        b->Release();
    }
    pressed_.erase(it);
}

void GameActions::TogglePause() {
    if (!world_) return;
    Component* controls = FindByClassName(*world_, "UIGamePlay");
    if (!controls) return;
    bool boardOpen = false;
    GameObject* board = nullptr;
    if (const FieldInfo* f = controls->classInfo().FindField("PauseCanvas"))
        if ((board = FieldTarget(*controls, *f))) boardOpen = board->activeInHierarchy();
    // Another board or guide on screen keeps the pause board behind it shut.
    if (ui::ModalScopeOpen(*world_, board)) return;
    if (boardOpen) {
        world_->CallHandler(*controls, "Resume", {});
    } else if (Time::timeScale() > 0.0f) {
        // Other boards (game over, rebirth) stop time too; those keep their own buttons.
        world_->CallHandler(*controls, "Pause", {});
    }
}

}  // namespace kv
