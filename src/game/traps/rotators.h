#pragma once
// Decorations that turn every frame (rates in degrees per second) and ones
// that keep facing the camera.
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

/// Turns about the world's vertical axis.
class Rotate : public Component {
public:
    float Speed = 3;  // kept for the data
    float Rot = 80;
    float bottom = 0;  // kept for the data
    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

/// Turns slowly (7 per second) about its own vertical axis while `rotate`.
class RotateObject : public Component {
public:
    bool rotate = true;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

/// Spins about its own depth axis (saw blades, wheels).
class RotanteZ : public Component {
public:
    float speed = 0;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

class AutoRotator : public Component {
public:
    float RotationSpeed = 0;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

/// Spins about its own backward depth axis (the other way from RotanteZ).
class Twist : public Component {
public:
    float twist = 10;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

/// Orbits `pivot` about the world's vertical axis.
class RotateTornado : public Component {
public:
    float speed = 30;
    Vec3 pivot{0, 50, 0};
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

/// Drifts toward a new random orientation every `rotateEverySecond` s.
class randomRotate : public Component {
public:
    Vec3 rotTarget;
    float rotateEverySecond = 1;
    void Start() override;
    void Update() override;
    void PickTarget();
    static void Reflect(ClassBuilder& b);
};

/// Copies the camera's rotation.
class BillBoard : public Component {
public:
    void Update() override;
};

/// Keeps a container around itself turned toward the camera.
class Billboard : public Component {
public:
    ObjectRef Camera;
    bool Active = true;
    bool AutoInitCamera = true;
    ObjectRef myContainer;
    ObjectRef t, camT, contT;
    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
