// Default controls and the fallbacks when the player's bindings file is
// missing or broken.
#include "engine/input/bindings.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace kv::input {
namespace {

TEST(Bindings, DataFileMatchesBuiltInDefaults) {
    // The built-in table is what a player gets when the data folder is gone;
    // it must not drift from the shipped file.
    auto loaded = LoadBindings("/nonexistent/bindings.json",
                               std::string(KV_SOURCE_DATA_DIR) + "/config/bindings.json");
    EXPECT_FALSE(loaded.source.empty());
    EXPECT_EQ(loaded.bindings, DefaultBindings());
}

TEST(Bindings, DefaultsCoverTheGameControls) {
    const Bindings b = DefaultBindings();
    // The spec's keys: space jumps, A and D run.
    EXPECT_EQ(InputsOf(b, Device::Keyboard, "jump"),
              (std::vector<std::string>{"space", "up", "w"}));
    EXPECT_EQ(InputsOf(b, Device::Keyboard, "move_left"), (std::vector<std::string>{"a", "left"}));
    EXPECT_EQ(InputsOf(b, Device::Keyboard, "move_right"),
              (std::vector<std::string>{"d", "right"}));
    EXPECT_EQ(InputsOf(b, Device::Keyboard, "shuriken"), std::vector<std::string>{"j"});
    EXPECT_EQ(InputsOf(b, Device::Keyboard, "pause"), (std::vector<std::string>{"escape", "p"}));
    EXPECT_EQ(InputsOf(b, Device::Gamepad, "jump"), std::vector<std::string>{"a"});
    EXPECT_EQ(InputsOf(b, Device::Gamepad, "pause"), std::vector<std::string>{"start"});
    EXPECT_EQ(InputsOf(b, Device::Gamepad, "move_left"),
              (std::vector<std::string>{"dpleft", "leftx-"}));
    // Every named action has a key and a pad input, and no group shares one.
    for (auto& action : NamedActions()) {
        EXPECT_FALSE(InputsOf(b, Device::Keyboard, action).empty()) << action;
        EXPECT_FALSE(InputsOf(b, Device::Gamepad, action).empty()) << action;
    }
    EXPECT_TRUE(Conflicts(b, Device::Keyboard).empty());
    EXPECT_TRUE(Conflicts(b, Device::Gamepad).empty());
}

TEST(Bindings, PlayerFileWinsWhenSound) {
    test::TempDir dir;
    dir.Write("bindings.json",
              R"({"keyboard": {"z": "jump", "x": ["button:btnFi", "j"]}, "axisThreshold": 0.3})");
    auto loaded = LoadBindings(dir.path() / "bindings.json", "/nonexistent/defaults.json");
    EXPECT_EQ(loaded.source, dir.path() / "bindings.json");
    EXPECT_TRUE(loaded.message.empty());
    EXPECT_EQ(loaded.bindings.keyboard.at("z"), std::vector<std::string>{"jump"});
    // An older file's names for the controls read as the actions they meant.
    EXPECT_EQ(loaded.bindings.keyboard.at("x"), (std::vector<std::string>{"shuriken", "j"}));
    EXPECT_EQ(loaded.bindings.gamepad, DefaultBindings().gamepad)
        << "a section left out keeps the defaults";
    EXPECT_FLOAT_EQ(loaded.bindings.axisThreshold, 0.3f);
}

struct BrokenCase {
    const char* name;
    const char* text;
};

class BrokenBindings : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBindings, FallBackToDefaultsWithAWarning) {
    test::TempDir dir;
    dir.Write("bindings.json", GetParam().text);
    dir.Write("defaults.json", R"({"keyboard": {"q": "space"}})");
    test::LogCapture log;
    auto loaded = LoadBindings(dir.path() / "bindings.json", dir.path() / "defaults.json");
    EXPECT_EQ(loaded.source, dir.path() / "defaults.json");
    EXPECT_EQ(loaded.bindings.keyboard.at("q"), std::vector<std::string>{"jump"});
    EXPECT_NE(loaded.message.find("bindings.json"), std::string::npos) << loaded.message;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Frontend, BrokenBindings,
    ::testing::Values(BrokenCase{"not_json", "{keyboard: "}, BrokenCase{"array", "[1, 2]"},
                      BrokenCase{"table_not_object", R"({"keyboard": ["a"]})"},
                      BrokenCase{"action_number", R"({"keyboard": {"a": 3}})"},
                      BrokenCase{"empty_action", R"({"gamepad": {"a": [""]}})"},
                      BrokenCase{"button_without_name", R"({"keyboard": {"j": "button:"}})"},
                      BrokenCase{"threshold_out_of_range", R"({"axisThreshold": 1.5})"},
                      BrokenCase{"unknown_member", R"({"mouse": {}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bindings, MissingPlayerFileIsNotAnError) {
    test::TempDir dir;
    dir.Write("defaults.json", R"({"keyboard": {}})");
    test::LogCapture log;
    auto loaded = LoadBindings(dir.path() / "bindings.json", dir.path() / "defaults.json");
    EXPECT_EQ(loaded.source, dir.path() / "defaults.json");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Info);
}

TEST(Bindings, EverythingBrokenGivesTheBuiltInTable) {
    test::TempDir dir;
    dir.Write("bindings.json", "nonsense");
    dir.Write("defaults.json", "also nonsense");
    test::LogCapture log;
    auto loaded = LoadBindings(dir.path() / "bindings.json", dir.path() / "defaults.json");
    EXPECT_TRUE(loaded.source.empty());
    EXPECT_EQ(loaded.bindings, DefaultBindings());
    EXPECT_TRUE(log.Contains("built-in defaults"));
    EXPECT_TRUE(log.Contains("defaults.json"));
}

TEST(Bindings, RoundTripThroughJson) {
    EXPECT_EQ(ParseBindings(BindingsToJson(DefaultBindings())), DefaultBindings());
    // Sections replace the base's whole; they are not merged key by key.
    const Bindings b =
        ParseBindings(nlohmann::json::parse(R"({"keyboard": {"q": "space"}})"), DefaultBindings());
    EXPECT_EQ(b.keyboard.size(), 1u);
    EXPECT_EQ(b.gamepad, DefaultBindings().gamepad);
}

// Older versions kept the player's file in the save folder; it moves to the
// config folder once and is never overwritten there.
TEST(Bindings, ThePlayersFileMovesToTheConfigFolderOnce) {
    test::TempDir dir;
    dir.Write("save/bindings.json", R"({"keyboard": {"q": ["space"]}})");
    const auto oldFile = dir.path() / "save" / "bindings.json";
    const auto newFile = dir.path() / "config" / "kavelor" / "bindings.json";
    EXPECT_TRUE(MoveBindingsFileOnce(oldFile, newFile));
    EXPECT_FALSE(std::filesystem::exists(oldFile));
    EXPECT_EQ(LoadBindings(newFile, "").bindings.keyboard.at("q"),
              std::vector<std::string>{"jump"});
    // A second, different old file never replaces the one in the config folder.
    dir.Write("save/bindings.json", R"({"keyboard": {}})");
    EXPECT_FALSE(MoveBindingsFileOnce(oldFile, newFile));
    EXPECT_TRUE(std::filesystem::exists(oldFile));
    EXPECT_EQ(LoadBindings(newFile, "").bindings.keyboard.count("q"), 1u);
    EXPECT_FALSE(MoveBindingsFileOnce(dir.path() / "none.json", newFile));
}

// The controls screen's rebinding: the new input holds the action alone; an
// action of the same group it held moves to the inputs given up.
struct RebindCase {
    const char* name;
    Device device;
    const char* action;
    const char* input;
    const char* displaced;                  // "" for no conflict
    std::vector<std::string> actionNow;     // inputs of `action` afterwards
    std::vector<std::string> displacedNow;  // inputs of the displaced action afterwards
};

class Rebinding : public ::testing::TestWithParam<RebindCase> {};

TEST_P(Rebinding, MovesTheActionAndSwapsAConflict) {
    const RebindCase& c = GetParam();
    Bindings b = DefaultBindings();
    const RebindResult r = Rebind(b, c.device, c.action, c.input);
    EXPECT_EQ(r.displaced, c.displaced);
    EXPECT_EQ(InputsOf(b, c.device, c.action), c.actionNow);
    if (*c.displaced) {
        EXPECT_EQ(InputsOf(b, c.device, c.displaced), c.displacedNow);
    }
    EXPECT_TRUE(Conflicts(b, c.device).empty());
    // Saved and read back, it is the same table.
    test::TempDir dir;
    std::string err;
    ASSERT_TRUE(SaveBindings(dir.path() / "kavelor" / "bindings.json", b, err)) << err;
    EXPECT_EQ(LoadBindings(dir.path() / "kavelor" / "bindings.json", "").bindings, b);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Rebinding,
    ::testing::Values(
        RebindCase{"FreeKey", Device::Keyboard, "shuriken", "u", "", {"u"}, {}},
        RebindCase{"TakenKeySwaps", Device::Keyboard, "shuriken", "k", "dash", {"k"}, {"j"}},
        RebindCase{"ArrowsToo", Device::Keyboard, "move_left", "q", "", {"q"}, {}},
        // Space jumps and confirms: taking it for dash moves only the jump.
        RebindCase{
            "OtherGroupStays", Device::Keyboard, "dash", "space", "jump", {"space"}, {"up", "w"}},
        RebindCase{
            "MenuGroup", Device::Keyboard, "back", "return", "confirm", {"return"}, {"space"}},
        RebindCase{"PadSwap", Device::Gamepad, "jump", "x", "shuriken", {"x"}, {"a"}},
        RebindCase{"SameInputAgain", Device::Gamepad, "jump", "a", "", {"a"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bindings, ConflictsAreFoundInAHandWrittenFile) {
    Bindings b = ParseBindings(
        nlohmann::json::parse(R"({"keyboard": {"k": ["dash", "shuriken", "back"], "a": []}})"));
    EXPECT_EQ(Conflicts(b, Device::Keyboard), (std::vector<Conflict>{{"k", "dash", "shuriken"}}));
    EXPECT_TRUE(InputsOf(b, Device::Keyboard, "move_left").empty()) << "a is unbound";
}

}  // namespace
}  // namespace kv::input
