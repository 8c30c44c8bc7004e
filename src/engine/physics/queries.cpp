// Physics2D: ray casts, line tests, overlaps, gravity and layers.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "platform/log.h"

namespace kv {
namespace {

using physics::ColliderRec;
using physics::CurrentPhysics;
using physics::PhysicsSystem;

// The pointer sits in the fixture's user data as an integer. Zero means no record, which
// Filter::Accepts turns down, so code that runs after Accepts uses the result without a test.
ColliderRec* RecOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
}
b2Vec2 B(Vec2 v) {
    return {v.x, v.y};
}
Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

// Bit n of the mask stands for layer n, so a mask of 5 lets layers 0 and 2 through. It is read as
// unsigned so that bit 31 shifts down like the others.
struct Filter {
    int mask;
    bool triggers;
    bool Accepts(b2Fixture* f) const {
        const ColliderRec* r = RecOf(f);
        // The object's layer as it is now: a change made this frame counts.
        return r && ((static_cast<uint32_t>(mask) >> (r->col->gameObject()->layer() & 31)) & 1u) &&
               (triggers || !f->IsSensor());
    }
};

Filter MakeFilter(const PhysicsSystem& s, int mask) {
    return {mask, s.settings().queriesHitTriggers};
}

// Colliders whose shape contains a point, earliest first.
std::vector<ColliderRec*> CollidersAt(PhysicsSystem& s, b2Vec2 p, const Filter& filter) {
    // The tree reports fixtures by bounding boxes that are larger than the shapes, so TestPoint
    // decides. Returning true asks for the next one. Edges and chains have no inside in Box2D and
    // are not found by a point.
    struct Cb : b2QueryCallback {
        b2Vec2 p;
        const Filter* filter;
        std::vector<ColliderRec*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (filter->Accepts(f) && f->TestPoint(p)) found.push_back(RecOf(f));
            return true;
        }
    } cb;
    cb.p = p;
    cb.filter = &filter;
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    s.b2world().QueryAABB(&cb, box);
    // A collider built from several fixtures can be found several times. Its entries share one
    // seq, so the sort puts them side by side, which std::unique needs.
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->seq < b->seq; });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    return cb.found;
}

// With ok false, origin and dir are left unset, so CastFirst and CastAll test ok before they read
// them. Otherwise dir has length 1.
struct Ray {
    b2Vec2 origin, dir;
    float length = 0;
    bool ok = false;
};

// Splits the arguments into a unit direction and a length: direction (3, 4) with distance 10 gives
// dir (0.6, 0.8) and length 10. An infinite distance is accepted and cut to kUnlimited.
Ray MakeRay(const char* what, Vec2 origin, Vec2 direction, float distance) {
    Ray r;
    if (!PhysicsSystem::Finite(origin) || !PhysicsSystem::Finite(direction) ||
        std::isnan(distance)) {
        LogError(std::string("Physics2D.") + what +
                 ": origin, direction or length is not a finite number");
        return r;
    }
    const float len = direction.Length();
    // A direction without length or a distance of zero or less is not logged; the query just finds
    // nothing. The test has to come before the division by len.
    if (len < 1e-9f || !(distance > 0)) return r;
    r.origin = B(origin);
    r.dir = (1.0f / len) * B(direction);
    r.length = std::min(distance, Physics2D::kUnlimited);
    r.ok = true;
    return r;
}

// The fraction counts along the whole ray, so 0.25 of a ray of length 20 is a distance of 5.
RaycastHit2D HitAt(ColliderRec* rec, b2Vec2 point, b2Vec2 normal, float fraction, const Ray& ray) {
    RaycastHit2D h;
    h.collider = rec->col;
    h.point = V(point);
    h.normal = V(normal);
    h.fraction = fraction;
    h.distance = fraction * ray.length;
    h.valid = true;
    return h;
}

