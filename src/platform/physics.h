#pragma once
// 2D rigid-body physics: bodies, colliders, contact reports and queries.
//
// Units are world units (metres), seconds, kilograms; angles in degrees and
// angular velocities in degrees per second. Forces and torques are handed to
// the solver unchanged (newtons, newton-metres).
//
// Contact reports go to every component of both objects of a contact: the
// collider's own object and, when the collider sits on a child, the object of
// the body it is attached to. They run after the physics step, never inside
// it. Conventions (docs/PHYSICS.md):
// - A contact normal points from the other collider toward the receiving one:
//   a body standing on flat ground gets (0, 1).
// - An ended contact reports the points it had at its last report.
// - Reports also reach disabled components of live objects, so a handler can
//   re-enable its component; inactive objects receive nothing.
// - Disabling a collider or deactivating its object ends its contacts (the
//   other side gets the exit after the next step); destroying it ends them at
//   once.
// - Queries see triggers unless queriesHitTriggers is off, and never report
//   a collider that contains the ray's origin unless queriesStartInColliders
//   is on. They see bodies where the last physics step (or SyncTransforms)
//   left them, and objects' layers as they are now.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

namespace physics {
class PhysicsSystem;
struct BodyRec;
struct ColliderRec;
}  // namespace physics

class Rigidbody2D;
class Collider2D;

enum class RigidbodyType2D : int { Dynamic, Kinematic, Static };
/// Force: continuous, accumulated and applied over the next step.
/// Impulse: an instant change of momentum.
enum class ForceMode2D : int { Force, Impulse };

/// Bit flags for Rigidbody2D::SetConstraints.
enum RigidbodyConstraints2D : int {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezePosition = 3,
    kFreezeRotation = 4,
    kFreezeAll = 7,
};

/// One point of a contact, in world space.
struct ContactPoint2D {
    Vec2 point;
    /// Unit normal pointing from the other collider toward the receiver.
    Vec2 normal;
    /// Negative when the shapes overlap.
    float separation = 0;
};

/// What a component receives when a solid contact begins, continues or ends.
/// The data is transient: do not keep the pointers past the callback.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    std::vector<ContactPoint2D> contacts;
    /// Velocity of the other body relative to the receiver's at the first point.
    Vec2 relativeVelocity;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

/// A rigid body on an object. Colliders on the object and on its children
/// (down to the next body) move with it. The fields are scene data; changes
/// take effect at the next physics step, or at once through the setters.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Ignored when useAutoMass: the colliders' densities then decide.
    float mass = 1;
    bool useAutoMass = false;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;
    bool freezePositionX = false;
    bool freezePositionY = false;
    /// Continuous collision against other moving bodies (fast projectiles).
    bool continuous = false;
    bool canSleep = true;
    /// Off: the body and its colliders leave the simulation and queries.
    bool simulated = true;

    Vec2 velocity() const;
    /// Non-finite values are refused and reported.
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 position() const;
    float rotation() const;  // degrees
    /// Teleports the body (and its object) at once.
    void SetPosition(Vec2 p);
    void SetRotation(float degrees);
    /// Moves the body to `p` during the next step, sweeping through what lies
    /// between; a kinematic body lands on `p` exactly.
    void MovePosition(Vec2 p);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetGravityScale(float s);
    int constraints() const;
    void SetConstraints(int flags);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();
    /// Centre of mass in world space.
    Vec2 worldCenterOfMass() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(ClassBuilder& b);

private:
    friend class physics::PhysicsSystem;
    physics::BodyRec* rec_ = nullptr;
    // The "velocity" and "angularVelocity" fields: the values to start with,
    // then a copy of the simulated ones refreshed every step, so watches see
    // them; a write to the field (a runner "set") is applied at the next step.
    Vec2 velocity_;
    float angularVelocity_ = 0;
};

enum class ColliderShape2D : int { Box, Circle, Capsule, Polygon, Edge };

/// Base of every collider. Its own enabled flag (Component::SetEnabled)
/// switches it on and off; a trigger reports overlaps and never pushes.
///
/// The shape's fields are read and written through their accessors: a write
/// tells the physics, which rebuilds only colliders that changed (or moved)
/// at the next step instead of checking every collider of the scene.
class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { Write(isTrigger_, on); }
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o) { Write(offset_, o); }
    float friction() const { return friction_; }
    void SetFriction(float f) { Write(friction_, f); }
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b) { Write(bounciness_, b); }
    /// Only used when the body has useAutoMass.
    float density() const { return density_; }
    void SetDensity(float d) { Write(density_, d); }

    /// The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the point lies inside the collider as the physics sees it.
    bool OverlapPoint(Vec2 worldPoint) const;
    virtual ColliderShape2D shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(ClassBuilder& b);

