#pragma once
// Orochi's soul orb: summoned by the boss, it wakes when the ninja comes
// near and drifts after him; its touch poisons. Shurikens wear it down, a
// dash destroys it, and the boss summons it again a while later. While the
// ninja is dying it drifts back to its resting point at double speed.
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class MainEventsLog;
class NinjaMovementScript;
class OrochiBoss;

class OrochiSoul : public Component {
public:
    float speed = 0;
    float timeToRespaw = 0;
    Ref<NinjaMovementScript> PlayerScript;
    ObjectRef player;
    Ref<MainEventsLog> mainEvent;
    bool EnemyAwake = false;
    bool EnemyDead = true;
    float AwakeDistance = 20;
    int hp = 10;
    int maxHp = 10;
    ObjectRef eff;
    Vec3 diePos{3, 4, 0};
    Ref<OrochiBoss> boss;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void Hit(Vec2 p);
    void DashOver();
    void CheckDistance();
    void Respaw();
    /// Destroyed: hidden and parked far away until the boss summons it again.
    void Destroyed();
    /// Called by the boss's summon: back at `at` with full hp.
    void Summoned(Vec3 at);

    static void Reflect(ClassBuilder& b);

private:
    bool started_ = false;
};

}  // namespace kv
