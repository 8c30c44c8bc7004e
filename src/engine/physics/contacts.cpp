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

ObjectRef BodyObject(const ColliderRec& c) {
    return c.host && c.host->rb ? ObjectRef(c.host->obj) : ObjectRef(c.col->gameObject());
}

}  // namespace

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
    ++p->touching;
    p->begun = true;
    // Keep the first points now, so a contact that ends within the same
    // step still reports where it was.
    if (p->touching == 1 && !key.sensor) Measure(key, *p);
}

void ContactBook::EndContact(b2Contact* contact) {
    PairState* p = Find(contact, nullptr, false);
    if (!p) return;
    auto it = std::find(p->contacts.begin(), p->contacts.end(), contact);
    if (it == p->contacts.end()) return;
    p->contacts.erase(it);
    --p->touching;
}

void ContactBook::Measure(const PairKey& key, PairState& p) {
    std::vector<ContactPoint2D> points;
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
            if (points.empty()) {
                b2Body* low = (aIsLow ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
                b2Body* high = (aIsLow ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
                relative = V(high->GetLinearVelocityFromWorldPoint(wm.points[i]) -
                             low->GetLinearVelocityFromWorldPoint(wm.points[i]));
            }
            points.push_back({V(wm.points[i]), V(normal), wm.separations[i]});
        }
    }
    if (!points.empty()) {
        p.lastPoints = std::move(points);
        p.lastRelative = relative;
    }
}

void ContactBook::Dispatch() {
    std::vector<Event> events;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const PairKey& key = it->first;
        PairState& p = it->second;
        const bool now = p.touching > 0;
        if (now && !key.sensor) Measure(key, p);
        auto add = [&](Kind k) {
            events.push_back({k, key.sensor, p.colA, p.colB, p.bodyObjA, p.bodyObjB,
                              key.sensor ? std::vector<ContactPoint2D>{} : p.lastPoints,
                              p.lastRelative});
        };
        if (now) {
            add(p.reported ? Kind::Stay : Kind::Enter);
        } else if (p.reported) {
            add(Kind::Exit);
        } else if (p.begun) {
            add(Kind::Enter);  // began and ended within one step
            add(Kind::Exit);
        }
        p.reported = now;
        p.begun = false;
        it = now ? std::next(it) : pairs_.erase(it);
    }
    delivering_ = true;
    for (const Event& e : events) Deliver(e);
    // Exits of colliders destroyed by the handlers above.
    while (!late_.empty()) {
        std::vector<Event> late;
        late.swap(late_);
        for (const Event& e : late) Deliver(e);
    }
    delivering_ = false;
}

void ContactBook::Flush(uint64_t seq) {
    std::vector<Event> events;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a != seq && it->first.b != seq) {
            ++it;
            continue;
        }
        PairState& p = it->second;
        if (p.reported || p.begun) {
            if (!p.reported)
                events.push_back({Kind::Enter, it->first.sensor, p.colA, p.colB, p.bodyObjA,
                                  p.bodyObjB, p.lastPoints, p.lastRelative});
            events.push_back({Kind::Exit, it->first.sensor, p.colA, p.colB, p.bodyObjA, p.bodyObjB,
                              it->first.sensor ? std::vector<ContactPoint2D>{} : p.lastPoints,
                              p.lastRelative});
        }
        it = pairs_.erase(it);
    }
    if (delivering_) {
        for (auto& e : events) late_.push_back(std::move(e));
        return;
    }
    delivering_ = true;
    for (const Event& e : events) Deliver(e);
    delivering_ = false;
}

void ContactBook::Deliver(const Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) return;
    DeliverSide(e, *b, e.bodyB, *a, false);
    DeliverSide(e, *a, e.bodyA, *b, true);
}

void ContactBook::DeliverSide(const Event& e, Collider2D& self, ObjectRef bodyObj,
                              Collider2D& other, bool flip) {
    GameObject* targets[2] = {self.gameObject(), bodyObj.get()};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    Collision2D col;
    if (!e.sensor) {
        col.collider = &other;
        col.gameObject = other.gameObject();
        col.rigidbody = other.attachedRigidbody();
        col.otherCollider = &self;
        col.contacts = e.points;
        col.relativeVelocity = flip ? e.relative : -e.relative;
        if (flip)
            for (auto& cp : col.contacts) cp.normal = -cp.normal;
    }
    const Ref<Collider2D> otherRef(&other);
    for (GameObject* obj : targets) {
        if (!obj || obj->destroyed() || !obj->activeInHierarchy()) continue;
        std::vector<HandleId> comps;
        for (auto& c : obj->components()) comps.push_back(c->handle());
        const ObjectRef objRef(obj);
        for (HandleId id : comps) {
            auto* c = static_cast<Component*>(handles::Resolve(id));
            // A handler may have switched the object off or dropped the other side.
            if (!c || !objRef || !obj->activeInHierarchy() || !otherRef) break;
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
