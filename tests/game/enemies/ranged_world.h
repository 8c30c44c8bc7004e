#pragma once
// The enemies lab loaded in-process from the source data folder, for the
// ranged, flying and breakable lanes: exact placements, calls and counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "game/player/ninja_movement_script.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace kv::test {

/// The scene holding the lanes (beside the soldiers').
inline const char* kRangedLab = "lab_enemies";

class RangedWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Install(&prefs);
        Random::Seed(5);
        catalog = std::make_unique<SceneCatalog>(KV_SOURCE_DATA_DIR);
        world = std::make_unique<World>();
        world->SetCatalog(catalog.get());
        world->MakeCurrent();
        world->LoadSceneNow(kRangedLab);
        Ticks(60);  // the level-start fade; the ninja rests at x = 0
        Ninja().Button_Right_release();
    }
    void TearDown() override {
        world.reset();
        catalog.reset();
        Prefs::Install(nullptr);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world->Tick(0.02);
    }
    void Seconds(float s) { Ticks(static_cast<int>(s / 0.02f + 0.5f)); }
    GameObject* Obj(const std::string& name) { return Scene::FindIncludingInactive(name); }
    NinjaMovementScript& Ninja() {
        return *Scene::Find("Ninja")->GetComponent<NinjaMovementScript>();
    }
    /// Puts the ninja down at (x, y) at rest.
    void PlaceNinja(float x, float y = 0.75f) {
        GameObject* n = Scene::Find("Ninja");
        n->transform().SetPosition({x, y, 0});
        n->GetComponent<Rigidbody2D>()->SetVelocity({});
        Physics2D::SyncTransforms();
    }
    Vec3 Pos(const std::string& name) { return Obj(name)->transform().position(); }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (GameObject* o : Scene::RootObjects()) n += o->name() == name && !o->destroyed();
        return n;
    }
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
};

}  // namespace kv::test
