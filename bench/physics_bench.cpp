// Cost of one physics step of a platformer level through our layer (scene
// objects, components, contact reports, queries by layer mask) beside the
// same level stepped with Box2D alone, in the same run.
//
// Level of scale s: 150 s static terrain fixtures over 300 s units, one
// running player, 15 s enemies moved by position, 10 s resting pickups,
// and per step 40 s ray casts and 2 s circle overlaps. Our overhead is
// Ours / Raw of the same scale.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/physics.h"
#include "platform/reflect.h"

namespace kv {
namespace {

constexpr float kDt = 0.02f;
// Layer numbers are also bit positions in the query masks: layer 9 is 1 << 9 = 512.
constexpr int kGroundLayer = 9, kEnemyLayer = 10, kPlayerLayer = 8, kPickupLayer = 12;

// The one description both OurLevel and RawLevel are built from, so they step the same layout. A
// Rect holds its centre and full size.
struct Level {
    struct Rect {
        float x, y, w, h;
    };
    std::vector<Rect> terrain;  // static
    std::vector<Rect> enemies;  // kinematic, moved by position
    std::vector<Rect> pickups;  // dynamic circles (w = radius)
    float length = 0;
    int rays = 0, overlaps = 0;
};

// Ground piece i is centred at 3i + 1.5 and 3 wide, so the pieces join without gaps. Counts and
// length grow together, which keeps the density the same: scale 3 gives 450 terrain boxes, 45
// enemies and 30 pickups over 900 units.
Level MakeLevel(int scale) {
    Level l;
    l.length = 300.0f * scale;
    // Ground in 100 s pieces of 3 units, with a step every few pieces, and 50 s floating platforms.
    for (int i = 0; i < 100 * scale; ++i)
        l.terrain.push_back({i * 3.0f + 1.5f, (i % 7 == 3) ? 0.5f : 0.0f, 3, 1});
    for (int i = 0; i < 50 * scale; ++i)
        l.terrain.push_back({i * 6.0f + 3, 4.0f + (i % 3), 2.5f, 0.4f});
    for (int i = 0; i < 15 * scale; ++i) l.enemies.push_back({i * 20.0f + 10, 1.5f, 0.8f, 1.8f});
    for (int i = 0; i < 10 * scale; ++i) l.pickups.push_back({i * 30.0f + 7, 1.0f, 0.3f, 0});
    l.rays = 40 * scale;
    l.overlaps = 2 * scale;
    return l;
}

// Offset of enemy i from its start, a triangle wave between 0 and 5 units. For enemy 0, step 50
// gives 2.5, step 100 gives 5 and step 150 is back at 2.5. The 17 steps added per enemy keep
// neighbours out of phase.
float Patrol(int i, int step) {
    const int period = 200;  // four seconds out and back
    const int t = (step + i * 17) % period;
    return (t < period / 2 ? t : period - t) * 0.05f;
}

// --- our layer ---------------------------------------------------------------------

// Counts contact reports, as a player controller or pickup would receive them.
class Listener : public Component {
public:
    // Enter and stay add the number of contacts reported, exit and trigger entry add one.
    int events = 0;
    void OnCollisionEnter2D(const Collision2D& c) override { events += c.contactCount(); }
    void OnCollisionStay2D(const Collision2D& c) override { events += c.contactCount(); }
    void OnCollisionExit2D(const Collision2D&) override { ++events; }
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
};
KV_COMPONENT(Listener);

// The components text is pasted in as it is, so it must already be comma-separated JSON, and the
// name must need no escaping.
std::string Obj(const std::string& name, int layer, float x, float y, const std::string& comps) {
    return "{\"name\": \"" + name + "\", \"layer\": " + std::to_string(layer) +
           ", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
           "], \"components\": [" + comps + "]}";
}

// Takes the full width and height, where Box2D's SetAsBox in RawLevel takes halves.
std::string BoxComp(float w, float h) {
    return "{\"type\": \"BoxCollider2D\", \"size\": [" + std::to_string(w) + ", " +
           std::to_string(h) + "]}";
}

// The level through our layer: written out as a scene file, loaded into a World, then driven by
// Step. The pointers to the player and the enemies are looked up once after loading, so that no
// search by name is timed.
class OurLevel {
public:
    explicit OurLevel(const Level& l) : level_(l) {
        dir_ = std::filesystem::temp_directory_path() /
               ("kavelor-physics-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes/index.json") << R"({"scenes": ["level"]})";
        std::string objs;
        auto add = [&](const std::string& o) { objs += (objs.empty() ? "" : ", ") + o; };
        for (size_t i = 0; i < l.terrain.size(); ++i) {
            const auto& r = l.terrain[i];
            add(Obj("T" + std::to_string(i), kGroundLayer, r.x, r.y, BoxComp(r.w, r.h)));
        }
        add(Obj("Player", kPlayerLayer, 2, 1.5f,
                BoxComp(0.8f, 1.6f) +
                    R"(, {"type": "Rigidbody2D", "freezeRotation": true}, {"type": "Listener"})"));
        for (size_t i = 0; i < l.enemies.size(); ++i) {
            const auto& r = l.enemies[i];
            add(Obj(
                "E" + std::to_string(i), kEnemyLayer, r.x, r.y,
                BoxComp(r.w, r.h) +
                    R"(, {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "Listener"})"));
        }
        for (size_t i = 0; i < l.pickups.size(); ++i) {
            const auto& r = l.pickups[i];
            add(Obj("P" + std::to_string(i), kPickupLayer, r.x, r.y,
                    "{\"type\": \"CircleCollider2D\", \"radius\": " + std::to_string(r.w) +
                        R"(}, {"type": "Rigidbody2D"}, {"type": "Listener"})"));
        }
        std::ofstream(dir_ / "scenes/level.json") << "{\"objects\": [" + objs + "]}";
        catalog_ = std::make_unique<SceneCatalog>(dir_);
        world_ = std::make_unique<World>();
        world_->SetCatalog(catalog_.get());
        world_->MakeCurrent();
        world_->LoadSceneNow("level");
        physics_ = world_->GetSystem<physics::PhysicsSystem>();
        player_ = Scene::Find("Player")->GetComponent<Rigidbody2D>();
        for (size_t i = 0; i < l.enemies.size(); ++i)
            enemies_.push_back(&Scene::Find("E" + std::to_string(i))->transform());
        // Rays see ground and player only, 512 + 256 = 768. Enemies are left out, since each ray
        // starts inside one.
        mask_ = (1 << kGroundLayer) | (1 << kPlayerLayer);
    }
    ~OurLevel() {
        // The world is destroyed before its scene folder is removed. The error_code overload keeps
        // a failed removal from throwing out of the destructor.
        world_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Moves the bodies, runs the queries, then steps, in the same order as RawLevel::Step. A
    // change to one has to be made in the other, or the two times no longer compare.
    void Step() {
        // The static Physics2D calls below name no world, so this level's is made current first.
        world_->MakeCurrent();
        const Vec2 p = player_->position();
        // Sends the player back to the start 5 units before the end, past x = 295 at scale 1, so
        // it doesn't run off the terrain however many iterations are timed.
        if (p.x > level_.length - 5) player_->SetPosition({2, 1.5f});
        // The speed along x is set anew each step, while y is kept so that gravity still acts.
        player_->SetVelocity({5, player_->velocity().y});
        for (size_t i = 0; i < enemies_.size(); ++i)
            enemies_[i]->SetPosition(
                {level_.enemies[i].x + Patrol(static_cast<int>(i), step_), level_.enemies[i].y, 0});
        // Rays are dealt to the enemies in turn, odd ones to the right and even ones to the left.
        // At scale 1, 40 rays over 15 enemies give the first ten three each and the other five
        // two.
        for (int i = 0; i < level_.rays; ++i) {
            const Vec3 from = enemies_[static_cast<size_t>(i) % enemies_.size()]->position();
            RaycastHit2D hit = Physics2D::Raycast(from.xy(), {i % 2 ? 1.0f : -1.0f, 0}, 10, mask_);
            benchmark::DoNotOptimize(hit);
        }
        // The first circle is at the player's position as read before any move back to the start,
        // the others at enemy 0.
        for (int i = 0; i < level_.overlaps; ++i) {
            auto found =
                Physics2D::OverlapCircleAll(i == 0 ? p : enemies_[0]->position().xy(), 1.1f);
            benchmark::DoNotOptimize(found);
        }
        // Steps the physics system alone rather than calling World::Tick, so the rest of a tick is
        // not timed.
        physics_->FixedStep(kDt);
        ++step_;
    }

private:
    // Kept by value, since BM_Step passes a temporary that is gone once the constructor returns.
    Level level_;
    std::filesystem::path dir_;
    std::unique_ptr<SceneCatalog> catalog_;
    std::unique_ptr<World> world_;
    physics::PhysicsSystem* physics_ = nullptr;
    Rigidbody2D* player_ = nullptr;
    // Owned by the world's objects, so valid only while world_ lives.
    std::vector<Transform*> enemies_;
    int mask_ = 0;
    int step_ = 0;
};

// --- Box2D alone ---------------------------------------------------------------------

class RawLevel : b2ContactListener {
public:
    // Registers itself as the contact listener, so the world holds a pointer to this object and it
    // must not be copied or moved.
    explicit RawLevel(const Level& l) : level_(l), world_(b2Vec2(0, -9.81f)) {
        world_.SetContactListener(this);
        b2BodyDef sd;
        // A b2BodyDef is static by default; this one body at the origin carries all the terrain,
        // which is why each box below is given its centre as an offset.
        b2Body* ground = world_.CreateBody(&sd);
        for (const auto& r : l.terrain) {
            b2PolygonShape s;
            s.SetAsBox(r.w / 2, r.h / 2, {r.x, r.y}, 0);
            Fixture(ground, &s, kGroundLayer);
        }
        player_ = Dynamic({2, 1.5f});
        player_->SetFixedRotation(true);
        b2PolygonShape ps;
        // Halves of the 0.8 by 1.6 box OurLevel gives its player.
        ps.SetAsBox(0.4f, 0.8f);
        Fixture(player_, &ps, kPlayerLayer);
        for (const auto& r : l.enemies) {
            b2BodyDef d;
            d.type = b2_kinematicBody;
            d.position.Set(r.x, r.y);
            b2Body* b = world_.CreateBody(&d);
            b2PolygonShape s;
            s.SetAsBox(r.w / 2, r.h / 2);
            Fixture(b, &s, kEnemyLayer);
            enemies_.push_back(b);
        }
        for (const auto& r : l.pickups) {
            b2CircleShape c;
            c.m_radius = r.w;
            Fixture(Dynamic({r.x, r.y}), &c, kPickupLayer);
        }
        mask_ = (1u << kGroundLayer) | (1u << kPlayerLayer);
    }

