// In-process checks on the lab scene: its geometry contract, the disguise's
// physics layer, the platform follower, the pool rotation, the shurikens'
// hit rules and the righting angle.
#include <gtest/gtest.h>

#include "game/level/main_events_log.h"
#include "game/player/fi_tieu.h"
#include "game/player/fi_tieu_pool.h"
#include "game/player/lab_world.h"
#include "game/player/ninja_movement_script.h"
#include "game/player/ninja_platform_root.h"
#include "game/player/player_dash.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/sprite.h"

namespace kv {

// Counts the hit messages an object receives.
class LabHitCounter : public Component {
public:
    // The plain shuriken's message is counted in hits and the golden one's in hits2, so one enemy
    // can tell the two apart when both fly at it.
    int hits = 0, hits2 = 0;
    void Hit(Vec2) { ++hits; }
    void Hit2(Vec2) { ++hits2; }
    static void Reflect(ClassBuilder& b) {
        b.field("hits", &LabHitCounter::hits)
            .handler("Hit", &LabHitCounter::Hit)
            .handler("Hit2", &LabHitCounter::Hit2);
    }
};
KV_COMPONENT(LabHitCounter);

namespace test {
namespace {

// Edges in world units; a collider is compared with them once its offset and half its size are
// applied to the object's position.
struct Box {
    const char* name;
    float left, right, bottom, top;
};

// LabWorld::SetUp loads the lab scene afresh for each test, so a test may clear a list or move an
// object without affecting the next one.
class LabScene : public LabWorld {};

TEST_F(LabScene, GeometryIsTheTestContract) {
    // The movement cases count on some of these edges: the wall face at x = 30, the slab's
    // underside at y = 3 and the platform's top at y = -5. Moving one here means changing the
    // numbers there too.
    for (const Box& b : std::vector<Box>{{"LabFloor", -30, 30, -1, 0},
                                         {"LabWall", 30, 32, 0, 20},
                                         {"LabLowerFloor", -70, -30, -9, -8},
                                         {"LabCeiling", 8, 14, 3, 3.5f},
                                         {"LabPlatform", -52, -48, -5.5f, -5},
                                         {"LabFloorG", 40, 70, -1, 0}}) {
        SCOPED_TRACE(b.name);
        GameObject* o = Obj(b.name);
        ASSERT_NE(o, nullptr);
        auto* box = o->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger());
        const Vec3 p = o->transform().position();
        EXPECT_FLOAT_EQ(p.x + box->offset().x - box->size().x / 2, b.left);
        EXPECT_FLOAT_EQ(p.x + box->offset().x + box->size().x / 2, b.right);
        EXPECT_FLOAT_EQ(p.y + box->offset().y + box->size().y / 2, b.top);
        EXPECT_FLOAT_EQ(p.y + box->offset().y - box->size().y / 2, b.bottom);
    }
    {
        // The kill zone below the left end of L is a trigger, not ground.
        GameObject* kz = Obj("LabKillZone");
        ASSERT_NE(kz, nullptr);
        EXPECT_TRUE(kz->CompareTag("KillZone"));
        auto* box = kz->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        const Vec3 p = kz->transform().position();
        // The right edge, -70, is where LabLowerFloor begins, so the two meet in x without
        // overlapping. Unlike the loop above, this sum leaves the collider's offset out.
        EXPECT_FLOAT_EQ(p.x - box->size().x / 2, -100);
        EXPECT_FLOAT_EQ(p.x + box->size().x / 2, -70);
        EXPECT_FLOAT_EQ(p.y, -20);
        EXPECT_FLOAT_EQ(Obj("LabCheckpoint")->transform().position().x, -10);
    }
    EXPECT_EQ(Scene::FindWithTag("Player"), Obj("Ninja"));
    // Layer 8 is the undisguised layer; the disguise test expects the ninja to come back to it
    // from 17.
    EXPECT_EQ(Obj("Ninja")->layer(), 8);
    EXPECT_NE(Scene::FindWithTag("MainEventLog"), nullptr);
    EXPECT_NE(Scene::FindWithTag("Cam"), nullptr);
    EXPECT_NE(Scene::FindWithTag("Effect"), nullptr);
    EXPECT_NE(Scene::FindWithTag("Pool"), nullptr);
    EXPECT_NE(Obj("GameParam"), nullptr);
    auto* hub = MainEventsLog::Find();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->currentLevel, "lab");
    EXPECT_TRUE(hub->canCheck);
    EXPECT_GT(hub->maxCoinTo, hub->minCoinTo);
    EXPECT_GT(hub->maxDM, hub->minDM);
    // The ninja starts standing on F at x = 0 (its right button starts held).
    Ticks(2);
    auto* ninja = Obj("Ninja")->GetComponent<NinjaMovementScript>();
    EXPECT_TRUE(ninja->IsGrounded);
    // Two steps at the 8 units per second that the movement cases expect cover 2 * 0.02 * 8 =
    // 0.32, so the tolerance just leaves room for the held right button.
    EXPECT_NEAR(Obj("Ninja")->transform().position().x, 0, 0.33f);
}

TEST_F(LabScene, StandingRidesTheFollowerAndDisguiseSwapsTheLayer) {
    Ticks(2);
    GameObject* ninjaObj = Obj("Ninja");
    auto* ninja = ninjaObj->GetComponent<NinjaMovementScript>();
    // The ninja would run on with the right button held; the release lets it rest on the floor
    // before its parent is checked.
    ninja->Button_Right_release();
    Ticks(3);
    GameObject* follower = Scene::Find("NINJA_PlatformRoot");
    ASSERT_NE(follower, nullptr);
    // The ninja hangs under the follower object rather than under the floor itself, and the
    // follower's RootedTo holds the link to the ground.
    ASSERT_NE(ninjaObj->transform().parent(), nullptr);
    EXPECT_EQ(ninjaObj->transform().parent()->gameObject(), follower);
    EXPECT_EQ(follower->GetComponent<NinjaPlatformRoot>()->RootedTo.get(), Obj("LabFloor"));

    auto* body = Obj("Body")->GetComponent<SpriteRenderer>();
    // Button_Trans_press is a toggle that acts within the call: layer, body sprite and disguise
    // are checked with no tick in between.
    ninja->Button_Trans_press();
    EXPECT_EQ(ninjaObj->layer(), 17);
    EXPECT_FALSE(body->enabled());
    EXPECT_TRUE(Obj("Disguise")->activeSelf());
    Ticks(2);
    ninja->Button_Trans_press();
    EXPECT_EQ(ninjaObj->layer(), 8);
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(Obj("Disguise")->activeSelf());
}

TEST_F(LabScene, PoolHandsOutInRotation) {
    auto* pool = Scene::FindWithTag("Pool")->GetComponent<FiTieuPool>();
    ASSERT_NE(pool, nullptr);
    std::vector<GameObject*> got;
    // The rotation holds three right-hand shurikens, so the fourth request must wrap round to R0.
    for (int i = 0; i < 4; ++i) got.push_back(pool->GetFiR());
    EXPECT_EQ(got[0], Obj("R0"));
    EXPECT_EQ(got[1], Obj("R1"));
    EXPECT_EQ(got[2], Obj("R2"));
    EXPECT_EQ(got[3], Obj("R0"));
    pool->l = 7;  // past the end: starts over
    EXPECT_EQ(pool->GetFiL(), Obj("L0"));
    // The index 7 restarts at 0, L0 is handed out, and the index is left at 1, the next one to
    // give.
    EXPECT_EQ(pool->l, 1);
    // With the list emptied there is nothing to wrap round to, so the answer must be null.
    pool->FiL.clear();
    EXPECT_EQ(pool->GetFiL(), nullptr);
}

TEST_F(LabScene, PlainShurikenStopsAtAnEnemyTheGoldenOnePierces) {
    Ticks(2);
    GameObject* enemy = Scene::CreateObject("LabEnemy");
    enemy->SetTag("Enemy");
    enemy->transform().SetPosition({6, 0.9f, 0});
    // Centred on (6, 0.9), the box spans x from 5.75 to 6.25 and y from -0.1 to 1.9. The shurikens
    // start at x = 3 at the same height, so they meet it head on.
    enemy->AddComponent<BoxCollider2D>()->SetSize({0.5f, 2});
    auto* counter = enemy->AddComponent<LabHitCounter>();
    Ticks(1);

    for (const char* name : {"R0", "GoldR"}) {
        GameObject* s = Obj(name);
        s->transform().SetPosition({3, 0.9f, 0});
        s->SetActive(true);
        Ticks(30);
    }
    // Read after both flights, so exactly 1 also shows that the golden shuriken adds nothing to
    // the plain count.
    EXPECT_EQ(counter->hits, 1);
    EXPECT_FALSE(Obj("R0")->activeSelf());
    EXPECT_LT(Obj("R0")->transform().position().x, 6);
    // The golden one is reported on every step its ray reaches the enemy.
    EXPECT_GE(counter->hits2, 2);
    // The enemy's far face is at 6.25, so 6.5 is clear of it.
    EXPECT_GT(Obj("GoldR")->transform().position().x, 6.5f);
}

TEST_F(LabScene, AnimatorFollowsTheMovementAndTheDashLeavesGhosts) {
    Ticks(60);  // past the level-start fade
    auto* ninja = Obj("Ninja")->GetComponent<NinjaMovementScript>();
    auto* anim = Obj("Body")->GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->currentState(), "Idle");
    ninja->Button_Right_press();
    Ticks(5);
    EXPECT_EQ(anim->currentState(), "Run");
    ninja->Button_Jump_press();
    Ticks(5);
    EXPECT_EQ(anim->currentState(), "Jump");
    // The right button stays held through the jump; 60 steps (1.2 s) let the jump finish before
    // the release is tested.
    Ticks(60);
    ninja->Button_Right_release();
    Ticks(5);
    EXPECT_EQ(anim->currentState(), "Idle");

