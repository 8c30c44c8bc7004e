#pragma once
// A band of light sweeping across an image or a sprite, over and over.
#include "platform/reflect.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace kv {

class Shining : public Component {
public:
    float width = 0.2f;
    float shiningTime = 1.0f;
    Ref<Image> image;
    Ref<SpriteRenderer> sprite;

    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

private:
    MaterialFloats* Material() const;
    Routine Sweep();
};

/// The promotion button's idle-then-shake cycle.
class itemMoreGame : public Component {
public:
    Ref<class Animator> _ani;

    void Start() override;
    void rung();
    static void Reflect(ClassBuilder& b);

private:
    Routine Cycle();
};

}  // namespace kv
