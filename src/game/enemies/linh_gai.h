#pragma once
// The spiked-shield bearer: a charging impaler that lowers its shield to
// charge and raises it again after the shield has killed; its corpse stays.
// LinhGaiShield sits on the shield and reports the kill to the bearer.
#include <vector>

#include "game/enemies/soldier.h"

namespace kv {

class LinhGai : public Soldier {
public:
    float speedtg = 0;
    float speedFollowtg = 0;
    std::vector<ObjectRef> bodyDestroy;  // parts removed 3 s after death
    bool up = true;                      // the shield is raised

    void Start() override;
    void HaKhien();
    void NangKhien();
    void NangSauTime();
    void DiTiep();
    void StopAni();
    static void Reflect(ClassBuilder& b);

protected:
    bool DeadBeforeWindow() const override { return true; }
    void ChaseStep() override;
    void NonLethalHit() override;
    void Flinch() override {}  // the shield lowering is its answer
    void iDied() override;
    void OnFrozen() override { up = true; }
    void OnWoken() override { SetAnimBool("Up", up); }

private:
    void HoldStill();
};

class LinhGaiShield : public Component {
public:
    ObjectRef mainEnemyScript;  // the shield bearer
    void KilledPlayer();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
