// Flying creatures: the side sting and the top stomp by the contact normal,
// the stomp's push and single reward, the boss's split into four, and the
// health dragon hit once.
#include <gtest/gtest.h>

#include "game/enemies/flying_creatures.h"
#include "game/enemies/flying_dragon.h"
#include "game/enemies/ranged_world.h"

namespace kv::test {
namespace {

class Flyers : public RangedWorld {
protected:
    Rigidbody2D& NinjaBody() { return *Scene::Find("Ninja")->GetComponent<Rigidbody2D>(); }
    FlyingCreature& Creature(const char* name) {
        return *Obj(name)->GetComponent<FlyingCreature>();
    }
    /// Drops the ninja onto the creature from just above (it is held still).
    void DropOnto(const char* name) {
        Creature(name).speed = 0;
        const Vec3 c = Pos(name);
        PlaceNinja(c.x, c.y + 1.4f);
        NinjaBody().SetVelocity({0, -6});
    }
    /// Steps until the creature is stomped; returns the steps taken.
    int UntilStomped(const char* name, int limit = 40) {
        for (int i = 1; i <= limit; ++i) {
            Ticks(1);
            if (Creature(name).EnemyDead) return i;
        }
        return -1;
    }
};

TEST_F(Flyers, ASideContactStings) {
    // Held at the ninja's height, the creature is walked into from the left.
    Creature("FlyingA").speed = 0;
    Obj("FlyingA")->transform().SetPosition({1500, 0.8f, 0});
    PlaceNinja(1498);
    Ninja().Button_Right_press();
    Seconds(0.8f);
    EXPECT_TRUE(Ninja().isDieing);
    EXPECT_FALSE(Creature("FlyingA").EnemyDead);
}

TEST_F(Flyers, ATopContactKillsPushesAndRewardsAfterAPause) {
    const int before = Ninja().dashOk;
    DropOnto("FlyingA");
    ASSERT_GT(UntilStomped("FlyingA"), 0);
    EXPECT_FALSE(Ninja().isDieing);
    Ticks(1);
    EXPECT_GT(NinjaBody().velocity().y, 1.0f);  // the 1500 push up
    EXPECT_EQ(Ninja().dashOk, before);          // the reward waits 0.15 s
    Ticks(8);
    EXPECT_EQ(Ninja().dashOk, before + 1);
    EXPECT_EQ(CountNamed("FlyingA"), 0);
}

TEST_F(Flyers, AShurikenDuringTheStompPauseRewardsOnce) {
    const int before = Ninja().dashOk;
    DropOnto("FlyA");
    ASSERT_GT(UntilStomped("FlyA"), 0);
    Ticks(2);
    Obj("FlyA")->SendMessage("Hit", Vec2{0, 0});
    EXPECT_EQ(Ninja().dashOk, before + 1);
    Seconds(0.5f);
    EXPECT_EQ(Ninja().dashOk, before + 1);
    EXPECT_EQ(CountNamed("FlyA"), 0);
}

TEST_F(Flyers, OnlyTheFirstKindDiesToTheShuriken) {
    Obj("FlyingA")->SendMessage("Hit", Vec2{0, 0}, SendOptions::DontRequireReceiver);
    Obj("FlyBoss")->SendMessage("Hit", Vec2{0, 0}, SendOptions::DontRequireReceiver);
    Ticks(1);
    EXPECT_EQ(CountNamed("FlyingA"), 1);
    EXPECT_EQ(CountNamed("FlyBoss"), 1);
}

TEST_F(Flyers, TheBossSplitsIntoFourOnTheDiagonals) {
    DropOnto("FlyBoss");
    const Vec3 at = Pos("FlyBoss");
    ASSERT_GT(UntilStomped("FlyBoss"), 0);
    const Vec3 died = Pos("FlyBoss");
    Ticks(9);
    EXPECT_EQ(CountNamed("FlyBoss"), 0);
    std::vector<Vec3> spawned;
    for (GameObject* o : Scene::RootObjects())
        if (o->name() == "FlyBossSpawn") spawned.push_back(o->transform().position());
    ASSERT_EQ(spawned.size(), 4u);
    // Each is 2 units off on a diagonal of where the boss died (it was
    // pushed down a little by the stomp before it split).
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 off = spawned[i].xy() - died.xy();
        EXPECT_NEAR(std::fabs(off.x), 2, 0.3f) << i;
        EXPECT_NEAR(std::fabs(off.y), 2, 0.3f) << i;
    }
    EXPECT_NEAR(died.x, at.x, 0.5f);
}

TEST_F(Flyers, TheMountainFlyersYoungAreSmallAndDieToTheShuriken) {
    // The mountain's flyer splits into young a shuriken kills, not the
    // stomp-only kind.
    Obj("FlyBoss")->GetComponent<Enemy_FlyBoss>()->EnemyChildrent = {"Enemy_FlyBossYoung"};
    DropOnto("FlyBoss");
    ASSERT_GT(UntilStomped("FlyBoss"), 0);
    Ticks(9);
    std::vector<GameObject*> young;
    for (GameObject* o : Scene::RootObjects())
        if (o->name() == "Enemy_FlyBossYoung") young.push_back(o);
    ASSERT_EQ(young.size(), 4u);
    for (GameObject* o : young) {
        ASSERT_NE(o->GetComponent<Enemy_FlyA>(), nullptr);
        EXPECT_LT(o->GetComponent<CircleCollider2D>()->radius(), 0.42f)
            << "smaller than a grown flyer";
    }
    const int before = Ninja().dashOk;
    for (GameObject* o : young) o->SendMessage("Hit", Vec2{0, 0});
    Ticks(1);
    EXPECT_EQ(CountNamed("Enemy_FlyBossYoung"), 0);
    EXPECT_EQ(Ninja().dashOk, before + 4);
}

class Dragon : public RangedWorld {};

TEST_F(Dragon, ReleasedByItsTriggerHitOnceDropsOnePickup) {
    EXPECT_FALSE(Obj("Dragon")->activeSelf());
    PlaceNinja(1700);
    Ticks(2);
    ASSERT_TRUE(Obj("Dragon")->activeSelf());
    const float x0 = Pos("Dragon").x;
    Seconds(0.5f);
    EXPECT_NEAR(Pos("Dragon").x, x0 - 2, 0.1f);  // 4 units a second, leftward
    auto* d = Obj("Dragon")->GetComponent<HPFlyDrogon>();
    const Vec3 pos = Obj("Dragon")->transform().Find("Pos")->position();
    d->Hit({0, 0});
    d->DashOver();
    d->Hit2({0, 0});
    EXPECT_TRUE(d->flyUp);
    EXPECT_FALSE(Obj("Dragon")->transform().Find("Chin")->gameObject()->activeSelf());
    Ticks(1);
    ASSERT_EQ(CountNamed("CucMau"), 1);
    for (GameObject* o : Scene::RootObjects())
        if (o->name() == "CucMau") {
            EXPECT_NEAR(o->transform().position().x, pos.x, 0.05f);
        }
    const float y0 = Pos("Dragon").y;
    Seconds(0.5f);
    EXPECT_GT(Pos("Dragon").y, y0 + 1.5f);
}

TEST_F(Dragon, TheTriggerFiresOnce) {
    PlaceNinja(1700);
    Ticks(2);
    Obj("Dragon")->SetActive(false);
    PlaceNinja(1690);
    Ticks(5);
    PlaceNinja(1700);
    Ticks(5);
    EXPECT_FALSE(Obj("Dragon")->activeSelf());
}

}  // namespace
}  // namespace kv::test
