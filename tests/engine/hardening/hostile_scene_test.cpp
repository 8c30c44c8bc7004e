// Scene and template files a hostile or careless editor could write: each is
// refused with a data error naming the file, object and field, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// The label in what also becomes the test's name, so it must be unique and made of letters, digits
// and underscores.
struct Hostile {
    const char* what;
    std::string scene;
    std::vector<std::string> mentions;
};

// GoogleTest finds this by argument type and prints the label in place of the scene text, which
// can run to 200,000 brackets.
void PrintTo(const Hostile& h, std::ostream* os) {
    *os << h.what;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Gives depth nested objects named C around one empty object, so depth + 1 objects in all:
// ChildrenChain(2) makes C, C inside it, and {} innermost.
std::string ChildrenChain(int depth) {
    return R"({"objects": [)" + Repeat(R"({"name": "C", "children": [)", depth) + "{}" +
           Repeat("]}", depth) + "]}";
}

// Nests the arrays inside one component field, not in the object tree: DeepValue(2) gives
// "numbers": [[]].
std::string DeepValue(int depth) {
    return R"({"objects": [{"name": "O", "components": [{"type": "Probe", "numbers": )" +
           Repeat("[", depth) + Repeat("]", depth) + "}]}]}";
}

class HostileScenes : public WorldFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    // The Box template must exist so that the instance_active_text case is refused for its
    // 'active' value and not for a missing template.
    void SetUp() override {
        WorldFixture::SetUp();
        dir.Write("templates/Box.json", R"({"name": "Box", "components": [{"type": "Probe"}]})");
    }
};

// Each text is loaded as scene "a", which is why the message must name a.json whatever the fault.
// An accepted scene ends the test through FAIL.
TEST_P(HostileScenes, AreRefusedWithWhereAndWhat) {
    const Hostile& c = GetParam();
    try {
        Load("a", c.scene);
        FAIL() << "accepted " << c.what;
    } catch (const DataError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("a.json"), std::string::npos) << msg.substr(0, 300);
        // The cases with a 5000-letter name fail here if the message quotes the name in full.
        EXPECT_LT(msg.size(), 600u) << "a message stays readable";
        for (const auto& m : c.mentions)
            EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg.substr(0, 300);
    }
    // A refused load must leave no objects behind, even when the fault sits in a child whose
    // parent came first.
    EXPECT_EQ(world->ObjectCount(), 0u);
}

const std::string kLongName(5000, 'x');

// The limits are probed in layers. 1e999 does not fit a double, so the JSON reader refuses it;
// 1e39 fits a double but not a float, so the position check must catch it. Likewise
// deep_field_value goes one level past the value limit and names its field, while the 100,000
// levels of deep_file are refused with a different message about the file's nesting.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileScenes,
    ::testing::Values(
        Hostile{"name_number", R"({"objects": [{"name": 5}]})", {"'name'"}},
        Hostile{"child_name_false",
                R"({"objects": [{"name": "P", "children": [{"name": false}]}]})",
                {"P/?", "'name'"}},
        Hostile{"inline_template_not_an_object",
                R"({"templates": {"T": 0}, "objects": [{"template": "T"}]})",
                {"template 'T'", "JSON object"}},
        Hostile{"instance_active_text",
                R"({"objects": [{"template": "Box", "active": "yes"}]})",
                {"'active'"}},
        Hostile{
            "number_beyond_double",
            R"({"objects": [{"name": "O", "components": [{"type": "Probe", "value": 1e999}]}]})",
            {"JSON"}},
        Hostile{"position_beyond_float",
                R"({"objects": [{"name": "O", "position": [1e39, 0]}]})",
                {"'O'", "position"}},
        Hostile{"position_far_out",
                R"({"objects": [{"name": "O", "position": [0, 1e308]}]})",
                {"'O'", "position"}},
        Hostile{
            "huge_box",
            R"({"objects": [{"name": "O", "components": [{"type": "BoxCollider2D", "size": [1e20, 1]}]}]})",
            {"'O'", "'BoxCollider2D'", "'size'", "out of range"}},
        Hostile{
            "negative_box",
            R"({"objects": [{"name": "O", "components": [{"type": "BoxCollider2D", "size": [-1, 1]}]}]})",
            {"'size'", "at least 0"}},
        Hostile{
            "negative_circle",
            R"({"objects": [{"name": "O", "components": [{"type": "CircleCollider2D", "radius": -2}]}]})",
            {"'radius'"}},
        Hostile{
            "huge_terrain",
            R"({"objects": [{"name": "O", "components": [{"type": "TerrainBlock", "size": [1e5, 1e5]}]}]})",
            {"'TerrainBlock'", "'size'"}},
        Hostile{"children_chain", ChildrenChain(kMaxChildDepth + 4), {"children nest deeper"}},
        Hostile{"deep_field_value", DeepValue(kMaxValueDepth + 1), {"'numbers'", "nests deeper"}},
        Hostile{"deep_file", DeepValue(100000), {"nesting deeper"}},
        Hostile{"long_template_name",
                R"({"objects": [{"template": ")" + kLongName + R"("}]})",
                {"too long"}},
        Hostile{"long_template_field",
                R"({"objects": [{"name": "O", "components": [{"type": "Probe", "spawn": ")" +
                    kLongName + R"("}]}]})",
                {"'spawn'", "too long"}}),
    [](const auto& info) { return std::string(info.param.what); });

// Runs on the same fixture without a parameter, so GetParam must not be called here.
TEST_F(HostileScenes, DeepButBoundedDataStillLoads) {
    Load("a", ChildrenChain(kMaxChildDepth - 1));
    // kMaxChildDepth - 1 named objects plus the innermost empty one make exactly kMaxChildDepth.
    EXPECT_EQ(world->ObjectCount(), static_cast<size_t>(kMaxChildDepth));
}

// Here the long name is the argument of the load itself, not a value in a file, and it must still
// end in a DataError.
TEST_F(HostileScenes, LongSceneNameIsAClearError) {
    Load("a", R"({"objects": []})");
    try {
        world->LoadSceneNow(kLongName);
        FAIL();
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos);
    }
}

}  // namespace
}  // namespace kv::test
