// Barrels and jars: what they release and how, their break effects, bad
// content lists; the ground guard's walk; the shield ring's timing.
#include <gtest/gtest.h>

#include "game/enemies/breakable_containers.h"
#include "game/enemies/breakable_guard.h"
#include "game/enemies/ranged_world.h"
#include "game/level/effect_controller.h"
#include "game/level/vong_bao_ve.h"

namespace kv::test {
namespace {

// Objects are looked up by name at each call and the result is dereferenced unchecked, so Barrel()
// may only be used while the barrel is still in the scene.
class Breakables : public RangedWorld {
protected:
    ThungGo& Barrel() { return *Obj("Barrel")->GetComponent<ThungGo>(); }
    // Scans the root objects only and skips those already marked destroyed, so a dying object of
    // the same name is not taken for a released one; null when there is no match.
    GameObject* FirstNamed(const std::string& name) {
        for (GameObject* o : Scene::RootObjects())
            if (o->name() == name && !o->destroyed()) return o;
        return nullptr;
    }
};

TEST_F(Breakables, CoinsFlyOutUpwardAndTheBarrelIsGone) {
    // Taken before the hit, because the reference turns false once its object is destroyed, which
    // a plain pointer could not show.
    ObjectRef barrel(Obj("Barrel"));
    Barrel().Hit({0, 0});
    Ticks(1);
    EXPECT_FALSE(barrel);
    GameObject* coin = FirstNamed("CoinDrop");
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(coin->GetComponent<Rigidbody2D>()->velocity().y, 1.0f);
    // Keeps the throw within about 27 degrees of straight up: at 4 units a second upward, the
    // sideways speed must stay below 2.01.
    EXPECT_LT(std::fabs(coin->GetComponent<Rigidbody2D>()->velocity().x),
              coin->GetComponent<Rigidbody2D>()->velocity().y * 0.5f + 0.01f);
}

TEST_F(Breakables, EmptyOrMissingContentsReleaseNothingAndAreReportedOnce) {
    LogCapture logs;
    Barrel().loai = LoaiChumKind::Enemy;
    Barrel().enemy.clear();
    ObjectRef barrel(Obj("Barrel"));
    Barrel().Hit({0, 0});
    Ticks(1);
    EXPECT_FALSE(barrel);
    EXPECT_TRUE(logs.Contains("'Barrel'"));

    auto* jar = Obj("Jar")->GetComponent<CaiLo>();
    jar->bonus = {TemplateRef{"NoSuchTemplate"}};
    // Counted after the barrel has gone, so only the jar can change it: the jar leaves (one less),
    // and anything released would bring the count back up.
    const size_t before = Scene::RootObjects().size();
    jar->Hit({0, 0});
    Ticks(1);
    EXPECT_TRUE(logs.Contains("'Jar'"));
    EXPECT_TRUE(logs.Contains("NoSuchTemplate"));
    EXPECT_EQ(Scene::RootObjects().size(), before - 1);
}

TEST_F(Breakables, ASpecialIsReleasedWithoutAPush) {
    Barrel().loai = LoaiChumKind::Special;
    Barrel().spec = TemplateRef{"CucMau"};
    Barrel().Hit({0, 0});
    Ticks(1);
    GameObject* out = FirstNamed("CucMau");
    ASSERT_NE(out, nullptr);
    const Vec2 v = out->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_EQ(v.x, 0);
    // Gravity may already have acted during the step, so a small fall is allowed; a push would
    // show as upward or sideways speed.
    EXPECT_LE(v.y, 0);
}

TEST_F(Breakables, AnEnemyComesOutTurned) {
    Barrel().loai = LoaiChumKind::Enemy;
    Barrel().enemy = {TemplateRef{"Enemy_FlyingA"}};
    Barrel().Hit({0, 0});
    Ticks(1);
    GameObject* out = FirstNamed("Enemy_FlyingA");
    ASSERT_NE(out, nullptr);
    // The turn is a whole number of degrees: 37 passes, 37.5 does not.
    const float z = out->transform().eulerAngles().z;
    EXPECT_EQ(z, std::floor(z));
}

TEST_F(Breakables, TheDashShattersTheJarWhereItStandsAShurikenDoesNot) {
    auto* fx = EffectController::Find();
    ASSERT_NE(fx, nullptr);
    const Vec3 parked = fx->ManhSu->transform().position();
    Obj("Jar")->GetComponent<CaiLo>()->Hit({5, 5});
    EXPECT_EQ(fx->ManhSu->transform().position(), parked);
    // The dash (or a blast) sprays the break effect at the container itself:
    // splinters for the barrel, shards for a jar.
    const Vec2 barrelAt = Pos("Barrel").xy();
    // The position is read before this call because the barrel may not outlive it; the effect has
    // to be in place at once, with no step in between.
    Barrel().DashOver();
    EXPECT_EQ(fx->ManhThungGo->transform().position().xy(), barrelAt);
    Ticks(1);
    // The scene's own jar was used up by the plain hit above, so the dash needs a fresh one.
    GameObject* jar2 = Scene::Instantiate(TemplateRef{"CaiLo"}, {1810, 0.5f, 0});
    Ticks(1);
    jar2->SendMessage("DashOver");
    EXPECT_EQ(fx->ManhSu->transform().position().xy(), (Vec2{1810, 0.5f}));
}

TEST_F(Breakables, TheGuardWalksToItsMarkerAndBack) {
    GameObject* g = Obj("Guard");
    // The sign of the x scale gives the facing: as loaded on the way out, mirrored on the way
    // back.
    const float sx = g->transform().localScale().x;
    Seconds(2.0f);  // 2 units a second since load, 3.2 s ago
    EXPECT_GT(g->transform().position().x, 1896.0f);
    EXPECT_LT(g->transform().position().x, 1896.6f);
    Seconds(2.2f);  // 10 units: at the far end 5 s after load
    EXPECT_TRUE(g->GetComponent<EnemyOnGround>()->OnTheMove);
    EXPECT_EQ(g->transform().localScale().x, -sx);
    EXPECT_LT(g->transform().position().x, 1900);
    // Now 10.4 s after load: the round trip takes 10 s, so the guard is 0.4 s into its second way
    // out.
    Seconds(5.0f);
    EXPECT_FALSE(g->GetComponent<EnemyOnGround>()->OnTheMove);
    EXPECT_EQ(g->transform().localScale().x, sx);
}

class ShieldRing : public RangedWorld {
protected:
    VongBaoVe& Ring() { return *Obj("VongBaoVe")->GetComponent<VongBaoVe>(); }
};

TEST_F(ShieldRing, TwoShieldsASecondApartKeepItFourSeconds) {
    auto* fx = EffectController::Find();
    EXPECT_EQ(Pos("VongBaoVe"), (Vec3{100, 100, 0}));
    fx->BV(3);
    Seconds(1.0f);
    fx->BV(3);
    // Now 3.9 s after the first shield. The second one restarts the 3 s at 1 s, so the ring ends
    // at 4 s, not at 3 s (first kept) or 6 s (times added).
    Seconds(2.9f);
    EXPECT_EQ(Pos("VongBaoVe"), Scene::Find("Ninja")->transform().position());
    Seconds(0.2f);
    EXPECT_EQ(Pos("VongBaoVe"), (Vec3{100, 100, 0}));
    EXPECT_TRUE(Ring().remove);
    // Parked, it stays put while the ninja moves on.
    PlaceNinja(40);
    Seconds(0.5f);
    EXPECT_EQ(Pos("VongBaoVe"), (Vec3{100, 100, 0}));
}

TEST_F(ShieldRing, TheNinjasDeathEndsItAtTheNextStep) {
    auto* fx = EffectController::Find();
    // Ten seconds is far longer than the test runs, so only the death can end the ring.
    fx->BV(10);
    Ticks(2);
    EXPECT_FALSE(Ring().remove);
    Ninja().NinjaBiTrapDam();
    Ticks(1);
    EXPECT_EQ(Pos("VongBaoVe"), (Vec3{100, 100, 0}));
}

}  // namespace
}  // namespace kv::test
