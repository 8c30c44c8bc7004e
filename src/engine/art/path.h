#pragma once
// Vector paths in drawing units. Curves are flattened into polygons at fill
// time, after the transform, so detail follows the final pixel size.
#include <vector>

#include "engine/art/transform.h"
#include "platform/math.h"

namespace kv::art {

using Polygon = std::vector<Vec2>;

/// One flattened sub-path; `closed` tells strokes whether to join its ends.
struct Contour {
    Polygon points;
    bool closed = false;
};

class Path {
public:
    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 p);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    /// Arc around centre from angle a0 to a1 (radians, y-down: +pi/2 points down).
    /// Draws a line to the arc start when a sub-path is open, else starts one.
    Path& Arc(Vec2 centre, float radius, float a0, float a1);
    Path& Close();

    Path& Rect(float x, float y, float w, float h);
    Path& RoundRect(float x, float y, float w, float h, float radius);
    Path& Circle(Vec2 centre, float radius);
    Path& Ellipse(Vec2 centre, float rx, float ry);
    Path& PolygonPath(const std::vector<Vec2>& points);
    /// A capsule between two points (limbs, stems).
    Path& Capsule(Vec2 a, Vec2 b, float radius);
    /// A star with `points` tips, alternating outer and inner radii.
    Path& Star(Vec2 centre, int points, float outer, float inner, float rotation = 0);

    bool empty() const { return commands_.empty(); }

    /// Transformed polylines; sub-paths are closed implicitly for filling.
    /// `tolerance` is the largest allowed distance (in output pixels) from the curve.
    std::vector<Contour> Flatten(const Affine& transform, float tolerance = 0.1f) const;

private:
    enum class Op { Move, Line, Quad, Cubic, Close };
    struct Command {
        Op op;
        Vec2 p[3];
    };
    std::vector<Command> commands_;
    bool open_ = false;
    Vec2 start_{}, current_{};
};

}  // namespace kv::art