    // Taken before the dash, because the ghosts' positions are judged against where it began.
    const Vec3 start = Obj("Ninja")->transform().position();
    ninja->Button_Dash_press();
    Ticks(3);
    EXPECT_EQ(anim->currentState(), "Dash");
    Ticks(20);
    // The dash clip's events placed the ghosts along the way, facing right.
    for (const char* g : {"Ghost0", "Ghost1", "Ghost2"}) {
        const Vec3 p = Obj(g)->transform().position();
        EXPECT_GE(p.x, start.x - 0.01f) << g;
        EXPECT_LT(p.x, start.x + 9) << g;
        EXPECT_FLOAT_EQ(Obj(g)->transform().localScale().x, 1) << g;
    }
    // A dash to the right must leave the earlier ghost behind the later one; equal positions would
    // mean they were not placed along the way.
    EXPECT_LT(Obj("Ghost0")->transform().position().x, Obj("Ghost2")->transform().position().x);
    // An event naming a ghost the list does not have is ignored.
    auto* relay = Obj("Body")->GetComponent<PlayerDash>();
    // Valid indexes run from 0 to 2 here, so 3 is one past the end and -1 is below the start.
    // Nothing is asserted: returning normally is the check, also for index 0 once the list is
    // empty.
    relay->ShowGhost(3);
    relay->ShowGhost(-1);
    relay->DGhost.clear();
    relay->ShowGhost(0);
}

