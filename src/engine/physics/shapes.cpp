/*
 * Turns the fields of a collider into Box2D fixtures and notices when those fields have changed.
 * CreateFixtures maps the local shape through an Affine2 into body space and checks the outline
 * there, since Box2D cannot take degenerate polygons; a concave outline goes through ConvexPieces
 * and becomes several fixtures. GeometryWords and GeometryMatches share one walk over the fields,
 * so a stored snapshot and a later comparison see the same words in the same order.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.h"

namespace kv::physics {
namespace {

// Points nearer than this count as one, and a circle radius or capsule half-width must exceed it.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = 1e-5f;

// Twice the signed area of the triangle o, a, b, positive when b lies left of the line from o to
// a: (0, 0), (1, 0), (1, 1) gives 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return b2Cross(a - o, b - o);
}

float SignedArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += b2Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * a;
}

// Drops points that sit on top of their predecessor and, for closed
// outlines, the last one when it repeats the first.
std::vector<b2Vec2> Weld(const std::vector<b2Vec2>& in, bool closed) {
    std::vector<b2Vec2> out;
    // Compares with the last point kept, not the last one read. With kWeld at 0.005, points at 0,
    // 0.002, 0.004 and 0.006 leave 0 and 0.006, so a finely drawn line does not vanish.
    for (const b2Vec2& p : in)
        if (out.empty() || b2Distance(out.back(), p) >= kWeld) out.push_back(p);
    if (closed)
        while (out.size() > 1 && b2Distance(out.front(), out.back()) < kWeld) out.pop_back();
    return out;
}

// A removal gives the neighbours new corners and makes the index skip a point, so passes repeat
// until one removes nothing or three points are left.
std::vector<b2Vec2> DropCollinear(std::vector<b2Vec2> p) {
    bool changed = true;
    while (changed && p.size() > 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() > 3; ++i) {
            const b2Vec2& a = p[(i + p.size() - 1) % p.size()];
            const b2Vec2& b = p[i];
            const b2Vec2& c = p[(i + 1) % p.size()];
            // The limit grows with the squared distance from a to c: 1e-7 for spans up to 1, and
            // 1e-5 for a span of 10.
            if (std::fabs(Cross(a, b, c)) < 1e-7f * std::max(1.0f, b2DistanceSquared(a, c))) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return p;
}

bool IsConvexCCW(const std::vector<b2Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

// Expects a counter-clockwise triangle. A point on the border counts as inside, so an ear that
// another point touches is refused.
bool PointInTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A piece Box2D accepts: enough distinct points and a real area.
bool Solid(const std::vector<b2Vec2>& p) {
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (b2Distance(p[i], p[j]) < kWeld) return false;
    return std::fabs(SignedArea(p)) > kMinArea;
}

void Report(const Collider2D& c, const std::string& what) {
    LogError(c.classInfo().name + " on '" + c.gameObject()->name() + "': " + what +
             "; it has no collision shape");
}

}  // namespace

bool Affine2::Near(const Affine2& o, float eps) const {
    auto near = [eps](b2Vec2 a, b2Vec2 b) {
        return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
    };
    return near(ex, o.ex) && near(ey, o.ey) && near(t, o.t);
}

namespace {

// Feeds the geometry words of a collider, in order, to `word`.
template <class Sink>
void ForEachGeometryWord(const Collider2D& c, Sink&& word) {
    auto num = [&](float f) {
        uint32_t w;
        std::memcpy(&w, &f, sizeof w);  // bits, so a NaN stays equal to itself
        word(w);
    };
    auto vec = [&](Vec2 v) {
        num(v.x);
        num(v.y);
    };
    // A field that shapes the fixtures must be fed to this walk, or GeometryMatches will not
    // notice a change to it. Friction and bounciness are not fed; ColliderRec holds them
    // separately.
    const ColliderShape2D kind = c.shape();
    word(static_cast<uint32_t>(kind));
    vec(c.offset());
    num(c.density());
    word(c.isTrigger());
    switch (kind) {
        case ColliderShape2D::Box: {
            const auto& b = static_cast<const BoxCollider2D&>(c);
            vec(b.size());
            num(b.edgeRadius());
            break;
        }
        case ColliderShape2D::Circle:
            num(static_cast<const CircleCollider2D&>(c).radius());
            break;
        case ColliderShape2D::Capsule: {
            const auto& k = static_cast<const CapsuleCollider2D&>(c);
            vec(k.size());
            word(static_cast<uint32_t>(k.direction()));
            break;
        }
        case ColliderShape2D::Polygon: {
            const auto& pts = static_cast<const PolygonCollider2D&>(c).points();
            word(static_cast<uint32_t>(pts.size()));
            for (Vec2 p : pts) vec(p);
            break;
        }
        case ColliderShape2D::Edge: {
            const auto& e = static_cast<const EdgeCollider2D&>(c);
            word(static_cast<uint32_t>(e.points().size()));
            for (Vec2 p : e.points()) vec(p);
            word(e.oneSided());
            break;
        }
    }
}

}  // namespace

void GeometryWords(const Collider2D& c, std::vector<uint32_t>& out) {
    out.clear();
    ForEachGeometryWord(c, [&](uint32_t w) { out.push_back(w); });
}

bool GeometryMatches(const Collider2D& c, const std::vector<uint32_t>& words) {
    // Walks the words without building them: this runs for every collider
    // every step.
    size_t i = 0;
    bool same = true;
    ForEachGeometryWord(c, [&](uint32_t w) {
        same = same && i < words.size() && words[i] == w;
        ++i;
    });
    // The length test catches a stored list that goes on after the current words have all matched.
    return same && i == words.size();
}

std::vector<std::vector<b2Vec2>> ConvexPieces(std::vector<b2Vec2> outline) {
    std::vector<b2Vec2> p = DropCollinear(Weld(outline, true));
    if (p.size() < 3 || std::fabs(SignedArea(p)) <= kMinArea) return {};
    // The convexity and ear tests below take a left turn as convex, so a clockwise outline, such
    // as one mirrored by its transform, is turned round first.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= b2_maxPolygonVertices && IsConvexCCW(p)) return {p};

    // Ear clipping: cut off a convex corner that holds no other point.
    std::vector<std::vector<b2Vec2>> pieces;
    // The L (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) shows the cuts. Corner (0,0) is refused
    // because (1,1) lies on the line between its neighbours; (2,0) goes first, then (2,1), then
    // (0,0), and the last three points form the fourth triangle.
    std::vector<b2Vec2> rest = p;
    // Each pass cuts one point or returns, so n - 3 passes are enough; the guard is a backstop,
    // 152 for 12 points.
    size_t guard = rest.size() * rest.size() + 8;
    while (rest.size() > 3 && guard-- > 0) {
        bool cut = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            const size_t ia = (i + rest.size() - 1) % rest.size(), ic = (i + 1) % rest.size();
            const b2Vec2 a = rest[ia], b = rest[i], c = rest[ic];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < rest.size() && empty; ++j)
                if (j != ia && j != i && j != ic && PointInTriangle(rest[j], a, b, c))
                    empty = false;
            if (!empty) continue;
            // A sliver ear still leaves the outline but gives no piece, as it has too little area
            // for a fixture.
            if (std::fabs(Cross(a, b, c)) * 0.5f > kMinArea) pieces.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            cut = true;
            break;
        }
        if (!cut) return {};  // self-overlapping outline
    }
    if (rest.size() == 3 && std::fabs(SignedArea(rest)) > kMinArea) pieces.push_back(rest);
    return pieces;
}

std::vector<b2Fixture*> CreateFixtures(b2Body* body, const Collider2D& c, const Affine2& m,
                                       const b2FixtureDef& base) {
    std::vector<b2Fixture*> out;
    // def.shape is pointed at shapes on the stack below. CreateFixture clones the shape, so it
    // need not outlive the call.
    b2FixtureDef def = base;
    auto addPolygon = [&](const std::vector<b2Vec2>& pts, float radius) {
        if (!Solid(pts)) return false;
        b2PolygonShape s;
        s.Set(pts.data(), static_cast<int32>(pts.size()));
        s.m_radius = radius;
        def.shape = &s;
        out.push_back(body->CreateFixture(&def));
        return true;
    };
    auto addCircle = [&](b2Vec2 center, float r) {
        b2CircleShape s;
        s.m_p = center;
        s.m_radius = r;
        def.shape = &s;
        out.push_back(body->CreateFixture(&def));
    };
    const Vec2 o = c.offset();
    switch (c.shape()) {
        case ColliderShape2D::Box: {
            const auto& b = static_cast<const BoxCollider2D&>(c);
            const Vec2 h = b.size() * 0.5f;
            std::vector<b2Vec2> pts = {
                m.Apply({o.x - h.x, o.y - h.y}), m.Apply({o.x + h.x, o.y - h.y}),
                m.Apply({o.x + h.x, o.y + h.y}), m.Apply({o.x - h.x, o.y + h.y})};
            // A mirroring transform turns the corners clockwise.
            if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
            // Box2D has one radius for the whole polygon, so the larger scale is used: 0.1 at
            // scales 2 and 3 gives 0.3, on top of the usual skin.
            const float r = std::max(0.0f, b.edgeRadius()) * std::max(m.ScaleX(), m.ScaleY());
            if (!addPolygon(pts, b2_polygonRadius + r)) Report(c, "the box has no area");
            break;
        }
        case ColliderShape2D::Circle: {
            const float r =
                static_cast<const CircleCollider2D&>(c).radius() * std::max(m.ScaleX(), m.ScaleY());
            // Written as a negated comparison so that a NaN radius is refused too.
            if (!(r > kWeld) || !std::isfinite(r)) {
                Report(c, "the radius is not positive");
                break;
            }
            addCircle(m.Apply(o), r);
            break;
        }
        case ColliderShape2D::Capsule: {
            const auto& k = static_cast<const CapsuleCollider2D&>(c);
            const bool vertical = k.direction() == CapsuleDirection2D::Vertical;
            // Radius across the capsule, straight part along it, both scaled.
            const float across =
                (vertical ? k.size().x * m.ScaleX() : k.size().y * m.ScaleY()) * 0.5f;
            const float along =
                (vertical ? k.size().y * m.ScaleY() : k.size().x * m.ScaleX()) * 0.5f;
            if (!(across > kWeld) || !std::isfinite(across) || !std::isfinite(along)) {
                Report(c, "the capsule has no width");
                break;
            }
            const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
            const float scaleAlong = vertical ? m.ScaleY() : m.ScaleX();
            // Divided by the scale because Apply scales it again. A vertical capsule of size (1,
            // 3) at scale 2 has across 1 and along 3, so half is (3 - 1) / 2 = 1. Mapped, the
            // centre line reaches 2 each way and the round end adds 1, which makes 3.
            const float half = (along - across) / std::max(scaleAlong, 1e-6f);  // in collider space
            if (half <= kWeld) {
                addCircle(m.Apply(o), across);
                break;
            }
            // One rounded polygon: a sliver around the centre line, inflated
            // by the radius, so the capsule is a single smooth shape.
            const b2Vec2 p1 = m.Apply(o - axis * half), p2 = m.Apply(o + axis * half);
            b2Vec2 n = b2Vec2(-(p2 - p1).y, (p2 - p1).x);
            n.Normalize();
            // Half the sliver's thickness. It is taken off the radius below so that both together
            // come to across: with w = 0.005 and across 0.5 the radius is 0.495.
            const float w = b2_linearSlop;
            std::vector<b2Vec2> pts = {p1 - w * n, p2 - w * n, p2 + w * n, p1 + w * n};
            if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
            if (!addPolygon(pts, across - w)) Report(c, "the capsule is degenerate");
            break;
        }
        case ColliderShape2D::Polygon: {
            const auto& poly = static_cast<const PolygonCollider2D&>(c);
            std::vector<b2Vec2> pts;
            for (Vec2 p : poly.points()) pts.push_back(m.Apply(p + o));
            // The points are already in body space, so the weld distance and least area apply to
            // the scaled outline.
            auto pieces = ConvexPieces(pts);
            if (pieces.empty())
                Report(c,
                       "the outline needs 3 or more points enclosing an area, without crossing "
                       "itself");
            for (auto& piece : pieces) addPolygon(piece, b2_polygonRadius);
            break;
        }
        case ColliderShape2D::Edge: {
            const auto& e = static_cast<const EdgeCollider2D&>(c);
            std::vector<b2Vec2> raw;
            for (Vec2 p : e.points()) raw.push_back(m.Apply(p + o));
            // Welded as an open line, so a last point that repeats the first stays and a loop
            // remains closed.
            std::vector<b2Vec2> pts = Weld(raw, false);
            if (pts.size() < 2) {
                Report(c, "the line needs 2 or more distinct points");
                break;
            }
            if (e.oneSided()) {
                // Box2D's one-sided chains collide on the right of travel;
                // ours on the left, so reverse.
                std::reverse(pts.begin(), pts.end());
                // A chain needs a neighbour point beyond each end. Extending the end segments
                // straight on adds no corner there: (0, 0) followed by (1, 0) gives prev = (-1,
                // 0).
                const b2Vec2 prev = pts.front() + (pts.front() - pts[1]);
                const b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
                b2ChainShape s;
                s.CreateChain(pts.data(), static_cast<int32>(pts.size()), prev, next);
                def.shape = &s;
                out.push_back(body->CreateFixture(&def));
            } else {
                // Chains are one-sided, so a line that collides from both sides gets an edge
                // fixture per segment: 4 points make 3 fixtures.
                for (size_t i = 0; i + 1 < pts.size(); ++i) {
                    b2EdgeShape s;
                    s.SetTwoSided(pts[i], pts[i + 1]);
                    def.shape = &s;
                    out.push_back(body->CreateFixture(&def));
                }
            }
            break;
        }
    }
    return out;
}

}  // namespace kv::physics
