#pragma once
// Single-instance bases for components.
#include <string>
#include <typeinfo>

#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

/// Instance: the first live T in the scene, looked up on first use and
/// remembered (looked up again once the remembered one is gone).
template <class T>
class SingletonMono : public Component {
public:
    static T* Instance() {
        if (!instance_) instance_ = Ref<T>(Scene::FindObjectOfType<T>());
        return instance_.get();
    }

private:
    static inline Ref<T> instance_;
};

/// Like SingletonMono, but the first instance survives scene loads and any
/// later one destroys its own object at once.
template <class T>
class SingletonDontDestroyMono : public Component {
public:
    static T* Instance() {
        if (!instance_) instance_ = Ref<T>(Scene::FindObjectOfType<T>());
        return instance_.get();
    }
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.get() != self) {
            Scene::Destroy(gameObject());
            return;
        }
        instance_ = Ref<T>(self);
        Scene::DontDestroyOnLoad(gameObject());
    }

protected:
    static inline Ref<T> instance_;
};

/// Like SingletonDontDestroyMono; Instance creates an object named after T
/// at the origin carrying a T when none exists.
template <class T>
class SingletonDontDestroyMonoAuto : public SingletonDontDestroyMono<T> {
public:
    static T* Instance() {
        if (T* t = SingletonDontDestroyMono<T>::Instance()) return t;
        GameObject* obj = Scene::CreateObject(ShortName());
        T* t = obj->AddComponent<T>();
        return t;
    }

private:
    // The registered class name is the one scene data uses for T.
    static std::string ShortName() {
        const ClassInfo* info = FindClass(typeid(T));
        return info ? info->name : std::string("Singleton");
    }
};

/// A plain (non-scene) object of type T created on first use.
template <class T>
class SingletonOrigin {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace kv
