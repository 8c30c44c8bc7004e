#pragma once
// The health dragon: a trigger (HPFly) releases a harmless dragon
// (HPFlyDrogon) that flies across the screen; hit by a shuriken or the dash,
// it drops a health pickup and flies away upward.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class HPFly : public Component {
public:
    ObjectRef Dragon;
    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

class HPFlyDrogon : public Component {
public:
    float flySpeed = 0;
    TemplateRef CucMau;
    ObjectRef Pos;
    ObjectRef Chin;
    ObjectRef player;
    bool flyUp = false;

    void Start() override;
    void Update() override;
    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void DashOver();
    static void Reflect(ClassBuilder& b);

private:
    void DropHealth();
};

}  // namespace kv
