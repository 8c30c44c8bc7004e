// Broken boss settings: each is reported once with the boss's name, and the
// fight goes on with what there is: only the styles both per-style lists
// cover, never a read past either list, no crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/boss/orochi_boss.h"
#include "platform/scene.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

struct BadBoss {
    const char* name;
    const char* patch;     // merged into the shipped OrochiBoss settings (null removes)
    const char* reported;  // a phrase of the report
    int styles;            // styles the boss can use
};

/// Scenes written by the test over the game's own templates and animations,
/// beside which the test can write templates of its own.
class BossDataWorld : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* sub : {"anim", "physics"})
            std::filesystem::create_directory_symlink(
                std::filesystem::path(KV_SOURCE_DATA_DIR) / sub, dir.path() / sub);
        std::filesystem::create_directory(dir.path() / "templates");
        for (auto& e : std::filesystem::directory_iterator(
                 std::filesystem::path(KV_SOURCE_DATA_DIR) / "templates"))
            std::filesystem::create_symlink(e.path(),
                                            dir.path() / "templates" / e.path().filename());
    }
    /// The shipped serpent with its OrochiBoss settings patched (a null
    /// removes a setting), written as the template "OrochiPatched".
    void WritePatchedBoss(const char* patch) {
        std::ifstream in(std::string(KV_SOURCE_DATA_DIR) + "/templates/OrochiBoss.json");
        nlohmann::json boss = nlohmann::json::parse(in);
        for (auto& c : boss["components"])
            if (c["type"] == "OrochiBoss") c.merge_patch(nlohmann::json::parse(patch));
        dir.Write("templates/OrochiPatched.json", boss.dump());
    }
};

class BadBossData : public BossDataWorld, public ::testing::WithParamInterface<BadBoss> {};

// A ninja stand-in 2 units in front of the serpent, which fights at once and
// is asked for the last style: the styles it can use are those both lists
// hold, and the chosen one is brought within them.
TEST_P(BadBossData, IsReportedOnceAndTheFightUsesOnlyCoveredStyles) {
    const BadBoss& row = GetParam();
    WritePatchedBoss(row.patch);
    LogCapture log;
    Load("a", std::string(R"({"objects": [
        {"name": "Ground", "position": [0, -0.5],
         "components": [{"type": "BoxCollider2D", "size": [80, 1]}]},
        {"name": "Hero", "tag": "Player", "layer": 8, "position": [-2.5, 0.75],
         "components": [{"type": "BoxCollider2D", "size": [0.7, 1.5]}]},
        {"template": "OrochiPatched", "name": "Orochi"}]})"));
    GameObject* boss = Scene::Find("Orochi");
    ASSERT_NE(boss, nullptr);
    Ticks(2);
    auto* orochi = boss->GetComponent<OrochiBoss>();
    ASSERT_NE(orochi, nullptr);
    EXPECT_EQ(orochi->StyleCount(), row.styles);
    orochi->attackStyle = 3;
    orochi->ChienLuon();
    bool struck = false;
    for (int i = 0; i < 400; ++i) {
        Ticks(1);
        struck = struck || (i > 100 && orochi->attacking);
    }
    int reports = 0;
    std::string report;
    for (auto& [level, line] : log.lines)
        if (line.find("OrochiBoss 'Orochi'") != std::string::npos) {
            ++reports;
            report = line;
        }
    EXPECT_EQ(reports, 1) << report;
    EXPECT_NE(report.find(row.reported), std::string::npos) << report;
    if (row.styles == 0) {
        EXPECT_FALSE(struck) << "no style, no attack";
    } else {
        EXPECT_TRUE(struck) << "the ninja stand-in stays in reach";
        EXPECT_GE(orochi->attackStyle, 0);
        EXPECT_LT(orochi->attackStyle, row.styles);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadBossData,
    ::testing::Values(
        BadBoss{"ShorterRecoveryList", R"({"attackingTime": [1.4, 1.8]})", "attackingTime 2", 2},
        BadBoss{"ShorterReachList", R"({"attackDistance": [3.5]})", "attackDistance has 1", 1},
        BadBoss{"EmptyLists", R"({"attackDistance": [], "attackingTime": []})", "no attack style",
                0},
        BadBoss{"NoSummonPoint", R"({"SummonPoint": null})", "SummonPoint is missing", 4},
        BadBoss{"NoHealthBar", R"({"HpImage": null, "hpOrochiFill": null})", "health bar", 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv::test