    void Step() {
        const b2Vec2 p = player_->GetPosition();
        if (p.x > level_.length - 5) player_->SetTransform({2, 1.5f}, 0);
        player_->SetLinearVelocity({5, player_->GetLinearVelocity().y});
        // Teleported bodies must be woken, or Box2D skips their contacts.
        for (size_t i = 0; i < enemies_.size(); ++i) {
            enemies_[i]->SetTransform(
                {level_.enemies[i].x + Patrol(static_cast<int>(i), step_), level_.enemies[i].y}, 0);
            enemies_[i]->SetAwake(true);
        }
        for (int i = 0; i < level_.rays; ++i) {
            // Box2D reports fixtures along a ray in no fixed order. Returning -1 skips one, and
            // returning its fraction cuts the ray there, so the last fixture accepted is the
            // closest.
            struct Closest : b2RayCastCallback {
                uint32_t mask;
                b2Fixture* hit = nullptr;
                float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&,
                                    float fraction) override {
                    // With the mask 768, ground (768 >> 9 = 1) passes and an enemy (768 >> 10 = 0)
                    // is skipped.
                    if (!((mask >> f->GetUserData().pointer) & 1u)) return -1;
                    hit = f;
                    return fraction;
                }
            } cb;
            cb.mask = mask_;
            const b2Vec2 from = enemies_[static_cast<size_t>(i) % enemies_.size()]->GetPosition();
            world_.RayCast(&cb, from, from + b2Vec2(i % 2 ? 10.0f : -10.0f, 0));
            benchmark::DoNotOptimize(cb.hit);
        }
        for (int i = 0; i < level_.overlaps; ++i) {
            struct Overlap : b2QueryCallback {
                b2CircleShape circle;
                std::vector<b2Fixture*> found;
                // QueryAABB only finds fixtures whose bounding boxes meet the square, so the
                // shapes are tested exactly here. The circle's centre is already in world
                // coordinates, hence the identity transform.
                bool ReportFixture(b2Fixture* f) override {
                    b2Transform id;
                    id.SetIdentity();
                    if (b2TestOverlap(f->GetShape(), 0, &circle, 0, f->GetBody()->GetTransform(),
                                      id))
                        found.push_back(f);
                    // True goes on with the query; false would end it at the first fixture.
                    return true;
                }
            } cb;
            cb.circle.m_p = i == 0 ? p : enemies_[0]->GetPosition();
            cb.circle.m_radius = 1.1f;
            b2AABB box{cb.circle.m_p - b2Vec2(1.1f, 1.1f), cb.circle.m_p + b2Vec2(1.1f, 1.1f)};
            world_.QueryAABB(&cb, box);
            benchmark::DoNotOptimize(cb.found);
        }
        world_.Step(kDt, 8, 3);
        ++step_;
    }

private:
    void BeginContact(b2Contact*) override { ++events_; }
    void EndContact(b2Contact*) override { ++events_; }
    b2Body* Dynamic(b2Vec2 at) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.position = at;
        return world_.CreateBody(&d);
    }
    // The layer goes into the user data, where the ray callback reads it. Box2D clones the shape,
    // so callers may pass one from the stack.
    void Fixture(b2Body* b, const b2Shape* s, int layer) {
        b2FixtureDef fd;
        fd.shape = s;
        fd.density = 1;
        fd.friction = 0.4f;
        fd.userData.pointer = static_cast<uintptr_t>(layer);
        b->CreateFixture(&fd);
    }
    Level level_;
    b2World world_;
    b2Body* player_ = nullptr;
    std::vector<b2Body*> enemies_;
    uint32_t mask_ = 0;
    int step_ = 0;
    int events_ = 0;
};

// L needs a constructor taking a Level and a Step method. Building the level and settling it stay
// outside the timed loop.
template <class L>
void BM_Step(benchmark::State& state) {
    L level(MakeLevel(static_cast<int>(state.range(0))));
    for (int i = 0; i < 100; ++i) level.Step();  // settle: pickups land and sleep
    for (auto _ : state) level.Step();
}

void BM_PhysicsStepOurs(benchmark::State& state) {
    BM_Step<OurLevel>(state);
}
void BM_PhysicsStepRawBox2D(benchmark::State& state) {
    BM_Step<RawLevel>(state);
}

// The arguments are scales; compare with the raw run of the same argument.
BENCHMARK(BM_PhysicsStepOurs)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsStepRawBox2D)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kv
