#pragma once
// The shield ring: follows the ninja while his shield lasts, then parks out
// of sight until the next shield. Driven by the effect spawner (BV,
// playerDie).
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class ParticleSystem;

class VongBaoVe : public Component {
public:
    float timeBV = 0;
    Ref<ParticleSystem> particle;
    ObjectRef player;
    bool remove = false;

    void Start() override;
    void FixedUpdate() override;
    void BV(float t);
    void playerDie();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
