#include "engine/runtime/game_actions.h"

#include "engine/core/input_state.h"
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
        auto* target = static_cast<Component*>(handles::Resolve(*static_cast<HandleId*>(f.ptr(c))));
        return target ? target->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace

// Recordings keep the physical inputs (the input mapper writes them), so
// nothing an action causes is written twice.
void GameActions::KeyDown(std::string_view key) {
    InputState::Press(key);
}
void GameActions::KeyUp(std::string_view key) {
    InputState::Release(key);
}
void GameActions::ActionDown(std::string_view name) {
    InputState::PressAction(name);
}
void GameActions::ActionUp(std::string_view name) {
    InputState::ReleaseAction(name);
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
    b->Press();
    pressed_[std::string(name)] = b->handle();
}

void GameActions::ButtonUp(std::string_view name) {
    auto it = pressed_.find(name);
    if (it == pressed_.end()) return;
    // The button may have gone with its scene; a checked handle says so.
    if (auto* b = static_cast<Button*>(handles::Resolve(it->second))) b->Release();
    pressed_.erase(it);
}

void GameActions::TogglePause() {
    // The game decides what pausing means (which board, which exceptions).
    Application::RequestPause(Application::PauseRequest::Toggle);
}

}  // namespace kv