struct AngleCase {
    Vec2 r, u;
    float degrees;
};

TEST(NinjaSignedAngle, SignFollowsTheBodyDirection) {
    // Clockwise from r to u is positive: up to (1, 1) gives 45, while right to up gives -90.
    // Length does not matter, as the last row shows. In the 109.44 row, r points 53.13 degrees
    // above the x axis and u 56.31 below it, and the two add up.
    for (const AngleCase& c : std::vector<AngleCase>{{{0, 1}, {0, 1}, 0},
                                                     {{0, 1}, {1, 1}, 45},
                                                     {{0, 1}, {-1, 1}, -45},
                                                     {{0, 1}, {1, 0}, 90},
                                                     {{0, 1}, {1, -1}, 135},
                                                     {{0, 1}, {-1, -1}, -135},
                                                     {{0.6f, 0.8f}, {0.6f, -0.9f}, 109.44f},
                                                     {{1, 0}, {0, 1}, -90},
                                                     {{0, 2}, {0, 5}, 0}}) {
        EXPECT_NEAR(NinjaMovementScript::SignedAngle(c.r, c.u), c.degrees, 1e-3)
            << c.r.x << "," << c.r.y << " / " << c.u.x << "," << c.u.y;
    }
}

}  // namespace
}  // namespace test
}  // namespace kv
