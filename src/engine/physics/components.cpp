// Rigidbody2D and the colliders: scene fields and the calls game code makes.
#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"

namespace kv {
namespace {

// Game code and scene fields use degrees, Box2D uses radians; these two convert at the border.
constexpr float kDeg = 180.0f / b2_pi;
constexpr float kRad = b2_pi / 180.0f;

// The result may be null when the world has no physics system. The enable, disable and destroy
// calls check for that; the setters that already hold a rec_ do not.
physics::PhysicsSystem* SystemOf(const Component& c) {
    return c.gameObject()->world().GetSystem<physics::PhysicsSystem>();
}

b2Vec2 B(Vec2 v) {
    return {v.x, v.y};
}
Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

// --- Rigidbody2D ---------------------------------------------------------------

void Rigidbody2D::Reflect(ClassBuilder& b) {
    // The two velocity fields expose the stored members, not the live body's values, which
    // velocity() and angularVelocity() return.
    b.field("bodyType", &Rigidbody2D::bodyType, {"Dynamic", "Kinematic", "Static"})
        .field("mass", &Rigidbody2D::mass)
        .field("useAutoMass", &Rigidbody2D::useAutoMass)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("freezeRotation", &Rigidbody2D::freezeRotation)
        .field("freezePositionX", &Rigidbody2D::freezePositionX)
        .field("freezePositionY", &Rigidbody2D::freezePositionY)
        .field("continuous", &Rigidbody2D::continuous)
        .field("canSleep", &Rigidbody2D::canSleep)
        .field("simulated", &Rigidbody2D::simulated)
        .field("velocity", &Rigidbody2D::velocity_)
        .field("angularVelocity", &Rigidbody2D::angularVelocity_)
        .handler("WakeUp", &Rigidbody2D::WakeUp);
}

void Rigidbody2D::Awake() {}

void Rigidbody2D::OnEnable() {
    if (auto* s = SystemOf(*this)) s->AddBody(*this);
}

// Disabling only switches the body off; removing it is left to OnDestroy. OnEnable calls AddBody
// each time, so that call also has to cope with a component that was enabled before.
void Rigidbody2D::OnDisable() {
    if (auto* s = SystemOf(*this)) s->SetBodyEnabled(*this, false);
}

void Rigidbody2D::OnDestroy() {
    if (auto* s = SystemOf(*this)) s->RemoveBody(*this);
}

// The live body answers once there is one; before that, the value last stored.
Vec2 Rigidbody2D::velocity() const {
    return rec_ ? V(rec_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!physics::PhysicsSystem::Finite(v)) {
        physics::PhysicsSystem::ReportBad(gameObject(), "velocity (not a finite number)");
        return;
    }
    // Stored even without a body, so a velocity set early is not lost. With a body, the stored
    // value, the body and mirroredVelocity are set together and agree.
    velocity_ = v;
    if (rec_) {
        rec_->body->SetLinearVelocity(B(v));
        rec_->mirroredVelocity = v;
    }
}

float Rigidbody2D::angularVelocity() const {
    return rec_ ? rec_->body->GetAngularVelocity() * kDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float w) {
    if (!std::isfinite(w)) {
        physics::PhysicsSystem::ReportBad(gameObject(), "angular velocity (not a finite number)");
        return;
    }
    if (freezeRotation) w = 0;  // Box2D would still turn a fixed-rotation body
    angularVelocity_ = w;
    if (rec_) {
        rec_->body->SetAngularVelocity(w * kRad);
        // Kept in degrees like angularVelocity_, while the body is given radians.
        rec_->mirroredAngular = w;
    }
}

Vec2 Rigidbody2D::position() const {
    return rec_ ? V(rec_->body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return rec_ ? rec_->body->GetAngle() * kDeg : transform().eulerAngles().z;
}

// Jumps at once. With a body the move goes through the physics system and keeps the angle; without
// one the transform is written and its z kept.
void Rigidbody2D::SetPosition(Vec2 p) {
    if (!physics::PhysicsSystem::Finite(p)) {
        physics::PhysicsSystem::ReportBad(gameObject(), "position (not a finite number)");
        return;
    }
    if (rec_) {
        SystemOf(*this)->MoveBody(*rec_, B(p), rec_->body->GetAngle(), true);
    } else {
        const Vec3 old = transform().position();
        transform().SetPosition({p.x, p.y, old.z});
    }
}

// Like SetPosition: the body keeps its place, or the transform keeps its x and y angles.
void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        physics::PhysicsSystem::ReportBad(gameObject(), "rotation (not a finite number)");
        return;
    }
    if (rec_) {
        SystemOf(*this)->MoveBody(*rec_, rec_->body->GetPosition(), degrees * kRad, true);
    } else {
        const Vec3 e = transform().eulerAngles();
        transform().SetEulerAngles({e.x, e.y, degrees});
    }
}

// Only notes a target in the record for the physics system to act on; the body does not move
// during this call. A second call before then replaces the target. A static body, or a component
// with no body yet, jumps there directly instead.
void Rigidbody2D::MovePosition(Vec2 p) {
    if (!physics::PhysicsSystem::Finite(p)) {
        physics::PhysicsSystem::ReportBad(gameObject(),
                                          "MovePosition target (not a finite number)");
        return;
    }
    if (!rec_ || rec_->body->GetType() == b2_staticBody) {
        SetPosition(p);
        return;
    }
    rec_->moving = true;
    rec_->moveTarget = B(p);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        physics::PhysicsSystem::ReportBad(gameObject(),
                                          "MoveRotation target (not a finite number)");
        return;
    }
    if (!rec_ || rec_->body->GetType() == b2_staticBody) {
        SetRotation(degrees);
        return;
    }
    // Separate from the moving flag, so a move and a turn can be pending together. The target is
    // stored in radians.
    rec_->rotating = true;
    rec_->rotateTarget = degrees * kRad;
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
    if (!physics::PhysicsSystem::Finite(f)) {
        physics::PhysicsSystem::ReportBad(gameObject(), "force (not a finite number)");
        return;
    }
    // Unlike a velocity, a force is not remembered: without a body it is dropped.
    if (!rec_) return;
    // An impulse changes the velocity at once; a force is gathered by Box2D and takes effect over
    // the next step. The true wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse)
        rec_->body->ApplyLinearImpulseToCenter(B(f), true);
    else
        rec_->body->ApplyForceToCenter(B(f), true);
}