// Box2D's polygon ray test ignores the polygon's rounding radius, so a
// rounded polygon (our capsules) would only be hit on its thin core. This
// walks the broad phase as b2World::RayCast does and tests rounded
// polygons as what they are: the polygon grown by its radius.
bool RayVsRoundedPolygon(const b2PolygonShape& poly, const b2Transform& xf,
                         const b2RayCastInput& in, b2RayCastOutput* out) {
    // d keeps its full length, so each t is a fraction of the way from p1 to p2, as Box2D expects
    // in the output. The result is the smallest t over the pushed-out faces and the corner discs.
    const float r = poly.m_radius;
    const b2Vec2 p = in.p1, d = in.p2 - in.p1;
    const float dd = b2Dot(d, d);
    if (dd <= 0) return false;
    float best = in.maxFraction;
    b2Vec2 bestN(0, 0);
    bool hit = false;
    const int n = poly.m_count;
    // A start inside the rounded shape reports nothing, like every query.
    b2Vec2 local = b2MulT(xf, p);
    // The largest signed distance to a face line, measured in the body's own space, where vertices
    // and normals are stored. Zero or less puts the start in the core polygon.
    float outside = -b2_maxFloat;
    for (int i = 0; i < n; ++i)
        outside = std::max(outside, b2Dot(poly.m_normals[i], local - poly.m_vertices[i]));
    if (outside <= 0) return false;
    if (outside <= r) {
        // Within the rounding of a face: inside unless past a corner's disc.
        bool inside = true;
        // Vertex i joins faces i - 1 and i; a point in front of both lies beyond that corner. With
        // r = 1, the corner at (0, 0) and normals (1, 0) and (0, 1), the start (0.8, 0.8) is
        // within 1 of both faces, yet its squared distance 1.28 exceeds 1, so it is outside.
        for (int i = 0; i < n; ++i) {
            const float a = b2Dot(poly.m_normals[i], local - poly.m_vertices[i]);
            const float b = b2Dot(poly.m_normals[(i + n - 1) % n], local - poly.m_vertices[i]);
            if (a > 0 && b > 0 && (local - poly.m_vertices[i]).LengthSquared() > r * r)
                inside = false;
        }
        if (inside) return false;
    }
    for (int i = 0; i < n; ++i) {
        const b2Vec2 v1 = b2Mul(xf, poly.m_vertices[i]);
        const b2Vec2 v2 = b2Mul(xf, poly.m_vertices[(i + 1) % n]);
        const b2Vec2 nrm = b2Mul(xf.q, poly.m_normals[i]);
        // The face pushed out by the radius.
        const float denom = b2Dot(nrm, d);
        // At zero or above the ray runs along the face or leaves through it, and the division
        // below needs a non-zero value.
        if (denom < 0) {
            // With the face at x = 2, r = 0.5 and a ray from x = 10 with d = (-10, 0), the
            // pushed-out face is at 2.5 and t = -7.5 / -10 = 0.75.
            const float t = b2Dot(nrm, v1 + r * nrm - p) / denom;
            if (t >= 0 && t <= best) {
                const b2Vec2 q = p + t * d;
                const b2Vec2 e = v2 - v1;
                const float s = b2Dot(q - (v1 + r * nrm), e) / b2Dot(e, e);
                // s runs from 0 at v1 to 1 at v2. Past either end the border is a corner's arc,
                // which the disc test handles.
                if (s >= 0 && s <= 1) {
                    best = t;
                    bestN = nrm;
                    hit = true;
                }
            }
        }
        // The corner's disc.
        const b2Vec2 m = p - v1;
        // Solves |m + t * d| = r for the smaller t, where the ray enters. For m = (-5, 0), d =
        // (10, 0) and r = 1: b = -50, c = 24, dd = 100, disc = 100 and t = (50 - 10) / 100 = 0.4,
        // which is x = -1.
        const float b = b2Dot(m, d), c = b2Dot(m, m) - r * r;
        const float disc = b * b - dd * c;
        if (c > 0 && disc >= 0) {
            const float t = (-b - std::sqrt(disc)) / dd;
            if (t >= 0 && t <= best) {
                best = t;
                bestN = p + t * d - v1;
                bestN.Normalize();
                hit = true;
            }
        }
    }
    if (!hit) return false;
    out->fraction = best;
    out->normal = bestN;
    return true;
}

