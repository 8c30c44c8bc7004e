#pragma once
// Checked references to scene objects and components. A reference resolves
// to null once its target has been deleted (at the end of the frame in which
// it was destroyed), so game code may keep references across frames and
// scenes without dangling.
#include <cstdint>

namespace kv {

class GameObject;
class Component;

struct HandleId {
    uint32_t index = 0;  // 0 is never allocated
    uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

namespace handles {
HandleId Allocate(void* target);
void Release(HandleId id);
void* Resolve(HandleId id);
}  // namespace handles

/// A checked reference to a scene object.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* obj);  // NOLINT: implicit on purpose
    GameObject* get() const { return static_cast<GameObject*>(handles::Resolve(id_)); }
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }
    HandleId id() const { return id_; }

private:
    HandleId id_;
};

/// A checked reference to a component of type T (or derived from it).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const T* c);  // NOLINT: implicit on purpose
    T* get() const { return static_cast<T*>(handles::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    HandleId id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    HandleId id_;
};

}  // namespace kv
