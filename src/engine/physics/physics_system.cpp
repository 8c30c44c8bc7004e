/*
 * Keeps a Box2D world in step with the scene's transforms, rigidbodies and colliders. FixedStep
 * pushes changed fields and poses into Box2D, steps, writes the poses of awake bodies back to
 * their transforms and then dispatches contacts. An attached collider has one host body: that of
 * the nearest rigidbody at or above it, the shared static body, or a static body of its own once
 * it has been moved. Transform versions tell moves by game code from the system's own writes, so
 * code here that writes a pose records the versions afterwards.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/convert.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace kv::physics {
namespace {

// Transform moves below this are rounding from our own write-back.
constexpr float kMoveTolerance = 1e-5f;

// The tolerance grows with the coordinate, as float rounding does: 1e-5 up to a size of 1, but
// 0.01 at 1000.
bool Differs(float a, float b) {
    return std::fabs(a - b) > kMoveTolerance * std::max(1.0f, std::fabs(a));
}

// A body's angle keeps counting past a full turn, so the difference is wrapped to -180..180 first:
// 725 against 5 degrees leaves 0.
bool AngleDiffers(float bodyRad, float transformDeg) {
    return std::fabs(std::remainder(bodyRad * kDeg - transformDeg, 360.0f)) > 1e-3f;
}

int DepthOf(const GameObject& o) {
    int d = 0;
    for (Transform* p = o.transform().parent(); p; p = p->parent()) ++d;
    return d;
}

}  // namespace

PhysicsSystem* CurrentPhysics() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsSystem>() : nullptr;
}

PhysicsSystem::PhysicsSystem() {
    world_ = std::make_unique<b2World>(b2Vec2(settings_.gravity.x, settings_.gravity.y));
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(this);
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    // shared_ is a record outside bodies_, so the loops that sync and write back bodies never
    // visit it. Both bodies use the default definition, which is static and at the origin.
    shared_.body = world_->CreateBody(&def);
    shared_.applied.type = RigidbodyType2D::Static;
}

PhysicsSystem::~PhysicsSystem() {
    // The listener is a member and the filter is this object, so the world lets go of both before
    // they are torn down.
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
}

void PhysicsSystem::ReportBad(const GameObject* obj, const std::string& what, const char* outcome) {
    LogError("physics: '" + (obj ? obj->name() : std::string("?")) + "': bad " + what + "; " +
             outcome);
}

// --- bodies --------------------------------------------------------------------

BodyRec& PhysicsSystem::NewRec(Rigidbody2D* rb, GameObject& obj, RigidbodyType2D type) {
    auto rec = std::make_unique<BodyRec>();
    rec->seq = nextSeq_++;
    rec->rb = rb;
    rec->obj = &obj;
    b2BodyDef def;
    def.type = ToB2(type);
    Vec3 p = obj.transform().position();
    float a = obj.transform().eulerAngles().z;
    if (!Finite(p.xy()) || !std::isfinite(a)) {
        // No good value to go back to: the origin, in the transform too.
        ReportBad(&obj, "position (not a finite number)", "put it at the origin");
        p = {};
        a = 0;
        obj.transform().SetPosition({0, 0, 0});
        obj.transform().SetEulerAngles({0, 0, 0});
    }
    def.position.Set(p.x, p.y);
    def.angle = a * kRad;
    // The record lives on the heap, so this pointer stays valid when bodies_ grows.
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    rec->body = world_->CreateBody(&def);
    rec->applied.type = type;
    // Taken after any reset to the origin, so the next SyncBody doesn't mistake the starting pose
    // for a move.
    rec->version = obj.transform().version();
    rec->depth = DepthOf(obj);
    BodyRec& r = *rec;
    bodies_.push_back(std::move(rec));
    writeOrderDirty_ = true;
    return r;
}

void PhysicsSystem::DestroyRec(BodyRec* r) {
    // The joint goes first: DestroyBody also destroys the joints attached to the body, which would
    // leave freeze dangling.
    if (r->freeze) world_->DestroyJoint(r->freeze);
    world_->DestroyBody(r->body);
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [r](auto& p) { return p.get() == r; });
    if (it != bodies_.end()) bodies_.erase(it);
    writeOrderDirty_ = true;
}

void PhysicsSystem::AddBody(Rigidbody2D& rb) {
    // A switched-off body keeps its record, so adding it again only enables it.
    if (rb.rec_) {
        SetBodyEnabled(rb, true);
        return;
    }
    BodyRec& r = NewRec(&rb, *rb.gameObject(), rb.bodyType);
    rb.rec_ = &r;
    r.applied = AppliedBody{};
    // The placeholder type must differ from the wanted one: Static if the body is to be dynamic,
    // Dynamic otherwise.
    r.applied.type = rb.bodyType == RigidbodyType2D::Dynamic ? RigidbodyType2D::Static
                                                             : RigidbodyType2D::Dynamic;
    ApplyBodyFields(r);  // everything differs from the placeholder: applies all
    // Through the setters: they check the values and keep the mirrors.
    rb.SetVelocity(rb.velocity_);
    rb.SetAngularVelocity(rb.angularVelocity_);
    // Takes over colliders at or below this object that so far hung on a static body or on a
    // rigidbody further up.
    ReattachColliders(rb.gameObject());
}

void PhysicsSystem::SetBodyEnabled(Rigidbody2D& rb, bool enabled) {
    BodyRec* r = rb.rec_;
    if (!r || r->enabled == enabled) return;
    r->enabled = enabled;
    if (enabled) {
        // The object may have moved while it was switched off.
        const Vec3 p = r->obj->transform().position();
        const float a = r->obj->transform().eulerAngles().z;
        if (Finite(p.xy()) && std::isfinite(a)) MoveBody(*r, {p.x, p.y}, a * kRad, false);
        // The pose has just been applied, so the next SyncBody needn't look at it again.
        r->version = r->obj->transform().version();
    }
    // A body that is enabled but not simulated stays switched off in Box2D.
    r->body->SetEnabled(enabled && r->applied.simulated);
}

void PhysicsSystem::RemoveBody(Rigidbody2D& rb) {
    BodyRec* r = rb.rec_;
    if (!r) return;
    // Saved before the body is destroyed; AddBody passes these fields through the setters, so a
    // body added again resumes with them.
    rb.velocity_ = V(r->body->GetLinearVelocity());
    rb.angularVelocity_ = r->body->GetAngularVelocity() * kDeg;
    // Must be cleared before ReattachColliders runs, because HostFor skips rigidbodies without a
    // record and so finds the next one up.
    rb.rec_ = nullptr;
    for (ColliderRec* c : r->colliders) {
        // ClearFixtures reaches the body through host, so host is reset only after it.
        ClearFixtures(*c);
        c->host = nullptr;
    }
    r->colliders.clear();
    DestroyRec(r);
    ReattachColliders(rb.gameObject());
}

namespace {
// Bodies resting on something that moves or vanishes would sleep on in mid-air.
void WakeTouching(b2Body* b) {
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
        if (e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
}
}  // namespace

// With teleportObject false the pose came from the transform and only Box2D is updated. With true
// the transform is written as well, keeping its z and its x and y angles, and the versions are
// recorded so that SyncBody doesn't read the write as a move by game code.
void PhysicsSystem::MoveBody(BodyRec& r, b2Vec2 p, float angleRad, bool teleportObject) {
    WakeTouching(r.body);
    r.body->SetTransform(p, angleRad);
    if (r.body->GetType() != b2_staticBody) r.body->SetAwake(true);
    if (r.freeze) UpdateFreeze(r);
    if (teleportObject) {
        Transform& t = r.obj->transform();
        const Vec3 old = t.position();
        t.SetPosition({p.x, p.y, old.z});
        const Vec3 e = t.eulerAngles();
        t.SetEulerAngles({e.x, e.y, angleRad * kDeg});
        RecordVersions(r);
    }
}

// --- colliders -----------------------------------------------------------------

BodyRec* PhysicsSystem::HostFor(Collider2D& c) {
    // The walk starts at the collider's own object, so the nearest rigidbody wins; one without a
    // record is passed over in favour of those above it.
    for (Transform* t = &c.gameObject()->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->rec_)
            return rb->rec_;
    return nullptr;
}

void PhysicsSystem::AddCollider(Collider2D& c) {
    if (c.rec_) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->seq = nextSeq_++;
    rec->col = &c;
    c.rec_ = rec.get();
    // The component keeps its own copy of the number, because RemoveCollider needs it for Flush
    // after the record is gone.
    c.seq_ = rec->seq;
    ColliderRec& cr = *rec;
    colliders_.push_back(std::move(rec));
    cr.transform = &c.gameObject()->transform();
    // Balanced by RemoveWatch in RemoveCollider. MarkBelow looks up onTransform_ only for watched
    // transforms, so without the watch moves would go unnoticed.
    cr.transform->AddWatch();
    onTransform_[cr.transform].push_back(&cr);
    cr.host = HostFor(c);
    if (!cr.host) cr.host = &shared_;
    cr.host->colliders.push_back(&cr);
    BuildFixtures(cr);
}

void PhysicsSystem::Detach(ColliderRec& c) {
    if (!c.host) return;
    ClearFixtures(c);
    std::erase(c.host->colliders, &c);
    // A rigidbody's body lives on with its mass updated and the shared body stays as it is. A
    // static body made for a moved collider has just that one collider, so it is destroyed along
    // with the attachment.
    if (c.host->rb)
        UpdateMass(*c.host);
    else if (c.host != &shared_)
        DestroyRec(c.host);
    c.host = nullptr;
}

// Detach comes first: destroying fixtures makes Box2D call EndContact, which reads the record
// through the fixture's user data, so the record is erased last.
void PhysicsSystem::RemoveCollider(Collider2D& c, bool destroyed) {
    if (ColliderRec* cr = c.rec_) {
        Detach(*cr);
        cr->transform->RemoveWatch();
        if (auto it = onTransform_.find(cr->transform); it != onTransform_.end()) {
            std::erase(it->second, cr);
            if (it->second.empty()) onTransform_.erase(it);
        }
        // A pointer left in changed_ would dangle when SyncIn walks the list.
        if (cr->changed) std::erase(changed_, cr);
        c.rec_ = nullptr;
        std::erase_if(colliders_, [cr](auto& p) { return p.get() == cr; });
    }
    // For a collider that is only removed, the pairs wait for the next Dispatch to report their
    // exits. One being destroyed can't wait, and its number works even if its record went earlier.
    if (destroyed && c.seq_) contacts_.Flush(c.seq_);
}

// Maps the object's origin and the tips of its unit axes to world space, then undoes the body's
// position and rotation. For a body at (10, 0) turned by 90 degrees, an object at (10, 2) gets the
// offset (2, 0). Box2D bodies have no scale, so scale stays in ex and ey and goes into the shapes.
Affine2 PhysicsSystem::ToBodySpace(const ColliderRec& c) const {
    const Transform& t = c.col->gameObject()->transform();
    const Vec3 o = t.TransformPoint({0, 0, 0});
    const Vec3 x = t.TransformPoint({1, 0, 0});
    const Vec3 y = t.TransformPoint({0, 1, 0});
    Vec3 bp{};
    b2Rot q(0);
    if (c.host->obj) {  // the shared static body sits at the origin
        const Transform& bt = c.host->obj->transform();
        bp = bt.position();
        q.Set(bt.eulerAngles().z * kRad);
    }
    Affine2 m;
    m.t = b2MulT(q, b2Vec2(o.x - bp.x, o.y - bp.y));
    m.ex = b2MulT(q, b2Vec2(x.x - o.x, x.y - o.y));
    m.ey = b2MulT(q, b2Vec2(y.x - o.x, y.y - o.y));
    return m;
}

void PhysicsSystem::BuildFixtures(ColliderRec& cr) {
    ClearFixtures(cr);
    Collider2D& c = *cr.col;
    // Bad values are replaced in the component too, so the fields agree with what the fixtures
    // use.
    auto sane = [&](float& v, float fallback, bool ok, const char* name) {
        if (ok) return;
        ReportBad(c.gameObject(), c.classInfo().name + " " + name, "used the default");
        v = fallback;
    };
    sane(c.friction_, 0.4f, std::isfinite(c.friction_) && c.friction_ >= 0,
         "friction (must be >= 0)");
    sane(c.bounciness_, 0, std::isfinite(c.bounciness_) && c.bounciness_ >= 0,
         "bounciness (must be >= 0)");
    sane(c.density_, 1, std::isfinite(c.density_) && c.density_ > 0, "density (must be > 0)");
    cr.layer = c.gameObject()->layer();
    // These copies record what the fixtures are built from; SyncCollider compares against them to
    // find out what has changed.
    cr.friction = c.friction_;
    cr.bounciness = c.bounciness_;
    GeometryWords(c, cr.geometry);
    cr.version = c.gameObject()->transform().version();
    cr.toBody = ToBodySpace(cr);
    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = c.density_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&cr);
    cr.fixtures = CreateFixtures(cr.host->body, c, cr.toBody, def);
    UpdateMass(*cr.host);
}

void PhysicsSystem::ClearFixtures(ColliderRec& cr) {
    // Neighbours are woken before the fixtures go, because DestroyFixture removes the contacts
    // this walk depends on.
    if (!cr.fixtures.empty()) WakeTouching(cr.host->body);
    for (b2Fixture* f : cr.fixtures) cr.host->body->DestroyFixture(f);
    cr.fixtures.clear();
}

// Finds the right host again for each collider, or only for those at or below the given object.
// Colliders without a host skip that test and are attached in any case, which is how RemoveBody's
// orphans find a new body.
void PhysicsSystem::ReattachColliders(const GameObject* under) {
    for (auto& p : colliders_) {
        ColliderRec& c = *p;
        if (under && c.host) {
            // Only colliders below the new body can change hands.
            const Transform* t = &c.col->gameObject()->transform();
            while (t && t != &under->transform()) t = t->parent();
            if (!t) continue;
        }
        BodyRec* want = HostFor(*c.col);
        // Both kinds of static host count as null, so a collider with a static body of its own
        // keeps it as long as no rigidbody claims it.
        BodyRec* have = c.host && c.host->rb ? c.host : nullptr;
        if (c.host && want == have) continue;
        Detach(c);
        c.host = want ? want : &shared_;
        c.host->colliders.push_back(&c);
        BuildFixtures(c);
    }
}

// --- stepping ------------------------------------------------------------------

void PhysicsSystem::SyncBody(BodyRec& r) {
    if (r.rb) {
        ApplyBodyFields(r);
        Rigidbody2D& rb = *r.rb;
        // Fields written since the last step (a runner "set", scene code).
        if (!(rb.velocity_ == r.mirroredVelocity)) {
            if (Finite(rb.velocity_)) {
                rb.SetVelocity(rb.velocity_);
            } else {
                ReportBad(r.obj, "velocity (not a finite number)");
                // Goes back to the last value known to both sides, which also stops the report
                // from repeating each step.
                rb.velocity_ = r.mirroredVelocity;
            }
        }
        if (rb.angularVelocity_ != r.mirroredAngular) {
            if (std::isfinite(rb.angularVelocity_)) {
                rb.SetAngularVelocity(rb.angularVelocity_);
            } else {
                ReportBad(r.obj, "angular velocity (not a finite number)");
                rb.angularVelocity_ = r.mirroredAngular;
            }
        }
    }
    Transform& t = r.obj->transform();
    const uint64_t v = t.version();
    if (v == r.version) return;
    r.version = v;
    // A new version can mean a new parent, and the write-back order depends on depth.
    const int depth = DepthOf(*r.obj);
    if (depth != r.depth) {
        r.depth = depth;
        writeOrderDirty_ = true;
    }
    const Vec3 p = t.position();
    const float a = t.eulerAngles().z;
    const b2Vec2 bp = r.body->GetPosition();
    if (!Finite(p.xy()) || !std::isfinite(a)) {
        // Unlike in NewRec there is a last pose to return to, the one held by the body.
        ReportBad(r.obj, "position or rotation (not a finite number)");
        t.SetPosition({bp.x, bp.y, std::isfinite(p.z) ? p.z : 0.0f});
        t.SetEulerAngles({0, 0, r.body->GetAngle() * kDeg});
        RecordVersions(r);
        return;
    }
    // The version also changes for z or scale. Comparing the pose avoids waking the body and its
    // neighbours when nothing moved in the plane.
    if (Differs(bp.x, p.x) || Differs(bp.y, p.y) || AngleDiffers(r.body->GetAngle(), a))
        MoveBody(r, {p.x, p.y}, a * kRad, false);
}

void PhysicsSystem::SyncCollider(ColliderRec& c) {
    Collider2D& col = *c.col;
    const int layer = col.gameObject()->layer();
    if (layer != c.layer) {
        c.layer = layer;
        // Box2D doesn't ask the filter again about existing contacts until a fixture is
        // refiltered.
        for (b2Fixture* f : c.fixtures) f->Refilter();
    }
    // Only listed colliders get here; a write that kept the value is a no-op.
    if (!GeometryMatches(col, c.geometry)) {
        // The rebuild reads friction, transform and the other fields afresh, so there is nothing
        // left to compare.
        BuildFixtures(c);
        return;
    }
    if (col.friction_ != c.friction || col.bounciness_ != c.bounciness) {
        if (!std::isfinite(col.friction_) || col.friction_ < 0 || !std::isfinite(col.bounciness_) ||
            col.bounciness_ < 0) {
            ReportBad(col.gameObject(),
                      col.classInfo().name + " friction or bounciness (must be finite and >= 0)");
            col.friction_ = c.friction;
            col.bounciness_ = c.bounciness;
        } else {
            c.friction = col.friction_;
            c.bounciness = col.bounciness_;
            for (b2Fixture* f : c.fixtures) {
                f->SetFriction(c.friction);
                f->SetRestitution(c.bounciness);
            }
            // Contacts keep the mixed values they were made with.
            for (b2ContactEdge* e = c.host->body->GetContactList(); e; e = e->next) {
                b2Contact* k = e->contact;
                if (std::find(c.fixtures.begin(), c.fixtures.end(), k->GetFixtureA()) !=
                        c.fixtures.end() ||
                    std::find(c.fixtures.begin(), c.fixtures.end(), k->GetFixtureB()) !=
                        c.fixtures.end()) {
                    k->ResetFriction();
                    k->ResetRestitution();
                }
            }
        }
    }
    const uint64_t v = col.gameObject()->transform().version();
    if (v == c.version) return;
    c.version = v;
    GameObject* obj = col.gameObject();
    const bool onBody = c.host->rb && c.host->obj == obj;
    // Re-parenting may hand the collider to another body (a collider on its
    // own body's object keeps it).
    if (!onBody) {
        BodyRec* want = HostFor(col);
        if (want != (c.host->rb ? c.host : nullptr)) {
            // Called for all colliders, since others may have been re-parented along with this
            // one. The rebuild there also records the new version and matrix.
            ReattachColliders();
            return;
        }
    }
    // On its body's root object only the scale reaches the shape: the common
    // case of a moved body needs no full transform.
    Affine2 m;
    const Transform& t = obj->transform();
    if (c.host->obj == obj && !t.parent()) {
        const Vec3 sc = t.localScale();
        m.ex = {sc.x, 0};
        m.ey = {0, sc.y};
    } else {
        m = ToBodySpace(c);
    }
    // A child collider that moved together with its body has a new version but the same matrix, so
    // its fixtures and contacts are kept.
    if (m.Near(c.toBody, kMoveTolerance)) return;
    if (c.host == &shared_) {
        // A static collider that game code moves gets a body of its own, so
        // later moves are a cheap teleport that keeps its contacts.
        Detach(c);
        // The new body starts at the object's pose and joins bodies_, so later moves reach it
        // through SyncBody while the matrix stays the same.
        c.host = &NewRec(nullptr, *obj, RigidbodyType2D::Static);
        c.host->colliders.push_back(&c);
    }
    BuildFixtures(c);
}

void PhysicsSystem::MarkChanged(ColliderRec& c) {
    // The flag keeps a collider from being listed twice, however many transforms above it changed.
    if (c.changed) return;
    c.changed = true;
    changed_.push_back(&c);
}

void PhysicsSystem::MarkBelow(const Transform& t) {
    if (t.watched())
        if (auto it = onTransform_.find(&t); it != onTransform_.end())
            for (ColliderRec* c : it->second) MarkChanged(*c);
    // Moving a transform moves its whole subtree, but branches without watched transforms are
    // skipped.
    for (int i = 0; i < t.childCount(); ++i)
        if (const Transform* child = t.GetChild(i); child->watchedBelow()) MarkBelow(*child);
}

void PhysicsSystem::OnWatchedChanges(const std::vector<Transform*>& changed) {
    for (const Transform* t : changed) MarkBelow(*t);
}

// Brings Box2D up to date with the scene before a step. Bodies go first: a non-finite pose is put
// right there, before colliders compute matrices from the transforms.
void PhysicsSystem::SyncIn() {
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    if (world) world->FlushWatchedChanges();  // lists the moved colliders
    if (changed_.empty()) return;
    // In creation order, as if every collider were checked.
    std::vector<ColliderRec*> due;
    // The list is swapped out and its flags cleared before any collider is synced, so one that is
    // marked again meanwhile lands in changed_ for the next step.
    due.swap(changed_);
    std::sort(due.begin(), due.end(),
              [](const ColliderRec* a, const ColliderRec* b) { return a->seq < b->seq; });
    for (ColliderRec* c : due) c->changed = false;
    for (ColliderRec* c : due) SyncCollider(*c);
}

// Hosted colliders are included because writing the body's transform changes theirs as well.
// SyncCollider then sees an unchanged version and returns early.
void PhysicsSystem::RecordVersions(BodyRec& r) {
    r.version = r.obj->transform().version();
    for (ColliderRec* c : r.colliders) c->version = c->col->gameObject()->transform().version();
}

void PhysicsSystem::RefreshWriteOrder() {
    if (!writeOrderDirty_) return;
    writeOrder_.clear();
    for (auto& b : bodies_)
        if (b->rb) writeOrder_.push_back(b.get());
    // Parents are written before children, since writing a parent carries its children along and
    // would displace a child already placed. The stable sort keeps creation order among equal
    // depths.
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyRec* a, const BodyRec* b) { return a->depth < b->depth; });
    writeOrderDirty_ = false;
}

void PhysicsSystem::WriteBack() {
    RefreshWriteOrder();
    for (BodyRec* r : writeOrder_) {
        b2Body* b = r->body;
        if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) continue;
        Transform& t = r->obj->transform();
        const b2Vec2 p = b->GetPosition();
        const Vec3 tp = t.position();
        bool wrote = false;
        // Skipping differences within rounding leaves the transform's version alone, so nothing is
        // marked as moved.
        if (Differs(p.x, tp.x) || Differs(p.y, tp.y)) {
            t.SetPosition({p.x, p.y, tp.z});
            wrote = true;
        }
        const Vec3 e = t.eulerAngles();
        if (AngleDiffers(b->GetAngle(), e.z)) {
            t.SetEulerAngles({e.x, e.y, b->GetAngle() * kDeg});
            wrote = true;
        }
        if (wrote) RecordVersions(*r);
    }
}

void PhysicsSystem::FixedStep(double dt) {
    fixedDt_ = static_cast<float>(dt);
    // A step of zero or less does nothing, which also protects the divisions by fixedDt_ below.
    if (fixedDt_ <= 0) return;
    SyncIn();
    RefreshWriteOrder();
    for (BodyRec* p : writeOrder_) {
        BodyRec& r = *p;
        if (!r.moving && !r.rotating) continue;
        b2Body* b = r.body;
        r.savedVelocity = b->GetLinearVelocity();
        r.savedAngular = b->GetAngularVelocity();
        // A requested move becomes the velocity that covers the distance in one step: from 1 to
        // 1.5 in 0.02 s is 25 units per second. Contacts are thus still solved on the way, unlike
        // with a teleport.
        if (r.moving) b->SetLinearVelocity((1.0f / fixedDt_) * (r.moveTarget - b->GetPosition()));
        if (r.rotating) b->SetAngularVelocity((r.rotateTarget - b->GetAngle()) / fixedDt_);
        // Box2D doesn't advance sleeping bodies, so the move would have no effect.
        b->SetAwake(true);
    }
    world_->Step(fixedDt_, settings_.velocityIterations, settings_.positionIterations);
    // Static hosts never move on their own: only bodies of components.
    for (BodyRec* p : writeOrder_) {
        BodyRec& r = *p;
        b2Body* b = r.body;
        if (r.moving || r.rotating) {
            // Kinematic bodies aren't stopped by contacts, so they are put exactly on the target.
            // A dynamic body may have been blocked and stays where the solver left it.
            if (b->GetType() == b2_kinematicBody)
                b->SetTransform(r.moving ? r.moveTarget : b->GetPosition(),
                                r.rotating ? r.rotateTarget : b->GetAngle());
            // The travel speed served this step only; without this the body would fly on with it.
            if (r.moving) b->SetLinearVelocity(r.savedVelocity);
            if (r.rotating) b->SetAngularVelocity(r.savedAngular);
            r.moving = r.rotating = false;
        }
        if (b->GetType() == b2_staticBody) continue;
        if (!Finite(V(b->GetPosition())) || !Finite(V(b->GetLinearVelocity())) ||
            !std::isfinite(b->GetAngle()) || !std::isfinite(b->GetAngularVelocity())) {
            // The transform still holds the pose from before the step.
            ReportBad(r.obj, "simulated position or velocity (not a finite number)");
            const Vec3 tp = r.obj->transform().position();
            b->SetTransform({tp.x, tp.y}, r.obj->transform().eulerAngles().z * kRad);
            b->SetLinearVelocity({0, 0});
            b->SetAngularVelocity(0);
        }
        if (r.rb) {
            // Mirrored into the fields so watches and traces show them.
            r.rb->velocity_ = r.mirroredVelocity = V(b->GetLinearVelocity());
            r.rb->angularVelocity_ = r.mirroredAngular = b->GetAngularVelocity() * kDeg;
        }
    }
    // Poses are written before contacts are dispatched, so handlers see transforms that match the
    // finished step.
    WriteBack();
    contacts_.Dispatch();
}

// Before any system that reads transforms the bodies wrote.
KV_SYSTEM(PhysicsSystem, 100);

}  // namespace kv::physics
