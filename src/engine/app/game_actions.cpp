/*
 * Carries out the actions that input asks for: keys go to InputState, named on-screen buttons are
 * looked up in the world and pressed, and pausing is passed on to Application. While a
 * TimelineRecorder is active, key and button actions are written to it before they take effect. A
 * ButtonUp works only after a ButtonDown with the same name, because pressed_ links the two.
 */
#include "engine/app/game_actions.h"

#include "engine/core/input_state.h"
#include "engine/headless/timeline_recorder.h"
#include "engine/scene/world.h"
#include "platform/app.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {
namespace {

// The object a reference field of a component points at, or null.
GameObject* FieldTarget(Component& c, const FieldInfo& f) {
    if (f.kind == FieldKind::Object) return static_cast<ObjectRef*>(f.ptr(c))->get();
    if (f.kind == FieldKind::ComponentRef) {
        // A component reference is stored as a handle, so it is resolved on each use and gives
        // null once its target is gone.
        auto* target = static_cast<Component*>(handles::Resolve(*static_cast<HandleId*>(f.ptr(c))));
        return target ? target->gameObject() : nullptr;
    }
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

// Looks for a component field of that name first and for an object of that name second, so a wired
// field wins over an object that shares its name. A match without a Button does not end the
// search. Only the second pass asks for an object that is active in the hierarchy.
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
    // Erased even when the button is gone, so a second ButtonUp does nothing.
    pressed_.erase(it);
}

void GameActions::TogglePause() {
    // The game decides what pausing means (which board, which exceptions).
    Application::RequestPause(Application::PauseRequest::Toggle);
}

}  // namespace kv