// The value returned for each proxy steers the walk: a negative one leaves the ray as it is, 0
// ends the walk, and a positive one becomes the new maxFraction.
void WorldRayCast(const b2World& world, b2RayCastCallback* cb, b2Vec2 a, b2Vec2 b) {
    struct Walk {
        const b2BroadPhase* bp;
        b2RayCastCallback* cb;
        float RayCastCallback(const b2RayCastInput& in, int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(bp->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            b2RayCastOutput out;
            const b2Shape* shape = f->GetShape();
            bool hit;
            // Plain polygons carry just the skin b2_polygonRadius and go to Box2D's own test. A
            // larger radius, from a capsule or a box with an edgeRadius, needs the rounded one.
            if (shape->GetType() == b2Shape::e_polygon && shape->m_radius > 2 * b2_polygonRadius)
                hit = RayVsRoundedPolygon(*static_cast<const b2PolygonShape*>(shape),
                                          f->GetBody()->GetTransform(), in, &out);
            else
                hit = f->RayCast(&out, in, proxy->childIndex);
            if (!hit) return in.maxFraction;
            const float t = out.fraction;
            return cb->ReportFixture(f, (1.0f - t) * in.p1 + t * in.p2, out.normal, t);
        }
    } walk{&world.GetContactManager().m_broadPhase, cb};
    b2RayCastInput in;
    in.p1 = a;
    in.p2 = b;
    in.maxFraction = 1.0f;
    walk.bp->RayCast(&walk, in);
}

// The nearest hit; equal distances go to the earlier collider, whatever
// order the tree reports them in.
RaycastHit2D CastFirst(const Ray& ray, int mask) {
    PhysicsSystem* s = CurrentPhysics();
    if (!s || !ray.ok) return {};
    const Filter filter = MakeFilter(*s, mask);
    // A start inside a collider is a hit at distance 0 whose normal points back along the ray.
    // Among several, the earliest created wins.
    if (s->settings().queriesStartInColliders) {
        auto inside = CollidersAt(*s, ray.origin, filter);
        if (!inside.empty()) return HitAt(inside[0], ray.origin, -ray.dir, 0, ray);
    }
    struct Cb : b2RayCastCallback {
        const Filter* filter;
        const Ray* ray;
        RaycastHit2D best;
        uint64_t bestSeq = 0;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            // -1 passes over the fixture without shortening the ray, so a filtered collider does
            // not hide what is behind it.
            if (!filter->Accepts(f)) return -1;
            ColliderRec* rec = RecOf(f);
            if (!best.valid || fraction < best.fraction ||
                (fraction == best.fraction && rec->seq < bestSeq)) {
                best = HitAt(rec, point, normal, fraction, *ray);
                bestSeq = rec->seq;
            }
            // Cuts the ray at this hit, so the tree can skip whatever lies farther away.
            return fraction;
        }
    } cb;
    cb.filter = &filter;
    cb.ray = &ray;
    WorldRayCast(s->b2world(), &cb, ray.origin, ray.origin + ray.length * ray.dir);
    return cb.best;
}

