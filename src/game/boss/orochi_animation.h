#pragma once
// On Orochi's visual: hands the animation events of its clips to the boss.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class OrochiBoss;

class OrochiAnimation : public Component {
public:
    Ref<OrochiBoss> mainScript;

    void Xien();
    void ChemFx();
    void Roi();
    void GoiQuai();
    void Roar();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
