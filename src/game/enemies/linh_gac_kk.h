#pragma once
// The charging impaler: once it sees the ninja it runs the whole guarded
// stretch back and forth, skewering whatever its spear ray touches.
#include "game/enemies/soldier.h"

namespace kv {

class LinhGacKK : public Soldier {
public:
    static void Reflect(ClassBuilder& b);

protected:
    void ChaseStep() override { ChargeStep(); }
    void NonLethalHit() override;
};

}  // namespace kv
