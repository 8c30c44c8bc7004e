/*
 * Feeds faulty scene data to the world and checks both the error text and what is left afterwards.
 * A table of small scenes covers the wording of errors, each loaded into a fresh world. The other
 * tests start from a good scene, then make a second load fail, directly through LoadSceneNow or by
 * a request during play. In those cases the first scene must stay active and its objects must
 * survive.
 */
#include <gtest/gtest.h>

#include "engine/scene/data_error.h"
#include "support/case_name.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// One row of the table: each entry in mentions must occur somewhere in the error message, and what
// labels failures and also yields the test's name.
struct BadScene {
    const char* what;
    const char* json;
    std::vector<const char*> mentions;
};

// Serves both TEST_P and TEST_F. The TEST_F cases have no parameter, so they must not call
// GetParam.
class DataErrors : public WorldFixture, public ::testing::WithParamInterface<BadScene> {};

TEST_P(DataErrors, AreRefusedWithWhereAndWhat) {
    const BadScene& c = GetParam();
    try {
        Load("a", c.json);
        // Reached only if the load did not throw. FAIL leaves the test at once, so the object
        // count below is checked only after a refusal.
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

// The expected fragments pin down the place as well as the fault: numbers[1] is the zero-based
// position of "x" in the list. A count of 1.5 must be refused, not rounded.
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
            {"numbers[1]"}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(DataErrors, MissingSceneIsReported) {
    Load("a", R"({"objects": []})");
    EXPECT_THROW(world->LoadSceneNow("nowhere"), DataError);
    EXPECT_THROW(world->LoadSceneNow("../a"), DataError);  // names never reach outside the folder
}

TEST_F(DataErrors, BrokenSceneKeepsTheCurrentOne) {
    Load("a", R"({"objects": [{"name": "Keep"}]})");
    // This text fails as JSON, before there are any objects to build; the next test covers valid
    // JSON that fails later.
    dir.Write("scenes/b.json", "{ not json");
    EXPECT_THROW(world->LoadSceneNow("b"), DataError);
    EXPECT_NE(Scene::Find("Keep"), nullptr);
}

// A scene with a bad field fails before anything of the current scene goes:
// the objects that were playing are the same ones, still live, and lookups
// during the build never borrow them (a reference to an object only the old
// scene has is dangling).
TEST_F(DataErrors, SceneThatFailsToBuildKeepsTheCurrentOnePlaying) {
    // Ghost exists only in this scene, so the second bad scene below would load if its lookup
    // reached the objects now playing.
    Load("a", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "label": "k"}]},
                              {"name": "Ghost"}]})");
    Ticks(1);
    Probe* probe = Scene::Find("Keep")->GetComponent<Probe>();
    // The three scenes fail on an unknown field, on a dangling reference, and on a missing
    // template listed after an object that is fine.
    for (const char* bad :
         {R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "speed": 1}]}]})",
          R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "other": "Ghost"}]}]})",
          R"({"objects": [{"name": "Keep"}, {"template": "Nowhere"}]})"}) {
        dir.Write("scenes/b.json", bad);
        const size_t before = world->ObjectCount();
        EXPECT_THROW(world->LoadSceneNow("b"), DataError) << bad;
        EXPECT_EQ(SceneManager::ActiveSceneName(), "a");
        EXPECT_EQ(world->ObjectCount(), before);
        ASSERT_NE(Scene::Find("Keep"), nullptr);
        // Comparing with the pointer taken before the failures shows that Keep was left alone, not
        // rebuilt under the same name.
        EXPECT_EQ(Scene::Find("Keep")->GetComponent<Probe>(), probe);
        EXPECT_TRUE(probe->isActiveAndEnabled());
    }
    const int updates = probe->count;
    Ticks(2);
    EXPECT_EQ(probe->count, updates + 2);  // still playing
}

// A load asked for during play that fails is logged with the file, object
// and field, and the frame ends normally.
TEST_F(DataErrors, FailedLoadDuringPlayIsLoggedAndPlayGoesOn) {
    Load("a", R"({"objects": [{"name": "Keep"}]})");
    dir.Write("scenes/b.json",
              R"({"objects": [{"name": "Hub", "components": [{"type": "Probe", "speed": 1}]}]})");
    std::string failed;
    world->onSceneLoadFailed = [&](const std::string& name, const std::string&) { failed = name; };
    LogCapture log;
    // Only asks for the load; it is carried out within the tick below, so that is where an
    // escaping exception would show.
    SceneManager::LoadScene("b");
    EXPECT_NO_THROW(Ticks(1));
    EXPECT_EQ(failed, "b");
    EXPECT_TRUE(log.Contains("b.json")) << "file";
    EXPECT_TRUE(log.Contains("'Hub'")) << "object";
    EXPECT_TRUE(log.Contains("'speed'")) << "field";
    EXPECT_NE(Scene::Find("Keep"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "a");
}

}  // namespace
}  // namespace kv::test
