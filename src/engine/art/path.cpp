/*
 * Records drawing commands and later replays them as polylines. The builders append to one command
 * list and track whether a sub-path is open, where it began and where the pen is; compound shapes
 * are built from the basic calls and share that state. Flatten leaves the list unchanged, so a
 * path can be flattened again under another transform. Its replay relies on the builders putting a
 * Move before the first segment of each sub-path.
 */
#include "engine/art/path.h"

#include <algorithm>
#include <cmath>

namespace kv::art {

Path& Path::MoveTo(Vec2 p) {
    commands_.push_back({Op::Move, {p, {}, {}}});
    open_ = true;
    start_ = current_ = p;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    // With nothing open, the point becomes the start of a new sub-path and no segment is drawn;
    // the curve builders start from current_ instead.
    if (!open_) return MoveTo(p);
    commands_.push_back({Op::Line, {p, {}, {}}});
    current_ = p;
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 p) {
    if (!open_) MoveTo(current_);
    commands_.push_back({Op::Quad, {control, p, {}}});
    current_ = p;
    return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    if (!open_) MoveTo(current_);
    commands_.push_back({Op::Cubic, {c1, c2, p}});
    current_ = p;
    return *this;
}

Path& Path::Arc(Vec2 centre, float radius, float a0, float a1) {
    Vec2 first = centre + Vec2{std::cos(a0), std::sin(a0)} * radius;
    if (open_)
        LineTo(first);
    else
        MoveTo(first);
    // Cubic segments of at most a quarter turn stay within 0.03% of the circle.
    float sweep = a1 - a0;
    // fabs lets the arc run either way, and max keeps a zero sweep from dividing by zero below. A
    // sweep of 3 radians gives ceil(1.91) = 2 segments of 1.5.
    int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (Mathf::PI / 2))));
    float step = sweep / segments;
    // Handle length as a fraction of the radius; a quarter turn gives about 0.5523, the constant
    // Ellipse uses. It takes the sign of step, so the handles also fit a reversed arc.
    float k = 4.0f / 3.0f * std::tan(step / 4);
    for (int i = 0; i < segments; ++i) {
        float s0 = a0 + step * i, s1 = s0 + step;
        Vec2 p0 = centre + Vec2{std::cos(s0), std::sin(s0)} * radius;
        Vec2 p1 = centre + Vec2{std::cos(s1), std::sin(s1)} * radius;
        Vec2 t0{-std::sin(s0), std::cos(s0)}, t1{-std::sin(s1), std::cos(s1)};
        CubicTo(p0 + t0 * (k * radius), p1 - t1 * (k * radius), p1);
    }
    return *this;
}

Path& Path::Close() {
    if (open_) commands_.push_back({Op::Close, {}});
    open_ = false;
    current_ = start_;
    return *this;
}

Path& Path::Rect(float x, float y, float w, float h) {
    return MoveTo({x, y}).LineTo({x + w, y}).LineTo({x + w, y + h}).LineTo({x, y + h}).Close();
}

Path& Path::RoundRect(float x, float y, float w, float h, float r) {
    // Half the shorter side is the point where neighbouring arcs meet: a 100 by 20 box asked for
    // 15 gets 10.
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    if (r <= 0) return Rect(x, y, w, h);
    const float pi = Mathf::PI;
    MoveTo({x + r, y});
    // Arc draws a line to its own start, which supplies the straight edges; Close adds the last
    // one.
    Arc({x + w - r, y + r}, r, -pi / 2, 0);
    Arc({x + w - r, y + h - r}, r, 0, pi / 2);
    Arc({x + r, y + h - r}, r, pi / 2, pi);
    Arc({x + r, y + r}, r, pi, 1.5f * pi);
    return Close();
}

Path& Path::Circle(Vec2 c, float r) {
    return Ellipse(c, r, r);
}

