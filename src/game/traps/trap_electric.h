#pragma once
// Electric traps. Their animations raise "Giat" when the discharge starts
// and "StopGiat" when it ends; in between the ninja dies if he is the first
// thing the lightning reaches: straight down from the machine (TrapMay) or
// along the bolt between two posts (TrapSet).
#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class TrapMay : public Component {
public:
    ObjectRef StartPoint;
    float delay = 0;
    bool danger = false;
    Ref<Animator> anim;
    ObjectRef player;

    void Start() override;
    void Update() override;
    void StartDelay();
    void Giat();
    void StopGiat();
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = false;
    bool reported_ = false;
};

class TrapSet : public Component {
public:
    ObjectRef tiaSet, target;
    int layer = -1;
    bool danger = false;
    ObjectRef player;
    bool active = true;
    Ref<Animator> anim;

    void Start() override;
    void Update() override;
    void Giat();
    void StopGiat();
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = false;
    bool reported_ = false;
};

}  // namespace kv
