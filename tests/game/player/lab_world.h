#pragma once
// The real "lab" scene loaded in-process from the source data folder, for
// checks that need more than the runner's watches (layers, parents, calls).
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace kv::test {

class LabWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Install(&prefs);
        catalog = std::make_unique<SceneCatalog>(KV_SOURCE_DATA_DIR);
        world = std::make_unique<World>();
        world->SetCatalog(catalog.get());
        world->MakeCurrent();
        world->LoadSceneNow("lab");
    }
    void TearDown() override {
        world.reset();
        catalog.reset();
        Prefs::Install(nullptr);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world->Tick(0.02);
    }
    GameObject* Obj(const char* name) {
        GameObject* o = Scene::FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
};

}  // namespace kv::test
