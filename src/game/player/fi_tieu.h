#pragma once
// Pooled shurikens. They have no collider of their own: each physics step a
// ray one step long looks ahead, so even a fast throw cannot tunnel through a
// thin enemy. FiTieu stops at its first hit; FiTieuGolden pierces.
#include <string>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class EffectController;
struct RaycastHit2D;

enum class DirFly : int { Left = 0, Right = 1 };

class FiTieu : public Component {
public:
    DirFly dirF = DirFly::Left;
    float maxSpeed = 10;
    ObjectRef mainCam;
    Vec2 dir{-1, 0};
    int layer = 0;  // layer mask of what the flight ray can hit
    float timeToLife = 0;
    float maxLifeTime = 3;
    Ref<EffectController> effectScript;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    static void Reflect(ClassBuilder& b);

protected:
    /// Acts on a hit; returns whether the shuriken stops here.
    virtual bool OnHit(const RaycastHit2D& hit);
    /// Whether it keeps moving on a step in which the ray hit something.
    virtual bool MovesThroughHits() const { return false; }
    void Effect(const std::string& tag, const RaycastHit2D& hit, bool asGolden);
    void DespawnIfGone();
};

/// The golden shuriken: "Hit2" to everything in its path, stopped only by
/// walls and by surfaces that are not targets.
class FiTieuGolden : public FiTieu {
public:
    static void Reflect(ClassBuilder& b) { FiTieu::Reflect(b); }

protected:
    bool OnHit(const RaycastHit2D& hit) override;
    bool MovesThroughHits() const override { return true; }
};

}  // namespace kv