// p is a point in the world, not relative to the body. A push that does not pass through the
// centre of mass also makes the body spin.
void Rigidbody2D::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode2D mode) {
    if (!physics::PhysicsSystem::Finite(f) || !physics::PhysicsSystem::Finite(p)) {
        physics::PhysicsSystem::ReportBad(gameObject(), "force or its point (not a finite number)");
        return;
    }
    if (!rec_) return;
    if (mode == ForceMode2D::Impulse)
        rec_->body->ApplyLinearImpulse(B(f), B(p), true);
    else
        rec_->body->ApplyForce(B(f), B(p), true);
}

void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
    if (!std::isfinite(t)) {
        physics::PhysicsSystem::ReportBad(gameObject(), "torque (not a finite number)");
        return;
    }
    if (!rec_) return;
    // The torque goes to Box2D as it is: only angles and angular speeds are converted from
    // degrees.
    if (mode == ForceMode2D::Impulse)
        rec_->body->ApplyAngularImpulse(t, true);
    else
        rec_->body->ApplyTorque(t, true);
}

// Applied straight away when a body exists; otherwise only the field changes.
void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    bodyType = t;
    if (rec_) SystemOf(*this)->ApplyBodyFields(*rec_);
}

// With a body, a value that is not finite is reported by ApplyBodyFields and the field returns to
// the last applied scale.
void Rigidbody2D::SetGravityScale(float s) {
    gravityScale = s;
    if (rec_) SystemOf(*this)->ApplyBodyFields(*rec_);
}

int Rigidbody2D::constraints() const {
    return (freezePositionX ? kFreezePositionX : 0) | (freezePositionY ? kFreezePositionY : 0) |
           (freezeRotation ? kFreezeRotation : 0);
}

// Replaces all three locks, so a flag left out is released: passing only kFreezeRotation frees
// both axes. All three are written before the one apply call, which then rebuilds the joint at
// most once.
void Rigidbody2D::SetConstraints(int flags) {
    freezePositionX = flags & kFreezePositionX;
    freezePositionY = flags & kFreezePositionY;
    freezeRotation = flags & kFreezeRotation;
    if (rec_) SystemOf(*this)->ApplyBodyFields(*rec_);
}

