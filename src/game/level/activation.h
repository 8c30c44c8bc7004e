#pragma once
// Objects woken, shown late or removed on a timer: a switch that sends
// "Active" to a list of objects, a delayed show that follows its own
// enabling, and timed self-removal.
#include <vector>

#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class TriggerActive : public Component {
public:
    std::vector<ObjectRef> activeOBJ;

    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);

private:
    bool fired_ = false;
};

class LazyLoad : public Component {
public:
    ObjectRef GO;
    float TimeDelay = 0.3f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LazyEnable();
    static void Reflect(ClassBuilder& b);
};

class DeadTime : public Component {
public:
    float deadTime = 1.5f;
    bool destroyRoot = false;

    void Awake() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
