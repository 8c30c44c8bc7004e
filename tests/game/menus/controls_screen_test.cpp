// The settings board and its controls screen, played through the runner with
// the keyboard alone, the gamepad alone and the pointer alone: a new key or
// pad button for an action, swaps and conflicts told to the player, Escape
// or the pad's Back giving up, the defaults back; every change in the bindings file at once.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "menu_run.h"

namespace kv::test {
namespace {

std::string Press(int step, const std::string& key) {
    return std::to_string(step) + " key down " + key + "\n" + std::to_string(step + 1) +
           " key up " + key + "\n";
}
std::string PadPress(int step, const std::string& input) {
    return std::to_string(step) + " pad down " + input + "\n" + std::to_string(step + 1) +
           " pad up " + input + "\n";
}

// From the menu's first focus: down to the bottom bar, over to Settings,
// open it; then down to the bottom row, left to Controls, open it. The
// controls screen is open from step 60, its first cell (Move left's key)
// focused.
std::string KeyboardToControls() {
    std::string t = Press(5, "down") + Press(8, "down") + Press(11, "right") + Press(14, "return");
    int s = 20;
    for (int i = 0; i < 9; ++i, s += 3) t += Press(s, "down");
    return t + Press(s, "left") + Press(s + 3, "return");
}

// The same with the pad's d-pad and A.
std::string PadToControls() {
    std::string t =
        PadPress(5, "dpdown") + PadPress(8, "dpdown") + PadPress(11, "dpright") + PadPress(14, "a");
    int s = 20;
    for (int i = 0; i < 9; ++i, s += 3) t += PadPress(s, "dpdown");
    return t + PadPress(s, "dpleft") + PadPress(s + 3, "a");
}

nlohmann::json SavedBindings(const TempDir& tmp) {
    std::ifstream in(tmp.path() / "save" / "bindings.json");
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

const std::vector<std::string> kWatches{"SettingsBoard.active", "ControlsBoard.active",
                                        "ControlsStatus.Text.text", "move_leftKey.active"};

TEST(ControlsScreen, AKeyboardPlayerRebindsMoveLeftAndItIsSavedAtOnce) {
    TempDir tmp;
    const std::string t = KeyboardToControls() + Press(70, "return") + Press(76, "q");
    MenuRun r = RunMenu(tmp, 90, t, {}, kWatches);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(65)["ControlsBoard.active"], true);
    EXPECT_EQ(r.At(73)["ControlsStatus.Text.text"],
              "Press the new key for Move left (Esc cancels)");
    EXPECT_EQ(r.Last()["ControlsStatus.Text.text"], "Move left: Q");
    const nlohmann::json saved = SavedBindings(tmp);
    ASSERT_TRUE(saved.is_object()) << "the bindings file is written at once";
    EXPECT_EQ(saved["keyboard"]["q"], nlohmann::json::array({"move_left"}));
    EXPECT_FALSE(saved["keyboard"].contains("a")) << "a no longer moves left";
    EXPECT_FALSE(saved["keyboard"].contains("left"));
}

TEST(ControlsScreen, TheNewKeyRunsTheNinjaInTheNextLevel) {
    TempDir tmp;
    RunMenu(tmp, 90, KeyboardToControls() + Press(70, "return") + Press(76, "q"), {}, {});
    // The same save folder: the lab, holding q, then a.
    SceneRun run{"lab",
                 120,
                 "10 key down q\n50 key up q\n60 key down a\n100 key up a\n",
                 {"#Player.position"},
                 {},
                 false,
                 true};
    SceneRecords rec = RunScene(tmp, run);
    ASSERT_EQ(rec.exitCode, 0) << rec.err;
    auto x = [&](int step) { return rec.records.at(step)["#Player.position"][0].get<float>(); };
    EXPECT_LT(x(50), x(10) - 1.0f) << "q runs left now";
    EXPECT_NEAR(x(100), x(58), 0.05f) << "a does nothing now";
}

TEST(ControlsScreen, TakingAnotherActionsKeySwapsAndSaysSo) {
    TempDir tmp;
    // Jump (third row) gets k, which was Dash's only key: Dash takes space.
    const std::string t = KeyboardToControls() + Press(66, "down") + Press(69, "down") +
                          Press(72, "return") + Press(78, "k");
    MenuRun r = RunMenu(tmp, 90, t, {}, kWatches);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.Last()["ControlsStatus.Text.text"], "K was Dash; Dash is now on Space");
    const nlohmann::json saved = SavedBindings(tmp);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["keyboard"]["k"], nlohmann::json::array({"jump"}));
    EXPECT_EQ(saved["keyboard"]["space"], nlohmann::json::array({"confirm", "dash"}))
        << "space still confirms in menus";
}

