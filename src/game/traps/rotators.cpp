/*
 * Most of these components add rate times frame time to their Euler angles in Update, through one
 * helper for local angles and one for world angles. RotateTornado also moves its object around a
 * pivot, and randomRotate eases toward a target that a repeating timer replaces. The two camera
 * followers copy the camera's angles, one onto itself and the other onto a container that it
 * builds in Start and places itself under.
 */
#include "game/traps/rotators.h"

#include <cmath>

#include "platform/random.h"
#include "platform/time.h"

namespace kv {
namespace {

void TurnLocal(Transform& t, Vec3 degrees) {
    t.SetLocalEulerAngles(t.localEulerAngles() + degrees);
}

void TurnWorld(Transform& t, Vec3 degrees) {
    t.SetEulerAngles(t.eulerAngles() + degrees);
}

/// Shortest signed turn from a to b in degrees.
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of b - a, so the result lies between -360 and 360 and both corrections
    // are needed. From 350 to 10 the difference is -340, which becomes a turn of +20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

GameObject* MainCamera() {
    // Found by the tag "Cam" on each call. BillBoard asks every frame and so picks up a replaced
    // camera, while Billboard keeps the one it found in Start.
    return Scene::FindWithTag("Cam");
}

}  // namespace

void Rotate::Start() {
    bottom = transform().position().y;
}

void Rotate::Update() {
    TurnWorld(transform(), {0, Rot * Time::deltaTime(), 0});
}

void Rotate::Reflect(ClassBuilder& b) {
    b.field("Speed", &Rotate::Speed).field("Rot", &Rotate::Rot).field("bottom", &Rotate::bottom);
}

void RotateObject::Update() {
    if (rotate) TurnLocal(transform(), {0, 7 * Time::deltaTime(), 0});
}

void RotateObject::Reflect(ClassBuilder& b) {
    b.field("rotate", &RotateObject::rotate);
}

void RotanteZ::Update() {
    TurnLocal(transform(), {0, 0, speed * Time::deltaTime()});
}

void RotanteZ::Reflect(ClassBuilder& b) {
    b.field("speed", &RotanteZ::speed);
}

void AutoRotator::Update() {
    TurnLocal(transform(), {0, 0, RotationSpeed * Time::deltaTime()});
}

void AutoRotator::Reflect(ClassBuilder& b) {
    b.field("RotationSpeed", &AutoRotator::RotationSpeed);
}

void Twist::Update() {
    TurnLocal(transform(), {0, 0, -twist * Time::deltaTime()});
}

void Twist::Reflect(ClassBuilder& b) {
    b.field("twist", &Twist::twist);
}

void RotateTornado::Update() {
    const float a = speed * Time::deltaTime() * Mathf::PI / 180;
    // Working on the offset from the pivot keeps the orbit's radius and height. A quarter turn
    // takes the offset (1, y, 0) to (0, y, -1).
    const Vec3 p = transform().position() - pivot;
    // Turning about +y: x and z swap through each other.
    const float c = std::cos(a), s = std::sin(a);
    transform().SetPosition(pivot + Vec3{p.x * c + p.z * s, p.y, -p.x * s + p.z * c});
    // The object turns by the same angle as it orbits, so it keeps the same side toward the pivot.
    TurnWorld(transform(), {0, speed * Time::deltaTime(), 0});
}

void RotateTornado::Reflect(ClassBuilder& b) {
    b.field("speed", &RotateTornado::speed).field("pivot", &RotateTornado::pivot);
}

void randomRotate::Start() {
    // Picked once directly, so there is a target before the timer first fires; with an unusable
    // interval this one stays for good.
    PickTarget();
    if (rotateEverySecond > 0 && std::isfinite(rotateEverySecond))
        InvokeRepeating("PickTarget", rotateEverySecond, rotateEverySecond);
}

void randomRotate::PickTarget() {
    rotTarget = {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f),
                 Random::Range(0.0f, 360.0f)};
}

void randomRotate::Update() {
    // The fraction covered per frame grows with the game clock. At 60 frames a second it is about
    // 0.17 at time 10, and from time 60 on it is 1, so each new target is reached in a single
    // frame.
    const float k = Mathf::Clamp01(Time::time() * Time::deltaTime());
    const Vec3 e = transform().localEulerAngles();
    // Each axis takes its own shortest way round, so going from 350 to 10 does not swing back
    // through 180.
    transform().SetLocalEulerAngles({e.x + DeltaAngle(e.x, rotTarget.x) * k,
                                     e.y + DeltaAngle(e.y, rotTarget.y) * k,
                                     e.z + DeltaAngle(e.z, rotTarget.z) * k});
}

void randomRotate::Reflect(ClassBuilder& b) {
    b.field("rotTarget", &randomRotate::rotTarget)
        .field("rotateEverySecond", &randomRotate::rotateEverySecond)
        .handler("PickTarget", &randomRotate::PickTarget);
}

void BillBoard::Update() {
    if (GameObject* cam = MainCamera()) transform().SetEulerAngles(cam->transform().eulerAngles());
}

void Billboard::Start() {
    if (AutoInitCamera) {
        // With AutoInitCamera set, the Camera and Active values from the data are overwritten.
        Camera = MainCamera();
        Active = true;
    }
    t = gameObject();
    if (GameObject* cam = Camera.get()) camT = cam;
    GameObject* box = Scene::CreateObject("Billboard_" + gameObject()->name());
    // Read before the object moves under the box, because afterwards its parent is the box. The
    // box takes over the old place in the hierarchy and the object's position, so turning it
    // pivots the object on the spot.
    Transform* formerParent = transform().parent();
    box->transform().SetParent(formerParent, false);
    box->transform().SetPosition(transform().position());
    transform().SetParent(&box->transform(), true);
    myContainer = box;
    contT = box;
}

void Billboard::Update() {
    GameObject* box = myContainer.get();
    GameObject* cam = Camera.get();
    // A camera or container that is gone simply leaves the last orientation in place.
    if (!Active || !box || !cam) return;
    // Looking along the camera's own forward with its up: the container
    // takes the camera's orientation.
    box->transform().SetEulerAngles(cam->transform().eulerAngles());
}

void Billboard::Reflect(ClassBuilder& b) {
    b.field("Camera", &Billboard::Camera)
        .field("Active", &Billboard::Active)
        .field("AutoInitCamera", &Billboard::AutoInitCamera)
        .field("myContainer", &Billboard::myContainer)
        .field("t", &Billboard::t)
        .field("camT", &Billboard::camT)
        .field("contT", &Billboard::contT);
}

KV_COMPONENT(Rotate);
KV_COMPONENT(RotateObject);
KV_COMPONENT(RotanteZ);
KV_COMPONENT(AutoRotator);
KV_COMPONENT(Twist);
KV_COMPONENT(RotateTornado);
KV_COMPONENT(randomRotate);
KV_COMPONENT(BillBoard);
KV_COMPONENT(Billboard);

}  // namespace kv
