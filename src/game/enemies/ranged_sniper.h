#pragma once
// Fixed marksmen firing along a set line when the ninja crosses it: the
// gunman (Sniper) and the archer (BanTen), who kills with a named message.
#include <string>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace kv {

class Animator;
class AudioSource;
class ClassBuilder;
struct RaycastHit2D;

class Sniper : public Component {
public:
    ObjectRef startPoint, endPoint;
    ObjectRef GunHead;
    float maxDistance = 0;
    float cooldown = 0;
    Ref<AudioSource> audioS;
    std::string fireA, readyA, dieA;
    Vec2 dir;
    bool waiting = false;
    bool alive = false;
    Ref<Animator> anim;
    int layer = 0;  // layer mask of the firing ray
    ObjectRef maufun;
    /// Shots fired (the trace's view of the firing; no behaviour).
    int shots = 0;
    /// Optional sight-line sprite (a unit-long line from its left end), laid
    /// along the firing line at start so the player can read it.
    ObjectRef cue;

    void Start() override;
    void Update() override;
    void ReadyToFire();
    void FireOneShot();
    void Hit(Vec2 p);
    void Hit2(Vec2 p);
    void DashOver();
    void Exp();
    void die();

    static void Reflect(ClassBuilder& b);

protected:
    void LayCue();
    RaycastHit2D CastLine() const;
    void Play(const std::string& clip);
    Routine CooldownRoutine();
};

class BanTen : public Sniper {
public:
    ObjectRef muiTen, mauFi;  // arrow and blood objects of the scene; carried, unused
    ObjectRef player;

    void Start() override;
    void FireOneShot();

    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
