#pragma once
// The spear guard: a swordsman with a thrust, its own shout on its first
// chase and its own strike sound.
#include "game/enemies/soldier.h"

namespace kv {

class LinhGacKG : public Soldier {
public:
    /// Animation event: the spear reaches out.
    void Xien();
    static void Reflect(ClassBuilder& b);

protected:
    void ChaseStep() override;
    void NonLethalHit() override { ReversePatrol(); }
};

class LinhGacKGAnimator : public Component {
public:
    Ref<LinhGacKG> mainScript;
    void Xien();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