// Every hit, nearest first, each collider once.
std::vector<RaycastHit2D> CastAll(const Ray& ray, int mask) {
    std::vector<RaycastHit2D> hits;
    PhysicsSystem* s = CurrentPhysics();
    if (!s || !ray.ok) return hits;
    const Filter filter = MakeFilter(*s, mask);
    std::vector<std::pair<RaycastHit2D, uint64_t>> found;
    // These entries have fraction 0, and the callback replaces an entry just for a smaller
    // fraction, so they stay even if the ray also hits the same collider.
    if (s->settings().queriesStartInColliders)
        for (ColliderRec* r : CollidersAt(*s, ray.origin, filter))
            found.push_back({HitAt(r, ray.origin, -ray.dir, 0, ray), r->seq});
    struct Cb : b2RayCastCallback {
        const Filter* filter;
        const Ray* ray;
        std::vector<std::pair<RaycastHit2D, uint64_t>>* found;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (!filter->Accepts(f)) return -1;
            ColliderRec* rec = RecOf(f);
            // Several fixtures of one collider share an entry: pieces struck at 0.6 and then 0.3
            // leave a single hit at 0.3.
            for (auto& [h, seq] : *found)
                if (seq == rec->seq) {
                    if (fraction < h.fraction) h = HitAt(rec, point, normal, fraction, *ray);
                    return 1;
                }
            found->push_back({HitAt(rec, point, normal, fraction, *ray), rec->seq});
            // Keeps the ray at full length, since colliders behind this one are wanted too.
            return 1;
        }
    } cb;
    cb.filter = &filter;
    cb.ray = &ray;
    cb.found = &found;
    WorldRayCast(s->b2world(), &cb, ray.origin, ray.origin + ray.length * ray.dir);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.fraction != b.first.fraction ? a.first.fraction < b.first.fraction
                                                    : a.second < b.second;
    });
    for (auto& [h, seq] : found) hits.push_back(h);
    return hits;
}

}  // namespace

// A reference is returned, so the miss case needs a string that outlives the call.
const std::string& RaycastHit2D::tag() const {
    static const std::string none;
    return collider ? collider->gameObject()->tag() : none;
}

namespace Physics2D {

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return CastFirst(MakeRay("Raycast", origin, direction, distance), layerMask);
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return CastAll(MakeRay("RaycastAll", origin, direction, distance), layerMask);
}

// Equal points give a length of zero, for which MakeRay yields a ray that hits nothing.
RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask) {
    return CastFirst(MakeRay("Linecast", start, end - start, Vec2::Distance(start, end)),
                     layerMask);
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsSystem* s = CurrentPhysics();
    if (!s) return out;
    if (!PhysicsSystem::Finite(center) || !std::isfinite(radius)) {
        LogError("Physics2D.OverlapCircle: centre or radius is not a finite number");
        return out;
    }
    if (radius < 0) return out;
    const Filter filter = MakeFilter(*s, layerMask);
    struct Cb : b2QueryCallback {
        const Filter* filter;
        b2CircleShape circle;
        std::vector<ColliderRec*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (!filter->Accepts(f)) return true;
            const b2Shape* shape = f->GetShape();
            const b2Transform& xf = f->GetBody()->GetTransform();
            // The circle's centre is already in world space, so it needs no transform; the
            // fixture's shape is placed by its body.
            b2Transform identity;
            identity.SetIdentity();
            // A chain has one child per segment, and one touching child is enough.
            for (int32 i = 0; i < shape->GetChildCount(); ++i)
                if (b2TestOverlap(shape, i, &circle, 0, xf, identity)) {
                    found.push_back(RecOf(f));
                    break;
                }
            return true;
        }
    } cb;
    cb.filter = &filter;
    cb.circle.m_p = B(center);
    // A radius of zero is allowed and acts as a tiny circle; negative ones have already returned
    // an empty list.
    cb.circle.m_radius = std::max(radius, 1e-6f);
    b2AABB box;
    box.lowerBound = B(center) - b2Vec2(radius, radius);
    box.upperBound = B(center) + b2Vec2(radius, radius);
    s->b2world().QueryAABB(&cb, box);
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->seq < b->seq; });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    for (ColliderRec* r : cb.found) out.push_back(r->col);
    return out;
}

// Gives the earliest created collider touching the circle, not the nearest.
Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all[0];
}