protected:
    template <class T>
    void Write(T& field, const T& value) {
        field = value;
        Changed();
    }
    /// Asks the physics to look at this collider's fields at the next step.
    void Changed();

private:
    friend class physics::PhysicsSystem;
    bool isTrigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    physics::ColliderRec* rec_ = nullptr;
    uint64_t seq_ = 0;  // identity of its contacts; new on every registration
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s) { Write(size_, s); }
    /// Rounds the corners; the box grows by this much on every side.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float r) { Write(edgeRadius_, r); }
    ColliderShape2D shape() const override { return ColliderShape2D::Box; }
    static void Reflect(ClassBuilder& b);

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { Write(radius_, r); }
    ColliderShape2D shape() const override { return ColliderShape2D::Circle; }
    static void Reflect(ClassBuilder& b);

private:
    float radius_ = 0.5f;
};

enum class CapsuleDirection2D : int { Vertical, Horizontal };

/// A box with round ends: size is the full width and height.
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s) { Write(size_, s); }
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D d) { Write(direction_, d); }
    ColliderShape2D shape() const override { return ColliderShape2D::Capsule; }
    static void Reflect(ClassBuilder& b);

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

/// A closed outline (at least 3 points, any winding, convex or not; it is
/// split into convex pieces).
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> p) {
        points_ = std::move(p);
        Changed();
    }
    ColliderShape2D shape() const override { return ColliderShape2D::Polygon; }
    static void Reflect(ClassBuilder& b);

private:
    std::vector<Vec2> points_;
};

/// An open line of segments for terrain (at least 2 points). Two-sided by
/// default; oneSided makes a smooth chain that collides only from the left of
/// the direction of travel, so points listed left to right along the top of
/// the ground are solid from above and let bodies pass up from below.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> p) {
        points_ = std::move(p);
        Changed();
    }
    bool oneSided() const { return oneSided_; }
    void SetOneSided(bool on) { Write(oneSided_, on); }
    ColliderShape2D shape() const override { return ColliderShape2D::Edge; }
    static void Reflect(ClassBuilder& b);

private:
    std::vector<Vec2> points_;
    bool oneSided_ = false;
};

/// The first collider a ray or line meets. Pointers are valid until the end
/// of the frame.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;  // surface normal at the hit, facing the ray's origin
    float distance = 0;
    float fraction = 0;  // of the cast length
    bool valid = false;
    explicit operator bool() const { return valid; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
    const std::string& tag() const;
};

namespace Physics2D {
inline constexpr int kAllLayers = -1;
inline constexpr int kIgnoreRaycastLayer = 2;
/// Every layer except "Ignore Raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
/// Length used for a ray cast without a length.
inline constexpr float kUnlimited = 100000.0f;

/// First hit of a ray from `origin` along `direction` (need not be unit).
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                     int layerMask = kDefaultRaycastLayers);
/// Every hit along the ray, nearest first, each collider once.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                     int layerMask = kDefaultRaycastLayers);
/// First hit on the segment from `start` to `end`.
RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = kDefaultRaycastLayers);
/// Colliders overlapping the circle, in the order they were created.
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                          int layerMask = kDefaultRaycastLayers);
/// The earliest-created collider overlapping the circle, or null.
Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kDefaultRaycastLayers);
Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);

Vec2 gravity();
void SetGravity(Vec2 g);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool on);
bool queriesStartInColliders();
void SetQueriesStartInColliders(bool on);
/// Moves bodies to the transforms game code has changed since the last step,
/// so queries right after a move see it.
void SyncTransforms();

/// Layers 0..31 and their names (data/physics/layers.json).
std::string LayerToName(int layer);
/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// Mask of the named layers; unknown names are reported and left out.
int GetMask(std::initializer_list<std::string_view> names);
int GetMask(const std::vector<std::string>& names);
/// Switches collisions between two layers off (or back on) for this scene.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
/// Switches collisions between two colliders off (or back on).
void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
}  // namespace Physics2D

}  // namespace kv