// Giving up a rebinding of Move left, from the keyboard (Escape) and from the
// pad (Back): the same outcome either way, and the same input once more is
// the board's own back.
struct CancelCase {
    const char* name;
    std::string toWait;  // to the controls screen and into Move left's wait
    int waitStep;        // a step at which the wait is on
    const char* prompt;
    std::string cancel;  // the device's cancel
    std::string again;   // the same input once the wait is over
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class ControlsCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(ControlsCancel, GivesUpWithoutBindingAndLeavesTheBoardOpen) {
    const CancelCase& c = GetParam();
    TempDir tmp;
    const std::string t = c.toWait + c.cancel;
    MenuRun r = RunMenu(tmp, 90, t, {}, kWatches);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(c.waitStep)["ControlsStatus.Text.text"], c.prompt);
    EXPECT_EQ(r.Last()["ControlsStatus.Text.text"], "Unchanged");
    EXPECT_EQ(r.Last()["ControlsBoard.active"], true);
    EXPECT_TRUE(SavedBindings(tmp).is_null()) << "nothing to save";
    MenuRun again = RunMenu(tmp, 90, t + c.again, {}, kWatches);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.Last()["ControlsBoard.active"], false);
    EXPECT_EQ(again.Last()["SettingsBoard.active"], true);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ControlsCancel,
    ::testing::Values(CancelCase{"KeyboardEscape", KeyboardToControls() + Press(70, "return"), 73,
                                 "Press the new key for Move left (Esc cancels)",
                                 Press(76, "escape"), Press(82, "escape")},
                      CancelCase{"PadBack",
                                 PadToControls() + PadPress(66, "dpright") +
                                     PadPress(69, "dpright") + PadPress(72, "a"),
                                 76, "Press the new pad button for Move left (Back cancels)",
                                 PadPress(78, "back"), PadPress(84, "back")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlsScreen, AWaitThatGetsNoAnswerEnds) {
    TempDir tmp;
    MenuRun r = RunMenu(tmp, 420, KeyboardToControls() + Press(70, "return"), {}, kWatches);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.At(300)["ControlsStatus.Text.text"], "Unchanged");
    EXPECT_EQ(r.Last()["ControlsStatus.Text.text"], "Unchanged") << "six seconds later";
}

TEST(ControlsScreen, APadPlayerRebindsWithThePadAlone) {
    TempDir tmp;
    // Right to Move left's pad cell, A, then Y (Disguise's only button):
    // Disguise takes the d-pad left Move left gave up.
    const std::string t = PadToControls() + PadPress(66, "dpright") + PadPress(69, "dpright") +
                          PadPress(72, "a") + PadPress(78, "y");
    MenuRun r = RunMenu(tmp, 90, t, {}, kWatches);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(65)["ControlsBoard.active"], true);
    EXPECT_EQ(r.Last()["ControlsStatus.Text.text"],
              "Y was Disguise; Disguise is now on D-pad left");
    const nlohmann::json saved = SavedBindings(tmp);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["gamepad"]["y"], nlohmann::json::array({"move_left"}));
    EXPECT_EQ(saved["gamepad"]["dpleft"], nlohmann::json::array({"disguise"}));
}

TEST(ControlsScreen, APointerPlayerResetsTheDefaultsAndCloses) {
    TempDir tmp;
    tmp.Write("save/bindings.json", R"({"keyboard": {"k": ["dash", "shuriken"]}})");
    MenuRun r = RunMenu(tmp, 40,
                        "3 tap SettingsButton\n8 tap Controls\n14 tap ControlsReset\n"
                        "20 tap ControlsBack\n26 tap SettingsBack\n",
                        {}, kWatches);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(12)["ControlsStatus.Text.text"],
              "Conflict: K: Dash and Shuriken (choose a new input for one of them)");
    EXPECT_EQ(r.At(17)["ControlsStatus.Text.text"], "The default controls are back");
    EXPECT_EQ(r.At(23)["ControlsBoard.active"], false);
    EXPECT_EQ(r.Last()["SettingsBoard.active"], false);
    const nlohmann::json saved = SavedBindings(tmp);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["keyboard"]["k"], nlohmann::json::array({"dash"}));
    EXPECT_EQ(saved["keyboard"]["j"], nlohmann::json::array({"shuriken"}));
}

TEST(SettingsBoard, ALevelsSettingsLeadToItAndEveryChoiceIsSaved) {
    TempDir tmp;
    // The pause board, its settings, "More settings", then two choices.
    const std::string t = Press(20, "escape") + "26 tap Settings\n32 tap MoreSettings\n" +
                          "38 tap ReduceFlashing\n44 tap FrameCap\n50 tap FrameCap\n";
    MenuRun r = RunMenu(tmp, 60, t, {}, {"SettingsBoard.active", "MasterVolume.active"}, "truc1");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(36)["SettingsBoard.active"], true);
    EXPECT_TRUE(r.At(36)["MasterVolume.active"].is_null())
        << "the level's own board holds the master volume";
    EXPECT_EQ(r.Pref("opt_reduce_flashing"), 1);
    EXPECT_EQ(r.Pref("gfx_frame_cap"), 60) << "Standard, 30 fps, 60 fps";
}

TEST(SettingsBoard, ALevelsBoardIsReachedAndLeftWithTheKeyboard) {
    TempDir tmp;
    // Pause, down to Settings, open; down to Back, right to "More settings",
    // open; Escape closes it, back on the level's board.
    const std::string t = Press(20, "escape") + Press(26, "down") + Press(30, "return") +
                          Press(52, "down") + Press(56, "right") + Press(60, "return") +
                          Press(75, "escape");
    MenuRun r = RunMenu(tmp, 85, t, {}, {"SettingCanvas.active", "SettingsBoard.active"}, "truc1");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(70)["SettingsBoard.active"], true);
    EXPECT_EQ(r.Last()["SettingsBoard.active"], false);
    EXPECT_EQ(r.Last()["SettingCanvas.active"], true);
}

TEST(SettingsBoard, TheMenusBoardSetsTheMasterVolumeTheGameKeeps) {
    TempDir tmp;
    // The master slider is focused first; the left arrow takes a tenth off.
    MenuRun r = RunMenu(tmp, 30, "3 tap SettingsButton\n" + Press(10, "left") + Press(13, "left"),
                        {"AudioValue=float:0.5"}, {"MasterVolumeValue.Text.text"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.At(8)["MasterVolumeValue.Text.text"], "50%");
    EXPECT_EQ(r.Last()["MasterVolumeValue.Text.text"], "40%");
    EXPECT_NEAR(r.prefs["AudioValue"]["value"].get<float>(), 0.4f, 1e-4);
}

}  // namespace
}  // namespace kv::test
