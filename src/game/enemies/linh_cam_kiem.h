#pragma once
// The swordsman, reference member of the soldier family, and the relay that
// hands its strike animation's event to it.
#include "game/enemies/soldier.h"

namespace kv {

class LinhCamKiem : public Soldier {
public:
    /// Animation event: the blade reaches out.
    void Chem();
    static void Reflect(ClassBuilder& b);
};

class LinhCamKiemAnimation : public Component {
public:
    Ref<LinhCamKiem> mainScript;
    void Chem();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
