#pragma once
// Contact bookkeeping between colliders. Box2D reports fixture contacts as
// they begin and end, inside the step and when fixtures are destroyed; this
// book only records them, per pair of colliders, and after the step turns the
// pairs into enter, stay and exit reports for the components of both objects.
#include <box2d/box2d.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/physics.h"

namespace kv::physics {

struct ColliderRec;

struct PairKey {
    uint64_t a = 0, b = 0;  // collider sequence numbers, a < b
    bool sensor = false;
    auto operator<=>(const PairKey&) const = default;
};

struct PairState {
    Ref<Collider2D> colA, colB;
    ObjectRef bodyObjA, bodyObjB;  // objects of the bodies they were attached to
    int touching = 0;              // touching fixture contacts
    bool reported = false;         // touching at the last report
    bool begun = false;            // a contact began since the last report
    std::vector<b2Contact*> contacts;
    std::vector<ContactPoint2D> lastPoints;  // normals point from A toward B
    Vec2 lastRelative;                       // velocity of B relative to A
};

class ContactBook : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Reports every pair's change since the last call.
    void Dispatch();
    /// Reports the end of every contact of a collider that is going away, at
    /// once, while its component can still be named.
    void Flush(uint64_t colliderSeq);
    void Clear() { pairs_.clear(); }
    size_t PairCount() const { return pairs_.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    // Points live in a pool beside the events, so a step reuses its buffers.
    struct Event {
        Kind kind;
        bool sensor;
        Ref<Collider2D> a, b;
        ObjectRef bodyA, bodyB;
        size_t first, count;  // in the pool
        Vec2 relative;
    };
    struct Batch {
        std::vector<Event> events;
        std::vector<ContactPoint2D> pool;
        void Clear() {
            events.clear();
            pool.clear();
        }
        void Add(Kind k, const PairKey& key, const PairState& p);
    };
    PairState* Find(b2Contact* contact, PairKey* keyOut, bool create);
    void Measure(const PairKey& key, PairState& p);
    void DeliverAll(const Batch& batch);
    void DeliverSide(const Event& e, const Batch& batch, Collider2D& self, ObjectRef bodyObj,
                     Collider2D& other, bool flip);

    std::map<PairKey, PairState> pairs_;
    bool delivering_ = false;
    Batch step_, late_;  // late: exits of colliders destroyed while delivering
    std::vector<ContactPoint2D> measured_;
    Collision2D scratch_;
    std::vector<HandleId> receivers_;
};

}  // namespace kv::physics
