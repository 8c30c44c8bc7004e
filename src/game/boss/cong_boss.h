#pragma once
// The arena gate: it opens when the ninja comes to it; once the arena
// trigger has armed it, it shuts behind him and, 2 s after each closing,
// answers him again (a ninja back from a checkpoint can return to the fight).
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class Animator;

class CongBoss : public Component {
public:
    bool open = false;
    Ref<Animator> anim;
    float TimeToClose = 0;
    bool active = false;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void Active();
    /// End-of-animation event of the closing.
    void Closed();
    void Close();
    void Reopenable();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