// A component with no body counts as asleep.
bool Rigidbody2D::IsSleeping() const {
    return !rec_ || !rec_->body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (rec_ && rec_->body->GetType() != b2_staticBody) rec_->body->SetAwake(true);
}

// Putting a body to sleep in Box2D also clears its velocities and pending forces, so waking it
// does not resume the old motion.
void Rigidbody2D::Sleep() {
    if (rec_) rec_->body->SetAwake(false);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return rec_ ? V(rec_->body->GetWorldCenter()) : position();
}

// --- colliders -------------------------------------------------------------------

void Collider2D::Reflect(ClassBuilder& b) {
    // Data and a runner's `set` write the fields in place.
    b.notifyWrites(&Collider2D::Changed)
        .field("isTrigger", &Collider2D::isTrigger_)
        .field("offset", &Collider2D::offset_)
        .range(-kMaxCoordinate, kMaxCoordinate)
        .field("friction", &Collider2D::friction_)
        .field("bounciness", &Collider2D::bounciness_)
        .field("density", &Collider2D::density_);
}

// Called after a field is written in place, since such writes bypass any setter. It only marks the
// collider's record as changed; without a record there is nothing to mark.
void Collider2D::Changed() {
    if (rec_)
        if (auto* s = SystemOf(*this)) s->MarkChanged(*rec_);
}

// Null when the collider has no record or host, and also when its host carries no Rigidbody2D.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    return rec_ && rec_->host ? rec_->host->rb : nullptr;
}

// p is in world coordinates. A collider may own several fixtures, and a hit on one is enough;
// without a record the answer is no.
bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!rec_) return false;
    for (b2Fixture* f : rec_->fixtures)
        if (f->TestPoint(B(p))) return true;
    return false;
}

void Collider2D::OnEnable() {
    if (auto* s = SystemOf(*this)) s->AddCollider(*this);
}

// The flag tells the physics system whether the collider is merely disabled, as here, or gone for
// good, as in OnDestroy.
void Collider2D::OnDisable() {
    if (auto* s = SystemOf(*this)) s->RemoveCollider(*this, false);
}

void Collider2D::OnDestroy() {
    if (auto* s = SystemOf(*this)) s->RemoveCollider(*this, true);
}

// The base call comes first and brings in the shared fields and the change notice; the other
// shapes do the same. Each range belongs to the field named just before it.
void BoxCollider2D::Reflect(ClassBuilder& b) {
    Collider2D::Reflect(b);
    b.field("size", &BoxCollider2D::size_)
        .range(0, kMaxSize)
        .field("edgeRadius", &BoxCollider2D::edgeRadius_)
        .range(0, kMaxSize);
}

void CircleCollider2D::Reflect(ClassBuilder& b) {
    Collider2D::Reflect(b);
    b.field("radius", &CircleCollider2D::radius_).range(0, kMaxSize);
}

void CapsuleCollider2D::Reflect(ClassBuilder& b) {
    Collider2D::Reflect(b);
    b.field("size", &CapsuleCollider2D::size_)
        .range(0, kMaxSize)
        .field("direction", &CapsuleCollider2D::direction_, {"Vertical", "Horizontal"});
}

void PolygonCollider2D::Reflect(ClassBuilder& b) {
    Collider2D::Reflect(b);
    b.field("points", &PolygonCollider2D::points_).range(-kMaxCoordinate, kMaxCoordinate);
}

void EdgeCollider2D::Reflect(ClassBuilder& b) {
    Collider2D::Reflect(b);
    b.field("points", &EdgeCollider2D::points_)
        .range(-kMaxCoordinate, kMaxCoordinate)
        .field("oneSided", &EdgeCollider2D::oneSided_);
}

KV_COMPONENT(Rigidbody2D);
// Collider2D itself is not registered, only the concrete shapes.
KV_COMPONENT(BoxCollider2D);
KV_COMPONENT(CircleCollider2D);
KV_COMPONENT(CapsuleCollider2D);
KV_COMPONENT(PolygonCollider2D);
KV_COMPONENT(EdgeCollider2D);

}  // namespace kv
