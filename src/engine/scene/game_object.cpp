/*
 * Implements the object and component side of the scene model, mostly by passing calls to the
 * World that owns the timers, routines, messages and activation. Objects and components keep only
 * their own flags and back pointers: a component reaches the world through its owner, so it must
 * be attached to an object before these calls are made. Handles are released in the destructors.
 */
#include "engine/scene/world.h"
#include "platform/log.h"

namespace kv {

// The embedded transform needs its owner before any hierarchy walk, because activeInHierarchy and
// path lookups go from transforms back to objects.
GameObject::GameObject(World* w) : world_(w) {
    transform_.owner_ = this;
    handle_ = handles::Allocate(this);
}

GameObject::~GameObject() {
    handles::Release(handle_);
}

void GameObject::SetTag(std::string t) {
    if (t == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(t);
    // Called after the new tag is in place, with the old one passed along, so the world can see
    // both. A destroyed object changes its tag without notice.
    if (world_ && !destroyed_) world_->Retagged(*this, old);
}

void GameObject::SetLayer(int layer) {
    // Layers are limited to 32 values; a number outside is logged and the old layer stays.
    if (layer < 0 || layer > 31) {
        LogError("layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    if (transform_.watched()) transform_.NoteWatchedChange();
}

// Walks up the parents and stops at the first flag that is off, so an object with its own flag on
// is still inactive under an inactive parent.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o;
         o = o->transform_.parent_ ? o->transform_.parent_->owner_ : nullptr)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    world_->SetActive(*this, active);
}

Component* GameObject::AddComponentByName(std::string_view className) {
    const ClassInfo* info = FindClass(className);
    return info ? world_->AddComponent(*this, *info) : nullptr;
}

Component* GameObject::AddComponentByType(const std::type_info& type) {
    const ClassInfo* info = FindClass(type);
    // An unregistered class is logged and gives null, whereas AddComponentByName returns null
    // silently.
    if (!info) {
        LogError(std::string("component class not registered: ") + type.name());
        return nullptr;
    }
    return world_->AddComponent(*this, *info);
}

Component* GameObject::GetComponentByName(std::string_view className) const {
    // Compares the exact class name, so a base class name does not find a derived component.
    // Components already marked destroyed are skipped.
    for (auto& c : components_)
        if (!c->destroyed_ && c->info_->name == className) return c.get();
    return nullptr;
}

bool GameObject::SendMessage(std::string_view method, MessageArg arg, SendOptions opt) {
    return world_->Send(*this, method, arg, opt);
}

Component::~Component() {
    handles::Release(handle_);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool e) {
    owner_->world().SetComponentEnabled(*this, e);
}

bool Component::isActiveAndEnabled() const {
    // Reads the owner's live flag and not activeSelf: an object still under construction can have
    // its flag on without being live.
    return enabled_ && !destroyed_ && owner_->live_;
}

void Component::Invoke(std::string_view method, float delay) {
    // A single call is the repeating form with rate 0 and repeat off.
    owner_->world().Invoke(*this, method, delay, 0, false);
}
void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    owner_->world().Invoke(*this, method, delay, rate, true);
}
void Component::CancelInvoke() {
    // The last argument selects all pending calls, so the empty method name is not used as a
    // filter. StopAllRoutines uses the same convention.
    owner_->world().CancelInvoke(*this, {}, true);
}
void Component::CancelInvoke(std::string_view method) {
    owner_->world().CancelInvoke(*this, method, false);
}
bool Component::IsInvoking(std::string_view method) const {
    return owner_->world().IsInvoking(*this, method);
}
void Component::StartRoutine(std::string_view name, Routine r) {
    owner_->world().StartRoutine(*this, name, std::move(r));
}
void Component::StopRoutine(std::string_view name) {
    owner_->world().StopRoutine(*this, name, false);
}
void Component::StopAllRoutines() {
    owner_->world().StopRoutine(*this, {}, true);
}

bool Component::CompareTag(std::string_view tag) const {
    return owner_->CompareTag(tag);
}

bool Component::SendMessage(std::string_view method, MessageArg arg, SendOptions opt) const {
    return owner_->SendMessage(method, std::move(arg), opt);
}

// Returning normally lets the coroutine go on to its final suspend point, so an exception ends
// this one routine and does not reach the code that resumed it.
void Routine::promise_type::unhandled_exception() noexcept {
    LogError("a routine ended with an exception");
}

}  // namespace kv
