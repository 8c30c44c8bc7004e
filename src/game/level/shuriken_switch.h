#pragma once
// Shuriken puzzles: a wooden target that a thrown shuriken strikes once,
// sending "Active" to a list of objects, and a bamboo gate that sinks into
// its sill when it receives "Active". Walking into the target does nothing.
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kv {

class ShurikenTarget : public Component {
public:
    /// Objects woken ("Active") by the first strike.
    std::vector<ObjectRef> activeOBJ;
    /// The target's face and the sprite it shows once struck.
    Ref<SpriteRenderer> face;
    std::string spriteOn = "shuriken_target_on";
    /// How far the struck face rocks back (degrees) and how fast it settles.
    float rockDegrees = 18;
    float rockSeconds = 0.6f;

    bool struck = false;

    void Start() override;
    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void Update() override;
    static void Reflect(ClassBuilder& b);

private:
    void Strike();
    float rockLeft_ = 0;
};

class BambooGate : public Component {
public:
    /// The poles that slide down into the sill, taking `openSeconds`.
    ObjectRef bars;
    float openSeconds = 0.7f;

    bool opening = false;
    bool open = false;

    void Awake() override;
    void Active();
    void Update() override;
    static void Reflect(ClassBuilder& b);

private:
    float elapsed_ = 0;
    Vec3 barsScale_{1, 1, 1};
};

}  // namespace kv
