#pragma once
// The bee: wakes when the ninja comes near, flies straight at him, and its
// sting (a trigger tagged "Ong") poisons him.
#include "platform/handle.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class AudioSource;
class ClassBuilder;
class MainEventsLog;
class NinjaMovementScript;

class OngDan : public Component {
public:
    float speed = 0;
    Ref<NinjaMovementScript> PlayerScript;
    Ref<MainEventsLog> mainEvent;  // declared; the bee does not look it up
    bool EnemyAwake = false;
    bool EnemyDead = false;
    float AwakeDistance = 10;
    Ref<Animator> AnimatorController;
    Ref<AudioSource> EnemyDiesAudio;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void CheckPlayerDistance();
    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void DashOver();
    void Exp();
    void OngDatChet();

    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
