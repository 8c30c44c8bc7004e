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
    struct Event {
        Kind kind;
        bool sensor;
        Ref<Collider2D> a, b;
        ObjectRef bodyA, bodyB;
        std::vector<ContactPoint2D> points;
        Vec2 relative;
    };
    PairState* Find(b2Contact* contact, PairKey* keyOut, bool create);
    void Measure(const PairKey& key, PairState& p);
    void Deliver(const Event& e);
    void DeliverSide(const Event& e, Collider2D& self, ObjectRef bodyObj, Collider2D& other,
                     bool flip);

    std::map<PairKey, PairState> pairs_;
    bool delivering_ = false;
    std::vector<Event> late_;  // flushed while delivering
};

}  // namespace kv::physics
