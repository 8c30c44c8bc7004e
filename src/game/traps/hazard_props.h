#pragma once
// Props that change when hit or touched: the breakable door (HamMo), the
// poison pillar a barrel can block (CotPhunDoc), the timed poison sprayer
// (CotPhunDocSole) and the lump that starts its animation on a touch
// (CucMau).
#include <string>

#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kv {

class HamMo : public Component {
public:
    /// Sprite names: the cracked door, and a second look kept for the data.
    std::string cuaHam1, cuaHam2;
    Ref<SpriteRenderer> CuaHam;
    ObjectRef CuaThong;
    int hp = 3;
    Ref<Animator> anim;

    void Start() override;
    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void Exp();
    static void Reflect(ClassBuilder& b);

private:
    void BreakDoor();
    bool open_ = false;
};

class CotPhunDoc : public Component {
public:
    ObjectRef DocRoi, DocTran;
    /// Marker at the nozzle.
    ObjectRef Trigger;
    int layer = -1;
    Vec2 dir{0, 1};
    bool bichan = false;

    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);

private:
    static constexpr float kReach = 2;
    bool broken_ = true;
    bool reported_ = false;
};

class CotPhunDocSole : public Component {
public:
    Ref<ParticleSystem> PhunPart;
    bool PhunSau = false;
    float phunTime = 0;
    float delayt = 0;
    ObjectRef DocSat;

    void Start() override;
    void phun();
    void NgungPhun();
    void DocSatOn();
    void DocSatOff();
    static void Reflect(ClassBuilder& b);

private:
    bool reported_ = false;
};

class CucMau : public Component {
public:
    Ref<Animator> anim;
    bool action = false;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
