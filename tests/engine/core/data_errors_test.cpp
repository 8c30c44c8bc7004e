#include <gtest/gtest.h>

#include "engine/scene/data_error.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

struct BadScene {
    const char* what;
    const char* json;
    std::vector<const char*> mentions;
};

class DataErrors : public WorldFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(DataErrors, AreRefusedWithWhereAndWhat) {
    const BadScene& c = GetParam();
    try {
        Load("a", c.json);
        FAIL() << "accepted " << c.what;
    } catch (const DataError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("a.json"), std::string::npos) << msg;
        for (const char* m : c.mentions)
            EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
    }
    // Whatever was built is gone; the world is still usable.
    EXPECT_EQ(world->ObjectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataErrors,
    ::testing::Values(
        BadScene{"broken json", R"({"objects": [)", {"broken JSON"}},
        BadScene{"unknown component",
                 R"({"objects": [{"name": "O", "components": [{"type": "Nope"}]}]})",
                 {"'O'", "'Nope'", "unknown component"}},
        BadScene{"unknown field",
                 R"({"objects": [{"name": "O", "components": [{"type": "Probe", "speed": 1}]}]})",
                 {"'O'", "'Probe'", "'speed'", "unknown field"}},
        BadScene{
            "wrong type",
            R"({"objects": [{"name": "O", "components": [{"type": "Probe", "count": "many"}]}]})",
            {"'O'", "'Probe'", "'count'", "integer"}},
        BadScene{"fraction for int",
                 R"({"objects": [{"name": "O", "components": [{"type": "Probe", "count": 1.5}]}]})",
                 {"'count'"}},
        BadScene{
            "dangling reference",
            R"({"objects": [{"name": "O", "components": [{"type": "Probe", "other": "Ghost"}]}]})",
            {"'O'", "'other'", "Ghost"}},
        BadScene{"unknown template", R"({"objects": [{"template": "Ghost"}]})", {"Ghost"}},
        BadScene{"bad layer", R"({"objects": [{"name": "O", "layer": 40}]})", {"'O'", "layer"}},
        BadScene{"unknown key", R"({"objects": [{"name": "O", "colour": 1}]})", {"'O'", "colour"}},
        BadScene{
            "bad list element",
            R"({"objects": [{"name": "O", "components": [{"type": "Probe", "numbers": [1, "x"]}]}]})",
            {"numbers[1]"}}));

TEST_F(DataErrors, MissingSceneIsReported) {
    Load("a", R"({"objects": []})");
    EXPECT_THROW(world->LoadSceneNow("nowhere"), DataError);
    EXPECT_THROW(world->LoadSceneNow("../a"), DataError);  // names never reach outside the folder
}

TEST_F(DataErrors, BrokenSceneKeepsTheCurrentOne) {
    Load("a", R"({"objects": [{"name": "Keep"}]})");
    dir.Write("scenes/b.json", "{ not json");
    EXPECT_THROW(world->LoadSceneNow("b"), DataError);
    EXPECT_NE(Scene::Find("Keep"), nullptr);
}

}  // namespace
}  // namespace kv::test
