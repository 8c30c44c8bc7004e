#pragma once
// Checkpoints: touching one moves the player's respawn point to it (once).
// The boss-arena variant instead raises the arena floor and the boss's
// health bar when the player reaches the arena.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Animator;

class Checkpoint : public Component {
public:
    /// Its flag animation (taken from the object or its children at start).
    Ref<Animator> anim;
    bool action = false;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

class CheckPointBoss : public Component {
public:
    ObjectRef bossPlatform;
    ObjectRef mauBoss;
    bool action = false;

    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
