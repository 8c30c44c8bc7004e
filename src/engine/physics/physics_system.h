#pragma once
// The Box2D-backed physics of a World. Components register their bodies and
// colliders here; each fixed step the system moves bodies to transforms that
// game code changed, applies changed component fields, steps Box2D, writes
// the bodies back to their transforms and then reports contacts.
//
// Everything that affects results is kept in creation order (sequence
// numbers), never in pointer order, so the same inputs give the same run.
#include <box2d/box2d.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/layers.h"
#include "engine/physics/shapes.h"
#include "engine/scene/system.h"
#include "platform/physics.h"

namespace kv::physics {

struct WorldSettings {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = false;
};

/// Body settings as last handed to Box2D, to notice field changes.
struct AppliedBody {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 1, linearDrag = 0, angularDrag = 0, gravityScale = 1;
    bool useAutoMass = false, freezeRotation = false, freezeX = false, freezeY = false;
    bool continuous = false, canSleep = true, simulated = true;
};

struct BodyRec {
    uint64_t seq = 0;
    Rigidbody2D* rb = nullptr;  // null: a static host for colliders without a body
    GameObject* obj = nullptr;
    b2Body* body = nullptr;
    uint64_t version = 0;  // transform version at the last sync
    int depth = 0;
    bool enabled = true;  // component side: live and enabled
    AppliedBody applied;
    b2Joint* freeze = nullptr;  // holds frozen axes
    std::vector<ColliderRec*> colliders;
    bool moving = false, rotating = false;
    b2Vec2 moveTarget{0, 0};
    float rotateTarget = 0;
    Vec2 mirroredVelocity;  // as last copied into the component's fields
    float mirroredAngular = 0;
    b2Vec2 savedVelocity{0, 0};
    float savedAngular = 0;
};

struct ColliderRec {
    uint64_t seq = 0;
    Collider2D* col = nullptr;
    BodyRec* host = nullptr;
    std::vector<b2Fixture*> fixtures;
    uint64_t version = 0;
    std::vector<uint32_t> geometry;  // GeometryWords when the fixtures were built
    Affine2 toBody;
    int layer = 0;
    float friction = 0, bounciness = 0;
    Transform* transform = nullptr;  // its object's, watched while registered
    bool changed = false;            // listed for the next sync
};

class PhysicsSystem : public EngineSystem, private b2ContactFilter {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    std::string settingsKey() const override { return "physics"; }
    void OnSceneSettings(const nlohmann::json& settings) override;
    void FixedStep(double dt) override;
    void OnSceneUnloading() override;
    void OnWatchedChanges(const std::vector<Transform*>& changed) override;

    // Components.
    void AddBody(Rigidbody2D& rb);
    void SetBodyEnabled(Rigidbody2D& rb, bool enabled);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c, bool destroyed);
    /// Applies the component's fields now (the setters use it).
    void ApplyBodyFields(BodyRec& r);
    void MoveBody(BodyRec& r, b2Vec2 p, float angleRad, bool teleportObject);

    /// Moves bodies to changed transforms and refreshes changed colliders.
    void SyncIn();
    /// Lists a collider for the next sync (its fields were written).
    void MarkChanged(ColliderRec& c);

    b2World& b2world() { return *world_; }
    const WorldSettings& settings() const { return settings_; }
    WorldSettings& mutableSettings() { return settings_; }
    LayerTable& layers() { return layers_; }
    void IgnorePair(uint64_t a, uint64_t b, bool ignore);
    void RefilterAll();
    float fixedDt() const { return fixedDt_; }
    /// Non-finite values are refused here with a report naming the object.
    static bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
    static void ReportBad(const GameObject* obj, const std::string& what,
                          const char* outcome = "kept the last good value");
    static uint64_t SeqOf(const Collider2D& c) { return c.rec_ ? c.rec_->seq : 0; }

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void LoadProjectFiles();
    BodyRec* HostFor(Collider2D& c);
    BodyRec& NewRec(Rigidbody2D* rb, GameObject& obj, RigidbodyType2D type);
    void DestroyRec(BodyRec* r);
    void BuildFixtures(ColliderRec& c);
    void ClearFixtures(ColliderRec& c);
    /// Takes the collider off its body (dropping a static body of its own).
    void Detach(ColliderRec& c);
    Affine2 ToBodySpace(const ColliderRec& c) const;
    /// Re-homes colliders whose nearest body changed (only those below `under`
    /// when given, plus any without a body).
    void ReattachColliders(const GameObject* under = nullptr);
    void UpdateMass(BodyRec& r);
    void UpdateFreeze(BodyRec& r);
    void SyncBody(BodyRec& r);
    void SyncCollider(ColliderRec& c);
    /// Lists the colliders on `t` and below it for the next sync.
    void MarkBelow(const Transform& t);
    void RefreshWriteOrder();
    void WriteBack();
    void RecordVersions(BodyRec& r);

    std::unique_ptr<b2World> world_;
    ContactBook contacts_;
    WorldSettings settings_;
    LayerTable layers_;
    struct ProjectFiles {
        std::filesystem::path dir;
        WorldSettings settings;
        LayerTable layers;
    };
    std::optional<ProjectFiles> projectFiles_;      // data/physics/*.json as read
    std::vector<std::unique_ptr<BodyRec>> bodies_;  // creation order
    std::vector<std::unique_ptr<ColliderRec>> colliders_;
    // Only colliders whose fields, object layer or transform (or an
    // ancestor's) changed are looked at in a step: terrain and everything
    // else that stays put costs nothing however large the level.
    std::vector<ColliderRec*> changed_;
    std::unordered_map<const Transform*, std::vector<ColliderRec*>> onTransform_;
    std::vector<Transform*> moved_;     // scratch of SyncIn
    std::vector<BodyRec*> writeOrder_;  // parents before children
    bool writeOrderDirty_ = true;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
    b2Body* ground_ = nullptr;  // anchor of freeze joints; holds no fixtures
    // Static colliders that have never moved share one body: Box2D walks
    // every body each step, and terrain is most of the colliders.
    BodyRec shared_;
    uint64_t nextSeq_ = 1;
    float fixedDt_ = 0.02f;
};

/// The current world's physics, or null.
PhysicsSystem* CurrentPhysics();

}  // namespace kv::physics
