/*
 * Tests the path from shape to pixel by measuring coverage instead of comparing pictures. A path
 * is flattened into polygons, Rasterize turns them into a mask of coverage per pixel, and the
 * mask's Area is held against the formula for the shape. Stroke tests take their mask from a
 * Canvas, while paint tests skip rasterising and ask a gradient for its colour at given points.
 * Straight edges get tight tolerances; curves get looser ones because flattening replaces them
 * with short lines.
 */
#include "engine/art/raster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/art/canvas.h"
#include "engine/art/paint.h"

namespace kv::art {
namespace {

// All contours go into a single Rasterize call, so the fill rule sees them together. Filling them
// one by one would lose the holes that the nested shapes below depend on.
CoverageMask FillMask(const Path& path, FillRule rule, int w = 64, int h = 64) {
    std::vector<Polygon> polys;
    for (Contour& c : path.Flatten({})) polys.push_back(c.points);
    return Rasterize(polys, rule, w, h);
}

TEST(ArtRasterTest, RectangleAreaIsExactIncludingFractionalEdges) {
    struct Case {
        float x, y, w, h;
    };
    // The third case is narrower than a pixel and straddles two columns, 0.3 in column 3 and 0.1
    // in column 4. The last spreads one pixel's area over four pixels, a quarter each.
    for (Case c : {Case{10, 10, 20, 15}, Case{10.25f, 5.5f, 20.5f, 15}, Case{3.7f, 8.1f, 0.4f, 30},
                   Case{0.5f, 0.5f, 1.0f, 1.0f}}) {
        Path p;
        p.Rect(c.x, c.y, c.w, c.h);
        EXPECT_NEAR(FillMask(p, FillRule::NonZero).Area(), c.w * c.h, 1e-3) << c.x << "," << c.y;
    }
}

TEST(ArtRasterTest, AntiAliasedEdgesArePartial) {
    Path p;
    p.Rect(10.5f, 10, 10, 10);  // left edge halfway through column 10
    CoverageMask m = FillMask(p, FillRule::NonZero);
    EXPECT_NEAR(m.at(10, 15), 0.5f, 1e-3);
    EXPECT_NEAR(m.at(12, 15), 1.0f, 1e-3);
    EXPECT_NEAR(m.at(20, 15), 0.5f, 1e-3);
    // A diagonal edge covers half of the pixels it crosses.
    Path tri;
    // The long edge is the line x + y = 40. It cuts pixel (19, 20) from corner to corner, and the
    // area is 40 * 40 / 2 = 800.
    tri.PolygonPath({{0, 0}, {40, 0}, {0, 40}});
    CoverageMask t = FillMask(tri, FillRule::NonZero);
    EXPECT_NEAR(t.at(19, 20), 0.5f, 0.02f);
    EXPECT_NEAR(t.Area(), 800.0, 0.5);
}

TEST(ArtRasterTest, CircleAreaMatchesPiRSquared) {
    for (float r : {3.0f, 10.0f, 25.0f}) {
        Path p;
        p.Circle({32, 32}, r);
        double expected = Mathf::PI * r * r;
        // Flattening may pull the rim in by at most a twentieth of a pixel.
        double slack = 2 * Mathf::PI * r * 0.05;
        EXPECT_NEAR(FillMask(p, FillRule::NonZero).Area(), expected, slack) << r;
    }
}

TEST(ArtRasterTest, PathShapesHaveTheirGeometricArea) {
    struct Case {
        const char* what;
        Path path;
        double area;
    };
    const float pi = Mathf::PI;
    std::vector<Case> cases;
    // Each rounded corner loses part of a 6 x 6 square, together (4 - pi) * 36, about 31 of the
    // 1200.
    cases.push_back({"round rect", Path().RoundRect(8, 8, 40, 30, 6), 40 * 30 - (4 - pi) * 36});
    cases.push_back({"ellipse", Path().Ellipse({32, 32}, 20, 9), pi * 20 * 9});
    cases.push_back({"capsule", Path().Capsule({16, 32}, {48, 32}, 5), 32 * 10 + pi * 25});
    // Half disc: an arc from the left to the right through the bottom, closed.
    cases.push_back({"half disc", Path().Arc({32, 32}, 16, pi, 0).Close(), pi * 128});
    // With the inner radius at cos 45 degrees of the outer one, the inner points lie on the sides
    // of a square of half-diagonal 20, whose area is 2 * 20 * 20 = 800.
    cases.push_back({"square star", Path().Star({32, 32}, 4, 20, 20 * 0.70710678f), 800.0});
    for (const Case& c : cases) {
        double slack = std::max(1.0, c.area * 0.006);
        EXPECT_NEAR(FillMask(c.path, FillRule::NonZero).Area(), c.area, slack) << c.what;
    }
}

TEST(ArtRasterTest, FillRulesDifferOnNestedSameDirectionContours) {
    Path ring;
    // The centre is enclosed twice. A winding number of 2 is not zero, so NonZero fills it, but it
    // is even, so EvenOdd leaves a hole.
    ring.Circle({32, 32}, 20).Circle({32, 32}, 10);  // both wound the same way
    CoverageMask nz = FillMask(ring, FillRule::NonZero);
    CoverageMask eo = FillMask(ring, FillRule::EvenOdd);
    EXPECT_NEAR(nz.at(32, 32), 1.0f, 1e-3);
    EXPECT_NEAR(eo.at(32, 32), 0.0f, 1e-3);
    EXPECT_NEAR(eo.at(32, 17), 1.0f, 1e-3);  // inside the band
    double band = Mathf::PI * (400 - 100);
    EXPECT_NEAR(eo.Area(), band, band * 0.01);
}

TEST(ArtRasterTest, OppositeWindingCutsHoleUnderNonZero) {
    Path p;
    p.Rect(10, 10, 40, 40);
    // The inner square runs against the outer one, so the windings cancel to 0 inside it.
    p.MoveTo({20, 20}).LineTo({20, 40}).LineTo({40, 40}).LineTo({40, 20}).Close();  // reversed
    CoverageMask m = FillMask(p, FillRule::NonZero);
    EXPECT_NEAR(m.at(30, 30), 0.0f, 1e-3);
    EXPECT_NEAR(m.Area(), 1600.0 - 400.0, 1e-2);
}

TEST(ArtRasterTest, ShapesAreClippedToTheImage) {
    Path p;
    p.Rect(-10, -10, 30, 30);  // only 20 x 20 inside
    EXPECT_NEAR(FillMask(p, FillRule::NonZero).Area(), 400.0, 1e-2);
    Path right;
    right.Rect(50, 50, 100, 100);
    EXPECT_NEAR(FillMask(right, FillRule::NonZero).Area(), 14.0 * 14.0, 1e-2);
    Path far;
    far.Rect(1e9f, 1e9f, 10, 10);
    EXPECT_TRUE(FillMask(far, FillRule::NonZero).empty());
    Path huge;
    // Near 1e9 neighbouring floats are 64 apart, as wide as this whole image, so the edges can
    // only come out right if they are clipped to the image.
    huge.Rect(-1e9f, -1e9f, 2e9f, 2e9f);
    EXPECT_NEAR(FillMask(huge, FillRule::NonZero).Area(), 64.0 * 64.0, 1.0);
}

TEST(ArtRasterTest, NonFiniteGeometryDrawsNothing) {
    Path p;
    // A single bad vertex has to empty the whole mask, not just drop the two edges that touch it.
    p.MoveTo({1, 1}).LineTo({NAN, 5}).LineTo({5, 9}).Close();
    EXPECT_TRUE(FillMask(p, FillRule::NonZero).empty());
}

TEST(ArtRasterTest, TransformScalesArea) {
    Image img(64, 64);
    Canvas c(img);
    // Moved first, so that scaling and turning happen about the image centre. The square becomes
    // 16 pixels wide and reaches at most 11.4 from the centre, so nothing is clipped at any angle.
    c.Translate(32, 32);
    c.Scale(4);
    c.Rotate(0.7f);
    Path p;
    p.Rect(-2, -2, 4, 4);  // 16 units^2 -> 256 px^2
    c.Fill(p, Color{1, 1, 1, 1});
    double alpha = 0;
    for (const Rgba8& px : img.pixels()) alpha += px.a / 255.0;
    EXPECT_NEAR(alpha, 256.0, 1.5);
}

TEST(ArtStrokeTest, LineStrokeWithRoundCapsHasCapsuleArea) {
    Image img(64, 64);
    Canvas c(img);
    Path line;
    line.MoveTo({10, 30}).LineTo({50, 30});
    double area = c.StrokeMask(line, {6, LineCap::Round}).Area();
    // The two round caps together make one full circle of radius 3, half the stroke width. The
    // butt stroke below lacks them and keeps only 40 * 6 = 240.
    double expected = 40 * 6 + Mathf::PI * 9;
    EXPECT_NEAR(area, expected, expected * 0.01);
    double butt = c.StrokeMask(line, {6, LineCap::Butt}).Area();
    EXPECT_NEAR(butt, 240.0, 240.0 * 0.01);
}

TEST(ArtStrokeTest, CurvedStrokeHasNoDoubledRim) {
    // A circle stroked from many short segments: the union must not sum
    // the anti-aliased rims of neighbouring pieces.
    Image img(96, 96);
    Canvas c(img);
    Path ring;
    ring.Circle({48, 48}, 30);
    double area = c.StrokeMask(ring, {4, LineCap::Round}).Area();
    // A stroke 4 wide is centred on the path, so it reaches from radius 28 to 32.
    double expected = Mathf::PI * (32.0 * 32.0 - 28.0 * 28.0);
    EXPECT_NEAR(area, expected, expected * 0.015);
}

TEST(ArtStrokeTest, ZeroWidthDrawsNothing) {
    Image img(16, 16);
    Canvas c(img);
    Path line;
    line.MoveTo({2, 2}).LineTo({12, 12});
    // Round caps on a line without width must not leave dots either.
    EXPECT_TRUE(c.StrokeMask(line, {0, LineCap::Round}).empty());
}

TEST(ArtPaintTest, LinearGradientHitsEndpointsAndPads) {
    Paint p = Paint::Linear({0, 0}, {100, 0}, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    // The default transform leaves the gradient where it was defined, so the points below can be
    // read straight off its axis.
    p.Bind({});
    auto near = [](Premul a, Premul b) {
        return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f &&
               std::fabs(a.b - b.b) < 0.01f && std::fabs(a.a - b.a) < 0.01f;
    };
    EXPECT_TRUE(near(p.At({0, 5}), {1, 0, 0, 1}));
    EXPECT_TRUE(near(p.At({100, 5}), {0, 0, 1, 1}));
    EXPECT_TRUE(near(p.At({-50, 0}), {1, 0, 0, 1}));
    EXPECT_TRUE(near(p.At({500, 0}), {0, 0, 1, 1}));
    EXPECT_TRUE(near(p.At({50, 0}), {0.5f, 0, 0.5f, 1}));
}

TEST(ArtPaintTest, GradientFollowsTheCanvasTransform) {
    Paint p = Paint::Radial({0, 0}, 1, Color{1, 1, 1, 1}, Color{0, 0, 0, 0});
    // Radius 1 becomes 8 pixels around (10, 10). The point at x = 14 is 4 pixels out, half the
    // radius, so half the alpha is left.
    p.Bind(Affine::Translate(10, 10) * Affine::Scale(8));
    EXPECT_NEAR(p.At({10, 10}).a, 1.0f, 0.01f);
    EXPECT_NEAR(p.At({14, 10}).a, 0.5f, 0.01f);
    EXPECT_NEAR(p.At({18, 10}).a, 0.0f, 0.01f);
}

TEST(ArtPaintTest, FadingToTransparentStaysPremultiplied) {
    // Both stops share one straight colour. Mixing the colour without multiplying it by alpha
    // would leave red at 1 above an alpha of 0.5.
    Paint p = Paint::Linear({0, 0}, {1, 0}, Color{1, 0.5f, 0, 1}, Color{1, 0.5f, 0, 0});
    Premul mid = p.AtOffset(0.5f);
    EXPECT_NEAR(mid.a, 0.5f, 0.01f);
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);  // colour kept, only alpha fades
    EXPECT_NEAR(mid.g, 0.25f, 0.01f);
}

}  // namespace
}  // namespace kv::art