Path& Path::Ellipse(Vec2 c, float rx, float ry) {
    const float k = 0.5522847f;
    MoveTo({c.x + rx, c.y});
    CubicTo({c.x + rx, c.y + ry * k}, {c.x + rx * k, c.y + ry}, {c.x, c.y + ry});
    CubicTo({c.x - rx * k, c.y + ry}, {c.x - rx, c.y + ry * k}, {c.x - rx, c.y});
    CubicTo({c.x - rx, c.y - ry * k}, {c.x - rx * k, c.y - ry}, {c.x, c.y - ry});
    CubicTo({c.x + rx * k, c.y - ry}, {c.x + rx, c.y - ry * k}, {c.x + rx, c.y});
    return Close();
}

Path& Path::PolygonPath(const std::vector<Vec2>& points) {
    if (points.empty()) return *this;
    MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

Path& Path::Capsule(Vec2 a, Vec2 b, float r) {
    Vec2 d = b - a;
    float ang = std::atan2(d.y, d.x);
    const float pi = Mathf::PI;
    // Makes the first Arc start a sub-path rather than draw a line from an earlier one. When a
    // equals b the angle is 0 and the two half turns form a circle.
    open_ = false;
    Arc(b, r, ang - pi / 2, ang + pi / 2);
    Arc(a, r, ang + pi / 2, ang + 1.5f * pi);
    return Close();
}

Path& Path::Star(Vec2 c, int points, float outer, float inner, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip straight up at zero rotation. Five points give
        // ten vertices 36 degrees apart.
        float ang = rotation - Mathf::PI / 2 + Mathf::PI * i / points;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(c + Vec2{std::cos(ang), std::sin(ang)} * r);
    }
    return PolygonPath(pts);
}

namespace {

// At tolerance 0.1 a length of 80 gives sqrt(100) * 2 = 20 pieces. Zero length still yields one,
// and the cap of 256 is reached near a length of 13,107.
int SegmentsFor(float length, float tolerance) {
    // Chord error of a curve scales with the square of the step: sqrt keeps it bounded.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(length / (8 * tolerance)) * 2)), 1, 256);
}

}  // namespace

std::vector<Contour> Path::Flatten(const Affine& t, float tolerance) const {
    std::vector<Contour> out;
    Polygon cur;
    Vec2 last{};
    auto flush = [&](bool closed) {
        // A lone point is dropped. The clear() below is needed in both cases, since a moved-from
        // vector has unspecified contents.
        if (cur.size() >= 2) out.push_back({std::move(cur), closed});
        cur.clear();
    };
    for (const Command& cmd : commands_) {
        switch (cmd.op) {
            case Op::Move:
                flush(false);
                last = t.Apply(cmd.p[0]);
                cur.push_back(last);
                break;
            case Op::Line:
                last = t.Apply(cmd.p[0]);
                cur.push_back(last);
                break;
            case Op::Quad: {
                // An affine map of the control points gives the same curve as mapping its points,
                // and it makes len a length in output pixels.
                Vec2 p0 = last, p1 = t.Apply(cmd.p[0]), p2 = t.Apply(cmd.p[1]);
                float len = Vec2::Distance(p0, p1) + Vec2::Distance(p1, p2);
                int n = SegmentsFor(len, tolerance);
                for (int i = 1; i <= n; ++i) {
                    float s = static_cast<float>(i) / n, u = 1 - s;
                    cur.push_back(p0 * (u * u) + p1 * (2 * u * s) + p2 * (s * s));
                }
                last = p2;
                break;
            }
            case Op::Cubic: {
                Vec2 p0 = last, p1 = t.Apply(cmd.p[0]), p2 = t.Apply(cmd.p[1]),
                     p3 = t.Apply(cmd.p[2]);
                float len =
                    Vec2::Distance(p0, p1) + Vec2::Distance(p1, p2) + Vec2::Distance(p2, p3);
                int n = SegmentsFor(len, tolerance);
                for (int i = 1; i <= n; ++i) {
                    float s = static_cast<float>(i) / n, u = 1 - s;
                    cur.push_back(p0 * (u * u * u) + p1 * (3 * u * u * s) + p2 * (3 * u * s * s) +
                                  p3 * (s * s * s));
                }
                last = p3;
                break;
            }
            case Op::Close:
                flush(true);
                break;
        }
    }
    flush(false);
    return out;
}

}  // namespace kv::art
