#pragma once
// Traps that catch the ninja and hold him: the bear trap (TrapBayGau) and
// the cage trap (TrapLong) whose cage (TrapLongCaiLong) drops around him and
// whose guard (TrapLongLinh) stabs through the bars.
#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kv {

class NinjaMovementScript;

class TrapBayGau : public Component {
public:
    float timeHold = 0;
    Ref<Animator> anim;
    bool actived = false;
    ObjectRef player;
    Ref<NinjaMovementScript> ninjaScript;
    bool br = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    /// Snaps the jaws open once: "Break" and the snap sound.
    void Break();
    static void Reflect(ClassBuilder& b);

private:
    Routine Release();
    void FollowNinja();
    bool broken_ = false;
    bool reported_ = false;
};

class TrapLong : public Component {
public:
    float timeHold = 0;
    ObjectRef CaiLong;
    Ref<Animator> anim;
    bool actived = false;
    ObjectRef player;
    Ref<NinjaMovementScript> ninjaScript;
    bool used = false;
    bool br = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void Break();
    void TrapBreak();
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = false;
    bool reported_ = false;
};

class TrapLongCaiLong : public Component {
public:
    bool sended = false;

    void OnCollisionEnter2D(const Collision2D& c) override;
    static void Reflect(ClassBuilder& b);
};

class TrapLongLinh : public Component {
public:
    ObjectRef dauGiao;
    Ref<NinjaMovementScript> playerScript;

    void OnEnable() override;
    /// The guard's jeer, 0.3 s after he shows up.
    void Jeer();
    void Xien();
    static void Reflect(ClassBuilder& b);

private:
    bool shown_ = false;
    bool reported_ = false;
};

}  // namespace kv
