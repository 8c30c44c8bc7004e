// Rigidbody2D fields onto the Box2D body: type, damping, gravity, mass and
// the axis locks.
#include <cmath>

#include "engine/physics/convert.h"
#include "engine/physics/physics_system.h"

namespace kv::physics {
namespace {

// Snapshot of the component's fields, to be compared with what the body last received. A new field
// has to be added both here and in SameBody, or changes to it go unnoticed.
AppliedBody Wanted(const Rigidbody2D& rb) {
    AppliedBody a;
    a.type = rb.bodyType;
    a.mass = rb.mass;
    a.linearDrag = rb.linearDrag;
    a.angularDrag = rb.angularDrag;
    a.gravityScale = rb.gravityScale;
    a.useAutoMass = rb.useAutoMass;
    a.freezeRotation = rb.freezeRotation;
    a.freezeX = rb.freezePositionX;
    a.freezeY = rb.freezePositionY;
    a.continuous = rb.continuous;
    a.canSleep = rb.canSleep;
    a.simulated = rb.simulated;
    return a;
}

// Exact comparison is intended. A NaN never equals itself, so a field holding one always gets past
// this test and reaches the guards.
bool SameBody(const AppliedBody& a, const AppliedBody& b) {
    return a.type == b.type && a.mass == b.mass && a.linearDrag == b.linearDrag &&
           a.angularDrag == b.angularDrag && a.gravityScale == b.gravityScale &&
           a.useAutoMass == b.useAutoMass && a.freezeRotation == b.freezeRotation &&
           a.freezeX == b.freezeX && a.freezeY == b.freezeY && a.continuous == b.continuous &&
           a.canSleep == b.canSleep && a.simulated == b.simulated;
}

}  // namespace

void PhysicsSystem::ApplyBodyFields(BodyRec& r) {
    Rigidbody2D& rb = *r.rb;
    AppliedBody want = Wanted(rb);
    if (SameBody(want, r.applied)) return;
    // Refuse values the solver cannot live with; keep the last good ones.
    auto guard = [&](float& field, float& w, float last, bool ok, const char* name) {
        if (ok) return;
        ReportBad(rb.gameObject(), std::string("Rigidbody2D ") + name);
        // Written back to the component as well as the snapshot, so a bad value is reported once
        // and not on every call: a mass of -1 after 2 becomes 2 again.
        field = w = last;
    };
    guard(rb.mass, want.mass, r.applied.mass, std::isfinite(want.mass) && want.mass > 0,
          "mass (must be > 0)");
    guard(rb.linearDrag, want.linearDrag, r.applied.linearDrag,
          std::isfinite(want.linearDrag) && want.linearDrag >= 0, "linearDrag (must be >= 0)");
    guard(rb.angularDrag, want.angularDrag, r.applied.angularDrag,
          std::isfinite(want.angularDrag) && want.angularDrag >= 0, "angularDrag (must be >= 0)");
    guard(rb.gravityScale, want.gravityScale, r.applied.gravityScale,
          std::isfinite(want.gravityScale), "gravityScale (not a finite number)");
    // A copy, because r.applied is overwritten before the comparisons at the end.
    const AppliedBody old = r.applied;
    b2Body* b = r.body;
    if (want.type != old.type) b->SetType(ToB2(want.type));
    b->SetLinearDamping(want.linearDrag);
    b->SetAngularDamping(want.angularDrag);
    b->SetGravityScale(want.gravityScale);
    b->SetBullet(want.continuous);
    b->SetSleepingAllowed(want.canSleep);
    if (want.freezeRotation != b->IsFixedRotation()) b->SetFixedRotation(want.freezeRotation);
    // The body takes part only when the component asks for it and the record is enabled.
    if (b->IsEnabled() != (want.simulated && r.enabled)) b->SetEnabled(want.simulated && r.enabled);
    // Has to come before UpdateMass and UpdateFreeze, which read r.applied.
    r.applied = want;
    // A sleeping body given gravity or freed from a constraint must notice.
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    // Box2D recomputes mass from the fixtures when the type or fixed rotation changes, so the
    // chosen mass must be put back.
    if (want.type != old.type || want.mass != old.mass || want.useAutoMass != old.useAutoMass ||
        want.freezeRotation != old.freezeRotation)
        UpdateMass(r);
    // freezeRotation counts here too, since it decides which kind of joint is used.
    if (want.type != old.type || want.freezeX != old.freezeX || want.freezeY != old.freezeY ||
        want.freezeRotation != old.freezeRotation)
        UpdateFreeze(r);
}

void PhysicsSystem::UpdateMass(BodyRec& r) {
    b2Body* b = r.body;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    if (!r.rb || r.applied.useAutoMass) return;
    // Keep the colliders' distribution of mass, scaled to the body's mass.
    b2MassData md;
    b->GetMassData(&md);
    // Box2D gives inertia about the body's origin, so the centre's share is taken off, the rest
    // scaled, and the share added back for the new mass. Mass 2, c2 1 and inertia 5 leave 3 around
    // the centre; at mass 4 that becomes 3 * 2 + 4 * 1 = 10.
    const float c2 = b2Dot(md.center, md.center);
    const float scale = md.mass > 0 ? r.applied.mass / md.mass : 1.0f;
    const float aroundCenter = std::max(0.0f, md.I - md.mass * c2);
    md.mass = r.applied.mass;
    md.I = aroundCenter * scale + md.mass * c2;
    b->SetMassData(&md);
}

void PhysicsSystem::UpdateFreeze(BodyRec& r) {
    // The old joint is always dropped first, so the new one is anchored where the body is now.
    if (r.freeze) {
        world_->DestroyJoint(r.freeze);
        r.freeze = nullptr;
    }
    const AppliedBody& a = r.applied;
    if (r.body->GetType() != b2_dynamicBody || (!a.freezeX && !a.freezeY)) return;
    // Box2D has no per-axis locks: pin the body to the ground with a joint
    // that leaves exactly the free axes.
    const b2Vec2 anchor = r.body->GetWorldCenter();
    if (a.freezeX && a.freezeY) {
        if (a.freezeRotation) {
            b2WeldJointDef d;
            d.Initialize(ground_, r.body, anchor);
            r.freeze = world_->CreateJoint(&d);
        } else {
            b2RevoluteJointDef d;
            d.Initialize(ground_, r.body, anchor);
            r.freeze = world_->CreateJoint(&d);
        }
        return;
    }
    // The axis is the direction left free: with x frozen the body slides along y. A prismatic
    // joint also blocks turning, a wheel joint allows it.
    const b2Vec2 axis = a.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0);
    if (a.freezeRotation) {
        b2PrismaticJointDef d;
        d.Initialize(ground_, r.body, anchor, axis);
        r.freeze = world_->CreateJoint(&d);
    } else {
        b2WheelJointDef d;
        d.Initialize(ground_, r.body, anchor, axis);
        // Zero stiffness and damping leave no spring pulling the body back along the free axis.
        d.stiffness = 0;
        d.damping = 0;
        r.freeze = world_->CreateJoint(&d);
    }
}

}  // namespace kv::physics
