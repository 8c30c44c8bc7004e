// The bee's waking radius and lag, grenades on contact and on their fuse,
// and one explosion reaching everything in its radius.
#include <gtest/gtest.h>

#include "game/enemies/linh_cam_kiem.h"
#include "game/enemies/ranged_bee.h"
#include "game/enemies/ranged_explosives.h"
#include "game/enemies/ranged_world.h"
#include "platform/particles.h"

namespace kv::test {
namespace {

class BeeLane : public RangedWorld {
protected:
    OngDan& Bee() { return *Obj("Bee")->GetComponent<OngDan>(); }
    /// Puts the bee `d` units to the right of the ninja, at his height.
    void BeeAt(float d) {
        const Vec3 n = Scene::Find("Ninja")->transform().position();
        Obj("Bee")->transform().SetPosition({n.x + d, n.y, 0});
    }
};

TEST_F(BeeLane, WakesAtTenUnitsWithinHalfASecond) {
    PlaceNinja(1190);
    Ticks(30);  // the ninja settles; the bee's clock has ticked
    BeeAt(10.0f);
    EXPECT_FALSE(Bee().EnemyAwake);
    // The distance test runs every 0.5 s: noticed within 25 steps.
    int woke = -1;
    for (int i = 1; i <= 26 && woke < 0; ++i) {
        Ticks(1);
        if (Bee().EnemyAwake) woke = i;
    }
    ASSERT_GT(woke, 0);
    EXPECT_LE(woke, 25);
}

TEST_F(BeeLane, StaysAsleepJustBeyondTheRadius) {
    PlaceNinja(1190);
    Ticks(30);
    BeeAt(10.05f);
    Seconds(1.5f);
    EXPECT_FALSE(Bee().EnemyAwake);
    EXPECT_FALSE(Ninja().isDieing);
}

TEST_F(BeeLane, FliesAtTheNinjaAndItsStingPoisons) {
    PlaceNinja(1190);
    Ticks(30);
    BeeAt(4);
    Seconds(2.5f);  // 3 units a second
    EXPECT_TRUE(Ninja().isDieing);
}

TEST_F(BeeLane, ADashKillsItWithGreenBloodAndAReward) {
    PlaceNinja(1190);
    Ticks(10);
    const int before = Ninja().dashOk;
    Bee().DashOver();
    Bee().DashOver();  // ignored: already dead
    EXPECT_TRUE(Bee().EnemyDead);
    EXPECT_EQ(Ninja().dashOk, before + 1);
    EXPECT_EQ(Obj("MauXanh")->transform().position().xy(), Pos("Bee").xy());
    Seconds(2.1f);
    EXPECT_EQ(Obj("Bee"), nullptr);
}

class Explosives : public RangedWorld {};

TEST_F(Explosives, AGrenadeBlowsOnContactOrAfterFiveSeconds) {
    GameObject* falling = Scene::Instantiate(TemplateRef{"LuuDan"}, {1250, 2, 0});
    GameObject* floating = Scene::Instantiate(TemplateRef{"LuuDan"}, {1260, 20, 0});
    floating->GetComponent<Rigidbody2D>()->gravityScale = 0;
    ObjectRef a(falling), b(floating);
    Seconds(4.5f);  // the first fell onto the floor long ago
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    Seconds(0.6f);
    EXPECT_FALSE(b);
    EXPECT_EQ(Obj("BoomNoParticle")->transform().position().xy(), (Vec2{1260, 20}));
}

TEST_F(Explosives, OneBlastKillsBeeAndBarrelAndBurnsTheNinja) {
    // The lane's bomb (lit at load, 3 s fuse, radius 3) with a bee (held
    // still) and a barrel beside it and the ninja 2 units away; a jar 4.5
    // units away survives.
    Obj("Bee")->GetComponent<OngDan>()->speed = 0;
    Obj("Bee")->transform().SetPosition({1299.6f, 2.2f, 0});
    Obj("Barrel")->transform().SetPosition({1298.8f, 0.5f, 0});
    Obj("Jar")->transform().SetPosition({1304.5f, 0.5f, 0});
    PlaceNinja(1302);
    ObjectRef barrel(Obj("Barrel")), jar(Obj("Jar"));
    Seconds(1.0f);  // 2.2 s since load
    EXPECT_TRUE(Obj("Bomb"));
    EXPECT_FALSE(Ninja().isDieing);
    Seconds(1.0f);
    EXPECT_FALSE(Obj("Bomb"));
    EXPECT_TRUE(Obj("Bee")->GetComponent<OngDan>()->EnemyDead);
    EXPECT_FALSE(barrel);
    EXPECT_TRUE(jar);
    EXPECT_TRUE(Ninja().isDieing);
}

TEST_F(Explosives, TheLanesBombKillsTheSoldierBesideIt) {
    // BombVictim (hp 3) stands 2 units from the bomb: one blast, dead at once.
    auto* victim = Obj("BombVictim")->GetComponent<LinhCamKiem>();
    ASSERT_NE(victim, nullptr);
    EXPECT_FALSE(victim->EnemyDead);
    Seconds(2.0f);  // 3.2 s since load: the fuse has burnt
    EXPECT_FALSE(Obj("Bomb"));
    EXPECT_TRUE(victim->EnemyDead);
}

TEST_F(Explosives, AShieldedNinjaSurvivesTheBlast) {
    PlaceNinja(1301);
    Ninja().tgbv = 1000;
    Seconds(3.2f);
    EXPECT_FALSE(Obj("Bomb"));
    EXPECT_FALSE(Ninja().isDieing);
}

}  // namespace
}  // namespace kv::test
