// Sinking ground's look through the headless runner: the world picks the
// slab's picture and the touch cracks it.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/math.h"
#include "support/scene_run.h"

namespace kv::test {
namespace {

struct SlabLookCase {
    const char* name;
    const char* scene;
    const char* standOnFirstSlab;  // the ninja's position on the scene's first slab
    const char* rest;              // the whole slab's sprite; "_cracked" once touched
    Color crumbs;
};

class SlabLook : public ::testing::TestWithParam<SlabLookCase> {};

// The mountain's slabs are snow over rock, the forest's earth; each cracks
// on the touch and is whole again once it rises.
TEST_P(SlabLook, WorldPicksTheSlabAndTheTouchCracksIt) {
    const SlabLookCase& c = GetParam();
    TempDir tmp;
    const SceneRecords r =
        RunScene(tmp, {c.scene,
                       260,
                       std::string("2 set Ninja.position ") + c.standOnFirstSlab +
                           "\n20 set Ninja.position " + c.standOnFirstSlab + "\n",
                       {"Slab.SpriteRenderer.sprite", "Crumbs.ParticleSystem.startColor"},
                       {},
                       false,
                       false});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::map<int, nlohmann::json> at;
    for (const auto& j : r.records)
        if (j.contains("time")) at[j["step"].get<int>()] = j;
    const std::string rest = c.rest, cracked = rest + "_cracked";
    ASSERT_TRUE(at.count(1) && at.count(40) && at.count(250));
    EXPECT_EQ(at[1]["Slab.SpriteRenderer.sprite"], rest);
    EXPECT_EQ(at[40]["Slab.SpriteRenderer.sprite"], cracked) << "shaking under the ninja";
    EXPECT_EQ(at[250]["Slab.SpriteRenderer.sprite"], rest) << "whole again when it rises";
    const auto& crumbs = at[40]["Crumbs.ParticleSystem.startColor"];
    ASSERT_TRUE(crumbs.is_array());
    EXPECT_NEAR(crumbs[0].get<float>(), c.crumbs.r, 0.01f);
    EXPECT_NEAR(crumbs[2].get<float>(), c.crumbs.b, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlabLook,
    ::testing::Values(SlabLookCase{"ForestEarth", "lab_traps", "1102,2.76", "trap_sinking_ground",
                                   Color{0.55f, 0.45f, 0.35f, 1}},
                      // nui3 opens on a slab at x 22..26 over a floored dip.
                      SlabLookCase{"MountainSnow", "nui3", "24,2.9", "nui_sinking_ground",
                                   Color{0.93f, 0.97f, 1.0f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
