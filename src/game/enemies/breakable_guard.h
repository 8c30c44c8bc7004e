#pragma once
// The ground guard: walks between its start and a far marker, turning at
// each end. It harms the ninja only through its tagged collider.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class EnemyOnGround : public Component {
public:
    float speed = 0;
    ObjectRef MovePosition;
    Vec3 StartPosition;
    Vec3 EndPosition;
    bool OnTheMove = false;

    void Start() override;
    void FixedUpdate() override;
    static void Reflect(ClassBuilder& b);

private:
    bool ok_ = false;
};

}  // namespace kv