Collider2D* OverlapPoint(Vec2 point, int layerMask) {
    PhysicsSystem* s = CurrentPhysics();
    if (!s || !PhysicsSystem::Finite(point)) return nullptr;
    auto found = CollidersAt(*s, B(point), MakeFilter(*s, layerMask));
    return found.empty() ? nullptr : found[0]->col;
}

// Without a physics world this answers the same default as WorldSettings, so the two values must
// be kept alike.
Vec2 gravity() {
    PhysicsSystem* s = CurrentPhysics();
    return s ? s->settings().gravity : Vec2{0, -9.81f};
}

void SetGravity(Vec2 g) {
    PhysicsSystem* s = CurrentPhysics();
    if (!s) return;
    if (!PhysicsSystem::Finite(g)) {
        LogError("Physics2D.SetGravity: gravity is not a finite number; kept the last good value");
        return;
    }
    // Box2D holds its own copy of the gravity; both are set so that gravity() and the simulation
    // agree.
    s->mutableSettings().gravity = g;
    s->b2world().SetGravity(B(g));
    // Resting bodies would otherwise sleep through the change.
    for (b2Body* b = s->b2world().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

bool queriesHitTriggers() {
    PhysicsSystem* s = CurrentPhysics();
    return s ? s->settings().queriesHitTriggers : true;
}
void SetQueriesHitTriggers(bool on) {
    if (PhysicsSystem* s = CurrentPhysics()) s->mutableSettings().queriesHitTriggers = on;
}
bool queriesStartInColliders() {
    PhysicsSystem* s = CurrentPhysics();
    return s ? s->settings().queriesStartInColliders : false;
}
void SetQueriesStartInColliders(bool on) {
    if (PhysicsSystem* s = CurrentPhysics()) s->mutableSettings().queriesStartInColliders = on;
}

// The queries above read the bodies as they stand and do not sync first. Call this after moving
// transforms when a query must see the new places before the next step.
void SyncTransforms() {
    if (PhysicsSystem* s = CurrentPhysics()) s->SyncIn();
}

std::string LayerToName(int layer) {
    PhysicsSystem* s = CurrentPhysics();
    return s ? s->layers().Name(layer) : std::string();
}

int NameToLayer(std::string_view name) {
    PhysicsSystem* s = CurrentPhysics();
    return s ? s->layers().Find(name) : -1;
}

// Layers 3 and 8 give 8 + 256 = 264. An unknown name is logged and left out while the rest still
// count. Without a physics world each name is unknown and the mask is 0.
int GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& n : names) {
        const int l = NameToLayer(n);
        if (l < 0)
            LogError("Physics2D.GetMask: unknown layer '" + n + "'");
        else
            mask |= 1 << l;
    }
    return mask;
}

int GetMask(std::initializer_list<std::string_view> names) {
    std::vector<std::string> v;
    for (auto n : names) v.emplace_back(n);
    return GetMask(v);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsSystem* s = CurrentPhysics();
    if (!s) return;
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        LogError("Physics2D.IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    // The table stores which layers collide, so the flag is turned round. Box2D does not ask the
    // filter again about contacts it already has unless they are flagged, hence the refilter.
    s->layers().SetCollides(a, b, !ignore);
    s->RefilterAll();
}

bool GetIgnoreLayerCollision(int a, int b) {
    PhysicsSystem* s = CurrentPhysics();
    return s && a >= 0 && a <= 31 && b >= 0 && b <= 31 && !s->layers().Collides(a, b);
}

void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    PhysicsSystem* s = CurrentPhysics();
    if (!s || !a || !b) return;
    // Pairs are kept by sequence number, not by pointer. Numbers start at 1, so 0 marks a collider
    // without a record, and the call then does nothing.
    const uint64_t sa = physics::PhysicsSystem::SeqOf(*a), sb = physics::PhysicsSystem::SeqOf(*b);
    if (sa && sb) s->IgnorePair(sa, sb, ignore);
}

}  // namespace Physics2D
}  // namespace kv
