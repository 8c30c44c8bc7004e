#pragma once
// Ground that moves by itself: a platform shuttling between two ends
// (MovingPlatform) and ground that sinks under the ninja and rises back
// (DatTut). Both write their transform every physics step; a kinematic
// body on them follows, and the ninja rides them as any ground.
#include <string>

#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kv {

class MovingPlatform : public Component {
public:
    float speed = 0;
    /// Marker of the far end.
    ObjectRef MovePosition;
    /// Optional marker of the near end; without one the platform's own
    /// position at creation is the near end.
    ObjectRef ReturnPosition;
    Vec3 StartPosition, EndPosition;
    /// Heading back to the start.
    bool OnTheMove = false;

    void Start() override;
    void FixedUpdate() override;
    static void Reflect(ClassBuilder& b);

private:
    bool broken_ = true;
    bool reported_ = false;
};

class DatTut : public Component {
public:
    float speed = 0;
    float TimeToFall = 0;
    bool tg = false, falling = false, uping = false;
    /// Marker of the sunk position (read once at creation, so it may be a
    /// child of the ground itself).
    ObjectRef EndPos;
    Vec3 startPos;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void FallDown();
    void Up();
    static void Reflect(ClassBuilder& b);

private:
    void DressSlab();
    void ShowState();
    Vec3 endPos_;
    Ref<Animator> shake_;
    /// The slab's picture: whole at rest, cracked from the touch until it rises.
    Ref<SpriteRenderer> slab_;
    std::string restSprite_, crackedSprite_;
    bool broken_ = true;
    bool reported_ = false;
};

}  // namespace kv
