// The grenade thrower's aim: the search picks the smallest force whose
// predicted landing reaches the ninja, and the grenade (flying at the same
// gravity scale as the prediction) comes down there; throws to the right
// fall faster (gravity / 9 against / 11) and never need less force.
#include <gtest/gtest.h>

#include <optional>

#include "game/enemies/linh_nem_bom.h"
#include "game/enemies/ranged_world.h"
#include "platform/trajectory.h"

namespace kv::test {
namespace {

class Thrower : public RangedWorld {
protected:
    /// Steps until an explosion shows near the throwers (the effect moves
    /// there; the lanes' own bomb blows far off); returns where, or nothing
    /// within `seconds`.
    /// Steps until an explosion shows near the throwers (the lanes' own
    /// bomb blows far off); returns where, or nothing within `seconds`.
    std::optional<Vec2> NextBlast(float seconds) {
        GameObject* fx = Obj("BoomNoParticle");
        Vec2 last = fx->transform().position().xy();
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Ticks(1);
            const Vec2 p = fx->transform().position().xy();
            if (!(p == last) && p.x > 650 && p.x < 800) return p;
            last = p;
        }
        return std::nullopt;
    }
    TrajectoryPredictor* PredictorOf(const char* name) {
        return Obj(name)->GetComponent<TrajectoryPredictor>();
    }
    LinhNemBom& Bomber(const char* name = "Bomber") {
        return *Obj(name)->GetComponent<LinhNemBom>();
    }
};

TEST_F(Thrower, ALeftThrowLandsOnTheNinja) {
    TrajectoryPredictor* tp = PredictorOf("Bomber");
    ASSERT_NE(tp, nullptr);
    PlaceNinja(692);
    auto blast = NextBlast(9);
    ASSERT_TRUE(blast.has_value());
    // The first force whose landing passes the ninja: he is inside the blast.
    EXPECT_NEAR(blast->x, 692, 3.0f);
    EXPECT_LE(blast->x, 692.5f);
    // It blew on the searched path: on landing, or in the air after 5 s
    // just before it (the floaty left throw), never beyond.
    EXPECT_GE(blast->x, tp->hitPoint().x - 0.3f);
    EXPECT_EQ(tp->iterationLimit, 150);
    EXPECT_FLOAT_EQ(tp->accuracy, 0.95f);
    EXPECT_GT(Bomber().force, 0);
    EXPECT_LE(Bomber().force, 12);
    EXPECT_TRUE(Ninja().isDieing);
}

TEST_F(Thrower, OutOfRangeOrTooHighNothingIsThrown) {
    Ninja().tgbv = 10000;
    PlaceNinja(684);  // beyond outL (686)
    EXPECT_FALSE(NextBlast(4).has_value());
    PlaceNinja(699.5f);  // within a unit of the hand
    EXPECT_FALSE(NextBlast(4).has_value());
}

TEST_F(Thrower, RightThrowsFallFasterAndLandWherePredicted) {
    // A second thrower facing right, its range mirrored.
    GameObject* right = Scene::Instantiate(TemplateRef{"LinhNemBom"}, {760, 0, 0});
    right->SetName("RightBomber");
    auto& r = *right->GetComponent<LinhNemBom>();
    r.nhinTrai = false;
    right->transform().Find("OutL")->SetLocalPosition({14, 0, 0});
    right->transform().Find("Visual")->SetLocalScale({1, 1, 1});
    Ticks(1);
    Ninja().tgbv = 10000;  // shielded: the first blast leaves him in place
    // The same gap to the ninja from each hand.
    const float leftHand = Bomber().startPoint->transform().position().x;
    const float rightHand = r.startPoint->transform().position().x;
    const float gap = 6;
    PlaceNinja(leftHand - gap);
    ASSERT_TRUE(NextBlast(9).has_value());
    const float leftForce = Bomber().force;
    PlaceNinja(rightHand + gap);
    auto blast = NextBlast(9);
    ASSERT_TRUE(blast.has_value());
    EXPECT_NEAR(blast->x, rightHand + gap, 3.0f);
    EXPECT_LE(blast->x, right->GetComponent<TrajectoryPredictor>()->hitPoint().x + 0.3f);
    // Stronger gravity to the right: never less force for the same reach.
    EXPECT_GE(r.force, leftForce);
}

}  // namespace
}  // namespace kv::test
