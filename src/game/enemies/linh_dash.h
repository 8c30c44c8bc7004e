#pragma once
// The relentless swordsman: thinks at any distance, sees through the
// disguise, never loses sight while the ninja stays in its stretch, and
// cannot be critically hit.
#include "game/enemies/soldier.h"

namespace kv {

class LinhDash : public Soldier {
public:
    void Chem();
    static void Reflect(ClassBuilder& b);

protected:
    bool UsesWindow() const override { return false; }
    bool SeesThroughDisguise() const override { return true; }
    bool ChecksLineOfSight() const override { return false; }
    bool RollsCrit() const override { return false; }
    void NonLethalHit() override { ReversePatrol(); }
};

class LinhDashAnimator : public Component {
public:
    Ref<LinhDash> mainScript;
    void Chem();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
