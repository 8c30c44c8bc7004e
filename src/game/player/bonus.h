#pragma once
// Pickup recognition. Bonus is the sensor that moves with the ninja: a pickup
// is any trigger with one of the pickup tags, and touching it collects and
// removes it. NinjaCollectible is the visual of a soul collectible, which
// shows its own burst once however often it is touched.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class NinjaMovementScript;
class MainEventsLog;
class ParticleSystem;

class Bonus : public Component {
public:
    Ref<NinjaMovementScript> mainScript;

    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

class NinjaCollectible : public Component {
public:
    bool collected = false;
    ObjectRef SoulSprites;
    Ref<ParticleSystem> SoulParticles;
    Ref<MainEventsLog> MainEventsLog_script;

    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
