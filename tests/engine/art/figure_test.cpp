#include <gtest/gtest.h>

#include <algorithm>

#include "engine/art/canvas.h"
#include "engine/art/sprites/ninja_figure.h"

namespace kv::art {
namespace {

// Mean x of dark, opaque pixels: where the pupils are.
float DarkCentroidX(const Image& img) {
    double sum = 0, n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Rgba8& p = img.at(x, y);
            if (p.a > 200 && p.r < 40 && p.g < 40 && p.b < 40) {
                sum += x;
                n += 1;
            }
        }
    return n > 0 ? static_cast<float>(sum / n) : -1.0f;
}

TEST(ArtFigureTest, CartoonPupilsFollowTheLook) {
    auto draw = [](float look) {
        Image img(96, 64);
        Canvas c(img);
        c.SetTransform(Affine::Translate(48, 36) * Affine::Scale(150));
        DrawCartoonEyes(c, {0, 0}, 1.0f, {look, 0}, 0.0f);
        return img;
    };
    Image left = draw(-1), right = draw(1);
    ASSERT_GT(DarkCentroidX(left), 0);
    EXPECT_GT(DarkCentroidX(right), DarkCentroidX(left) + 2.0f);
}

TEST(ArtFigureTest, PlantedFiguresStandOnTheOrigin) {
    FigurePose stand;
    FigurePose crouch;
    crouch.hip = {0, -0.2f};  // seated low: the lowest sole still lands on the ground
    crouch.frontThigh = 1.4f, crouch.frontShin = -1.4f;
    for (const FigurePose& p : {stand, crouch}) {
        FigureJoints j = SolveFigure(p);
        float lowest = std::max(j.footF.y, j.footB.y);
        EXPECT_LT(lowest, 0.0f);
        EXPECT_GT(lowest, -0.2f);  // the foot, not the hip, meets the ground
        EXPECT_LT(j.head.y, j.neck.y);
        EXPECT_LT(j.neck.y, j.hip.y);
    }
}

TEST(ArtFigureTest, SpinMovesJointsAroundTheTorso) {
    FigurePose p;
    p.spin = Mathf::PI;  // upside down
    FigureJoints j = SolveFigure(p);
    EXPECT_GT(j.head.y, j.hip.y);
}

}  // namespace
}  // namespace kv::art
