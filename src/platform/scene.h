#pragma once
// Scene objects, their transforms and components: the core of every engine
// kind. Game code derives from Component, declares its fields and handlers
// once (see reflect.h) and reaches other objects by tag, name or reference.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace kv {

class ClassInfo;
class GameObject;
class Transform;
class World;
struct Collision2D;  // platform/physics.h
class Collider2D;    // platform/physics.h
struct TemplateRef;  // platform/reflect.h

/// Argument carried by a named message or a delayed call.
using MessageArg = std::variant<std::monostate, float, int, std::string, Vec2, Vec3, GameObject*>;

enum class SendOptions { RequireReceiver, DontRequireReceiver };

/// Position, rotation and scale of an object relative to its parent.
/// Rotation is kept as Euler angles in degrees; only z turns a 2D object.
class Transform {
public:
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 lossyScale() const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const;
    /// Re-parents; keeps the world position when worldPositionStays.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    /// Finds a descendant by a slash-separated path of names ("Body/Arm").
    Transform* Find(std::string_view path) const;
    GameObject* gameObject() const { return owner_; }
    /// Changes on every change of this transform or an ancestor's (also on a
    /// re-parent), never returning to an earlier value; the physics layer
    /// compares it to keep bodies in step with moved objects.
    uint64_t version() const;
    /// Engine side: where the object is drawn this frame. Objects moved by
    /// the fixed physics step are shown between their poses before and after
    /// the last step, by the share of a step the frame's clock is past it,
    /// so motion is as smooth at 60 or 144 Hz as the simulation allows.
    Vec3 drawnPosition() const;
    /// Engine side: the physics watches the transforms of its colliders. A
    /// change of a watched transform or of an ancestor of one (or a layer
    /// change of its object) is listed once for World::TakeWatchedChanges.
    void AddWatch();
    void RemoveWatch();
    bool watched() const { return watch_ != 0; }
    bool watchedBelow() const { return watchedBelow_ != 0; }

private:
    friend class GameObject;
    friend class World;
    void Touch();
    void NoteWatchedChange();
    static void AddWatchedBelow(Transform* from, int64_t n);
    /// Before the local position changes: notes the pose a fixed step starts from.
    void NoteMove();
    Vec3 DrawnLocal(const World& w) const;
    GameObject* owner_ = nullptr;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 1;
    Vec3 stepStart_{};       // local position when the last fixed step first moved it
    uint64_t stepMark_ = 0;  // the fixed step that set stepStart_
    bool interpolate_ = false;
    uint32_t watch_ = 0;         // watches on this transform
    uint32_t watchedBelow_ = 0;  // watches on it and its descendants
    bool changeNoted_ = false;   // listed for the watcher since it last looked
};

/// Base of every behaviour. Override the lifecycle methods you need.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    /// Enabling runs OnEnable, disabling OnDisable, when the object is live.
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const;
    const ClassInfo& classInfo() const { return *info_; }
    HandleId handle() const { return handle_; }

    // Lifecycle. Awake runs once when the object first becomes live; Start
    // runs once before the component's first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Calls the handler `method` of this component after `delay` seconds of
    /// scaled time; repeating calls fire every `rate` seconds after that.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    /// Starts a routine; a named one can be stopped by name.
    void StartRoutine(Routine r) { StartRoutine({}, std::move(r)); }
    void StartRoutine(std::string_view name, Routine r);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    bool CompareTag(std::string_view tag) const;
    bool SendMessage(std::string_view method, MessageArg arg = {},
                     SendOptions opt = SendOptions::RequireReceiver) const;

protected:
    Component() = default;

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    const ClassInfo* info_ = nullptr;
    HandleId handle_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool destroyed_ = false;
    bool startParked_ = false;  // waits off the start queue until it is enabled
};

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t);
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    /// 0..31; the physics layer picks up the change at the next step.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// True when this object and all its parents are active.
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    HandleId handle() const { return handle_; }
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Adds a component of a registered class (see KV_COMPONENT).
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponentByType(typeid(T)));
    }
    Component* AddComponentByType(const std::type_info& type);
    /// Adds a registered component class by its name; null if unknown.
    Component* AddComponentByName(std::string_view className);
    Component* GetComponentByName(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Runs the handler `method` on every component of this object that has
    /// one. Returns whether any did. RequireReceiver logs an error otherwise.
    /// Inactive objects receive nothing.
    bool SendMessage(std::string_view method, MessageArg arg = {},
                     SendOptions opt = SendOptions::RequireReceiver);

    World& world() const { return *world_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(World* w);
    World* world_;
    HandleId handle_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool live_ = false;  // activeInHierarchy as last applied
    bool destroyed_ = false;
    bool persistent_ = false;
    uint64_t serial_ = 0;  // creation order in its world
    std::string templateName_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* c = GetComponent<T>()) return c;
    for (int i = 0; i < transform_.childCount(); ++i)
        if (auto* c =
                transform_.GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive))
            return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* c : GetComponents<T>()) out.push_back(c);
    for (int i = 0; i < transform_.childCount(); ++i)
        for (auto* c :
             transform_.GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(c);
    return out;
}

template <class T>
Ref<T>::Ref(const T* c) : id_(c ? static_cast<const Component*>(c)->handle() : HandleId{}) {}

/// Operations on the running scene.
namespace Scene {
/// First live object carrying the tag, or null.
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindAllWithTag(std::string_view tag);
/// First live object with the name, or null.
GameObject* Find(std::string_view name);
/// Any object (live or not) with the name, or null.
GameObject* FindIncludingInactive(std::string_view name);
Component* FindComponentByName(std::string_view className);
template <class T>
T* FindObjectOfType();
std::vector<GameObject*> RootObjects();

/// A new empty object at the root of the scene.
GameObject* CreateObject(std::string name);
/// A copy of a template (or of an existing object) at a position and rotation.
GameObject* Instantiate(const TemplateRef& t, Vec3 position, Vec3 euler = {});
GameObject* Instantiate(const TemplateRef& t, Transform* parent);
GameObject* Instantiate(GameObject* original, Vec3 position, Vec3 euler = {});
/// Destroys at the end of the frame (or after `delay` seconds of game time);
/// asking again in the same frame changes nothing.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* c);
/// Keeps the object (a root) alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);
}  // namespace Scene

namespace SceneManager {
/// Loads a scene by name at the end of the current frame. The new scene is
/// built before the current one goes: one that cannot be built is logged and
/// the current scene plays on.
void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
std::string ActiveSceneName();
int ActiveSceneIndex();
int SceneCount();
std::string SceneNameAt(int index);
bool SceneExists(std::string_view name);
}  // namespace SceneManager

namespace detail {
std::vector<Component*> AllLiveComponents();
}

template <class T>
T* Scene::FindObjectOfType() {
    for (auto* c : detail::AllLiveComponents())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

}  // namespace kv
