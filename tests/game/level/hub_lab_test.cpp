// The hub in the lab, with the real player controller: the gameplay controls
// reach the controller, and the controller's dash reaches the hub's bar with
// the cooldown the upgrade table gave it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Each test gets its own HubLab, so its TempDir separates one test's input, save, trace and stderr
// files from another's. The tests share one pattern: Run plays a timeline in a child process, and
// the returned vector is read by step number.
class HubLab : public ::testing::Test {
protected:
    // Returns the trace lines that carry a "time" key, in file order, so t[n] is the tick on which
    // a timeline line starting with n took effect. Entries in extra go after the default
    // arguments, which lets a test add watches or seed saved keys with --pref.
    std::vector<nlohmann::json> Run(int steps, const std::string& timeline,
                                    std::vector<std::string> extra = {}) {
        tmp.Write("in.txt", timeline);
        std::vector<std::string> args{"--headless",
                                      "--scene",
                                      "lab",
                                      "--steps",
                                      std::to_string(steps),
                                      "--save-dir",
                                      (tmp.path() / "save").string(),
                                      "--input",
                                      (tmp.path() / "in.txt").string(),
                                      "--trace",
                                      (tmp.path() / "trace.jsonl").string()};
        for (const char* w :
             {"Ninja.NinjaMovementScript.Btn_Left_bool", "Ninja.NinjaMovementScript.Btn_Right_bool",
              "Ninja.NinjaMovementScript.MaxSkillDash", "Hub.MainEventsLog.isDashFill",
              "Hub.MainEventsLog.dtime", "Hub.MainEventsLog.Life"}) {
            args.push_back("--watch");
            args.push_back(w);
        }
        args.insert(args.end(), extra.begin(), extra.end());
        const RunResult r = RunKavelor(args, (tmp.path() / "stderr.txt").string());
        // EXPECT is used because ASSERT macros need a function returning void; a failed run
        // therefore still goes on to read the trace.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<nlohmann::json> ticks;
        for (auto& l : ReadLines((tmp.path() / "trace.jsonl").string())) {
            auto j = nlohmann::json::parse(l);
            if (j.contains("time")) ticks.push_back(j);
        }
        return ticks;
    }
    TempDir tmp;
};

TEST_F(HubLab, TheControlsForwardPressesAndReleasesToTheController) {
    auto t = Run(100,
                 "70 call GameplayUI.UIGamePlay.Button_Left_press\n"
                 "80 call GameplayUI.UIGamePlay.Button_Left_release\n",
                 {"--watch", "PlayCanvas.active"});
    // The size is asserted before any indexing, because reading past the end of the vector would
    // be undefined.
    ASSERT_EQ(t.size(), 100u);
    // The level-start fade hides the controls; its end leaves no direction held.
    EXPECT_EQ(t[5]["PlayCanvas.active"], false);
    EXPECT_EQ(t[60]["PlayCanvas.active"], true);
    // Both directions must be up here, so the true at step 70 can only come from the press.
    EXPECT_EQ(t[60]["Ninja.NinjaMovementScript.Btn_Right_bool"], false);
    EXPECT_EQ(t[60]["Ninja.NinjaMovementScript.Btn_Left_bool"], false);
    EXPECT_EQ(t[70]["Ninja.NinjaMovementScript.Btn_Left_bool"], true);
    EXPECT_EQ(t[80]["Ninja.NinjaMovementScript.Btn_Left_bool"], false);
}

TEST_F(HubLab, ADashStartsTheHubsBarWithTheTableCooldown) {
    auto t = Run(80, "60 call GameplayUI.UIGamePlay.Button_Dash_press\n");
    ASSERT_EQ(t.size(), 80u);
    // Steps 59 and 60 bracket the press: the bar is idle just before it and already filling on the
    // tick that handles it.
    EXPECT_EQ(t[59]["Hub.MainEventsLog.isDashFill"], false);
    EXPECT_EQ(t[60]["Hub.MainEventsLog.isDashFill"], true);
    EXPECT_DOUBLE_EQ(t[60]["Hub.MainEventsLog.dtime"].get<double>(), 16.0);
    EXPECT_EQ(t[60]["Ninja.NinjaMovementScript.MaxSkillDash"], false);
    EXPECT_EQ(t[60]["Hub.MainEventsLog.Life"], 3);
}

TEST_F(HubLab, TopUpgradesShortenTheDashAndRaiseTheLives) {
    // Level 7 is seeded for dash and lives. Compared with the previous test, dtime drops from 16
    // to 9, Life rises from 3 to 7 and MaxSkillDash turns true.
    auto t = Run(30, "10 call GameplayUI.UIGamePlay.Button_Dash_press\n",
                 {"--pref", "DashLevel=int:7", "--pref", "HPLevel=int:7", "--pref", "FiLevel=int:0",
                  "--pref", "TransLevel=int:0"});
    ASSERT_EQ(t.size(), 30u);
    EXPECT_DOUBLE_EQ(t[10]["Hub.MainEventsLog.dtime"].get<double>(), 9.0);
    EXPECT_EQ(t[10]["Ninja.NinjaMovementScript.MaxSkillDash"], true);
    EXPECT_EQ(t[10]["Hub.MainEventsLog.Life"], 7);
}

}  // namespace
}  // namespace kv::test
