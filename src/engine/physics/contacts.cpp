/*
 * Turns Box2D contact callbacks into enter, stay and exit calls on components. BeginContact and
 * EndContact only edit the pair map; Dispatch, run after the step, compares each pair with what
 * was last reported, copies the outcome into a batch of events and then delivers it. Flush does
 * the same at once for one collider, but while a delivery is running it queues into late_, which
 * the running loop drains. Handlers run after the walk over the map has ended, so they may destroy
 * colliders and thereby change it.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace kv::physics {
namespace {

ColliderRec* RecOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
}

Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

// A host without a Rigidbody2D is one of the static bodies, so the collider's own object stands in
// for the body's object.
ObjectRef BodyObject(const ColliderRec& c) {
    return c.host && c.host->rb ? ObjectRef(c.host->obj) : ObjectRef(c.col->gameObject());
}

}  // namespace

// The key is ordered by sequence number, so colliders 7 and 3 give {3, 7} whichever fixture Box2D
// calls A. The sensor flag is part of the key: solid and trigger contacts of the same two
// colliders are tracked and reported apart. Returns null if a fixture has no record, or if the
// pair is unknown and create is false.
PairState* ContactBook::Find(b2Contact* contact, PairKey* keyOut, bool create) {
    ColliderRec* ra = RecOf(contact->GetFixtureA());
    ColliderRec* rb = RecOf(contact->GetFixtureB());
    if (!ra || !rb) return nullptr;
    PairKey key{std::min(ra->seq, rb->seq), std::max(ra->seq, rb->seq),
                contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()};
    if (keyOut) *keyOut = key;
    auto it = pairs_.find(key);
    if (it != pairs_.end()) return &it->second;
    if (!create) return nullptr;
    PairState& p = pairs_[key];
    // A and B must follow the key's order, since Measure orients normals and velocity by key.a.
    // The objects are taken now because a collider may have lost its host by the time the exit is
    // reported.
    ColliderRec* lo = ra->seq == key.a ? ra : rb;
    ColliderRec* hi = lo == ra ? rb : ra;
    p.colA = lo->col;
    p.colB = hi->col;
    p.bodyObjA = BodyObject(*lo);
    p.bodyObjB = BodyObject(*hi);
    return &p;
}

void ContactBook::BeginContact(b2Contact* contact) {
    PairKey key;
    PairState* p = Find(contact, &key, true);
    if (!p) return;
    p->contacts.push_back(contact);
    // Colliders can own several fixtures, so one pair may have several contacts; it counts as
    // touching until the last of them ends.
    ++p->touching;
    p->begun = true;
    // Keep the first points now, so a contact that ends within the same
    // step still reports where it was.
    if (p->touching == 1 && !key.sensor) Measure(key, *p);
}

// Leaves the entry in the map even when the count drops to zero, because Dispatch or Flush still
// has to report the exit from it.
void ContactBook::EndContact(b2Contact* contact) {
    PairState* p = Find(contact, nullptr, false);
    if (!p) return;
    auto it = std::find(p->contacts.begin(), p->contacts.end(), contact);
    // Only a listed contact lowers the count, which keeps touching equal to contacts.size().
    if (it == p->contacts.end()) return;
    p->contacts.erase(it);
    --p->touching;
}

void ContactBook::Measure(const PairKey& key, PairState& p) {
    measured_.clear();
    Vec2 relative;
    for (b2Contact* c : p.contacts) {
        const int n = c->GetManifold()->pointCount;
        if (n == 0 || !c->IsTouching()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to fixture B; ours from the
        // pair's lower collider to the higher one.
        const bool aIsLow = RecOf(c->GetFixtureA())->seq == key.a;
        const b2Vec2 normal = aIsLow ? wm.normal : -wm.normal;
        for (int i = 0; i < n; ++i) {
            // The relative velocity is taken at the first point only; on spinning bodies it
            // differs from point to point.
            if (measured_.empty()) {
                b2Body* low = (aIsLow ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
                b2Body* high = (aIsLow ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
                relative = V(high->GetLinearVelocityFromWorldPoint(wm.points[i]) -
                             low->GetLinearVelocityFromWorldPoint(wm.points[i]));
            }
            measured_.push_back({V(wm.points[i]), V(normal), wm.separations[i]});
        }
    }
    // No points (a contact about to end): keep the last ones.
    if (!measured_.empty()) {
        // Swapping hands the old buffer to measured_, so its capacity serves the next call.
        p.lastPoints.swap(measured_);
        p.lastRelative = relative;
    }
}

// Copies the points, as the pair may be erased right after. Events hold an offset, which stays
// valid when the pool grows: with 4 points pooled, a pair with 2 gets first 4 and count 2.
void ContactBook::Batch::Add(Kind k, const PairKey& key, const PairState& p) {
    const size_t first = pool.size();
    if (!key.sensor) pool.insert(pool.end(), p.lastPoints.begin(), p.lastPoints.end());
    events.push_back({k, key.sensor, p.colA, p.colB, p.bodyObjA, p.bodyObjB, first,
                      pool.size() - first, p.lastRelative});
}

void ContactBook::Dispatch() {
    step_.Clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const PairKey& key = it->first;
        PairState& p = it->second;
        // The choice rests on the state now against the last report. A reported pair that parted
        // and met again since then is touching now, so it yields a single Stay and no Exit or
        // Enter.
        const bool now = p.touching > 0;
        if (now && !key.sensor) Measure(key, p);
        if (now) {
            step_.Add(p.reported ? Kind::Stay : Kind::Enter, key, p);
        } else if (p.reported) {
            step_.Add(Kind::Exit, key, p);
        } else if (p.begun) {
            step_.Add(Kind::Enter, key, p);  // began and ended within one step
            step_.Add(Kind::Exit, key, p);
        }
        p.reported = now;
        p.begun = false;
        it = now ? std::next(it) : pairs_.erase(it);
    }
    delivering_ = true;
    DeliverAll(step_);
    while (!late_.events.empty()) {
        Batch late;
        // The queue is swapped out before delivery because handlers may append to late_ while this
        // batch is being walked.
        std::swap(late, late_);
        DeliverAll(late);
    }
    delivering_ = false;
}

void ContactBook::Flush(uint64_t seq) {
    Batch local;
    Batch& into = delivering_ ? late_ : local;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a != seq && it->first.b != seq) {
            ++it;
            continue;
        }
        if (it->second.reported || it->second.begun) {
            // A contact that was never reported gets its Enter first, so that handlers see the two
            // calls in matching order.
            if (!it->second.reported) into.Add(Kind::Enter, it->first, it->second);
            into.Add(Kind::Exit, it->first, it->second);
        }
        it = pairs_.erase(it);
    }
    if (delivering_ || local.events.empty()) return;
    delivering_ = true;
    DeliverAll(local);
    while (!late_.events.empty()) {
        Batch late;
        std::swap(late, late_);
        DeliverAll(late);
    }
    delivering_ = false;
}

void ContactBook::DeliverAll(const Batch& batch) {
    for (const Event& e : batch.events) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        // If either collider no longer resolves, the event is dropped for both sides.
        if (!a || !b) continue;
        DeliverSide(e, batch, *b, e.bodyB, *a, false);
        DeliverSide(e, batch, *a, e.bodyA, *b, true);
    }
}

// Stored values describe B as seen from A, and each side is told about the other. If A rests and B
// moves at (0, -5), A receives (0, -5) and B receives (0, 5). Normals are turned to point at the
// receiver.
void ContactBook::DeliverSide(const Event& e, const Batch& batch, Collider2D& self,
                              ObjectRef bodyObj, Collider2D& other, bool flip) {
    GameObject* targets[2] = {self.gameObject(), bodyObj.get()};
    // A collider on its body's own object would otherwise get each call twice.
    if (targets[1] == targets[0]) targets[1] = nullptr;
    Collision2D& col = scratch_;
    if (!e.sensor) {
        col.collider = &other;
        col.gameObject = other.gameObject();
        col.rigidbody = other.attachedRigidbody();
        col.otherCollider = &self;
        col.contacts.assign(batch.pool.begin() + static_cast<long>(e.first),
                            batch.pool.begin() + static_cast<long>(e.first + e.count));
        col.relativeVelocity = flip ? e.relative : -e.relative;
        if (flip)
            for (auto& cp : col.contacts) cp.normal = -cp.normal;
    }
    // A handle rather than the reference, so the loop can notice that a handler destroyed the
    // other collider.
    const Ref<Collider2D> otherRef(&other);
    for (GameObject* obj : targets) {
        if (!obj || obj->destroyed() || !obj->activeInHierarchy()) continue;
        // Handlers may add components; walk a snapshot of handles, of the
        // components that have a handler at all.
        receivers_.clear();
        for (auto& c : obj->components())
            if (c->classInfo().hasContactHandlers) receivers_.push_back(c->handle());
        const ObjectRef objRef(obj);
        for (HandleId id : receivers_) {
            auto* c = static_cast<Component*>(handles::Resolve(id));
            // On a live object, an enabled component that is not active is a
            // destroyed one.
            if (!c || (c->enabled() && !c->isActiveAndEnabled() && obj->activeInHierarchy()))
                continue;
            // A handler may have switched the object off or dropped the other side.
            if (!objRef || !obj->activeInHierarchy() || !otherRef) break;
            switch (e.kind) {
                case Kind::Enter:
                    e.sensor ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(col);
                    break;
                case Kind::Stay:
                    e.sensor ? c->OnTriggerStay2D(other) : c->OnCollisionStay2D(col);
                    break;
                case Kind::Exit:
                    e.sensor ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(col);
                    break;
            }
        }
    }
}

}  // namespace kv::physics
