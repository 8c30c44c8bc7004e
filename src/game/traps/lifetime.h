#pragma once
// Small helpers that end, hide or show objects on a timer.
#include <vector>

#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kv {

/// Removes its object 1 s after creation.
class AutoDestruc : public Component {
public:
    void Start() override;
};

/// Removes its object `lifetime` seconds after creation.
class Destroy : public Component {
public:
    float lifetime = 2;
    void Start() override;
    static void Reflect(ClassBuilder& b);
};

/// Removes (or hides, with Deactive) its object once its particle effect
/// has died out, checking every 0.5 s from each enabling.
class AutoDestruct : public Component {
public:
    bool Deactive = false;
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

private:
    Routine CheckIfAlive();
};

/// Hides its object once `timeout` seconds have passed; kept for reuse.
class DestroySelf : public Component {
public:
    float timeout = 0.5f;
    float time = 0;
    void Update() override;
    void SetTimeOut(float t) { timeout = t; }
    void ResetTime() { time = 0; }
    static void Reflect(ClassBuilder& b);
};

/// Shows itself and every descendant each time it is enabled.
class ActiveSelf : public Component {
public:
    std::vector<ObjectRef> childs;
    void Awake() override;
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
