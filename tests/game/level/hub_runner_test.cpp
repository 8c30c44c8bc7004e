// The hub in the shipped templates, driven through the headless runner:
// saved keys come from --dump-prefs, sounds from the runner's audio log.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Run launches the runner on the "hubtest" scene and returns its output. Prefs and Int read the
// saved keys from that output, while Ticks reads the trace file, which exists only if the test
// passed --trace with TracePath().
class HubRunner : public ::testing::Test {
protected:
    // The arguments are taken by value, so the fixed options can be added around the caller's. An
    // empty timeline adds no --input option. Calls within one test share the same save directory.
    RunResult Run(std::vector<std::string> args, const std::string& timeline = "") {
        args.insert(args.begin(), {"--headless", "--scene", "hubtest"});
        args.push_back("--save-dir");
        args.push_back((tmp.path() / "save").string());
        args.push_back("--dump-prefs");
        if (!timeline.empty()) {
            tmp.Write("in.txt", timeline);
            args.push_back("--input");
            args.push_back((tmp.path() / "in.txt").string());
        }
        return RunKavelor(args, (tmp.path() / "stderr.txt").string());
    }
    /// The last line of standard output: the preference dump.
    static nlohmann::json Prefs(const RunResult& r) {
        // Trailing newlines are skipped first, so that the search backwards finds the break before
        // the last line. For "a\n{}\n", end is 3 and start is 1, so parsing begins at index 2.
        const auto end = r.out.find_last_not_of('\n');
        const auto start = r.out.rfind('\n', end);
        // With no earlier newline the whole output is the dump. Empty output makes the parser
        // throw, which fails the test.
        return nlohmann::json::parse(r.out.substr(start == std::string::npos ? 0 : start + 1));
    }
    static int Int(const nlohmann::json& prefs, const std::string& key) {
        // at() throws on a missing key, so a key that was never stored fails the test instead of
        // reading as 0.
        return prefs.at(key).at("value").get<int>();
    }
    std::vector<nlohmann::json> Ticks() const {
        std::vector<nlohmann::json> out;
        for (auto& l : ReadLines((tmp.path() / "trace.jsonl").string())) {
            // Lines without a "time" key are not ticks; keeping them would shift the indexes that
            // the tests use as step numbers.
            auto j = nlohmann::json::parse(l);
            if (j.contains("time")) out.push_back(j);
        }
        return out;
    }
    std::string TracePath() const { return (tmp.path() / "trace.jsonl").string(); }
    TempDir tmp;
};

TEST_F(HubRunner, ThemeThreePlaysTheBossThemeAndStoresZero) {
    // The stored number selects the theme for this run, and the following one is stored for the
    // next: 3 plays the boss theme and wraps round to 0.
    auto r = Run({"--steps", "3", "--pref", "Theme=int:3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Both streams are joined, so the check does not depend on which one carries the audio log.
    const std::string log = r.out + r.err;
    EXPECT_NE(log.find("audio: play theme_boss"), std::string::npos) << log;
    EXPECT_EQ(Int(Prefs(r), "Theme"), 0);
}

TEST_F(HubRunner, ThemeAboveThreeIsTreatedAsZero) {
    // 7 is out of range, so it acts as 0: the first theme plays and 1 is stored, not 8.
    auto r = Run({"--steps", "3", "--pref", "Theme=int:7"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE((r.out + r.err).find("audio: play theme_truc"), std::string::npos);
    EXPECT_EQ(Int(Prefs(r), "Theme"), 1);
}

TEST_F(HubRunner, AnEmptyStoreGetsTheHubsKeys) {
    auto r = Run({"--steps", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto p = Prefs(r);
    // The loop expects 0 for all of these keys but MusicOn, which starts at 1. Comparing through
    // std::string compares the text and not the pointers.
    for (const char* k : {"Coin", "DM", "Chet", "DashLevel", "FiLevel", "HPLevel", "TransLevel",
                          "hubtestScroll", "MusicOn"})
        EXPECT_EQ(Int(p, k), k == std::string("MusicOn") ? 1 : 0) << k;
    // An absent key starts from 0 as well, and the start has already moved it on to 1.
    EXPECT_EQ(Int(p, "Theme"), 1);
    EXPECT_FLOAT_EQ(p.at("AudioValue").at("value").get<float>(), 1.0f);
}

TEST_F(HubRunner, FinishWritesTheUnlockTheBestScrollsAndTheBalances) {
    // The pickups run on steps 1 to 3, before Finish on step 4, so they count towards what it
    // saves. Two scrolls beat the stored best of 1, the seeded 100 coins stay as they were, and
    // one AnDM call leaves DM at 2.
    auto r = Run({"--steps", "20", "--pref", "Coin=int:100", "--pref", "hubtestScroll=int:1"},
                 "1 call LevelHub.MainEventsLog.AnScroll\n"
                 "2 call LevelHub.MainEventsLog.AnScroll\n"
                 "3 call LevelHub.MainEventsLog.AnDM 0,0,0\n"
                 "4 call LevelHub.MainEventsLog.Finish 0\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto p = Prefs(r);
    EXPECT_EQ(Int(p, "truc1"), 1);  // the level after the one being played
    EXPECT_EQ(Int(p, "hubtestScroll"), 2);
    EXPECT_EQ(Int(p, "Coin"), 100);
    EXPECT_EQ(Int(p, "DM"), 2);
}

TEST_F(HubRunner, TheFinishBoardLightsAStarPerScrollOfTheAttempt) {
    auto r = Run(
        {"--steps", "260", "--trace", TracePath(), "--watch", "FinishCavas.active", "--watch",
         "Star1.Image.sprite", "--watch", "Star2.Image.sprite", "--watch", "Star3.Image.sprite"},
        "1 call LevelHub.MainEventsLog.AnScroll\n"
        "2 call LevelHub.MainEventsLog.AnScroll\n"
        "3 call LevelHub.MainEventsLog.Finish 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto ticks = Ticks();
    ASSERT_EQ(ticks.size(), 260u);
    // Finish runs on step 3, and the 3 s wait alone is 150 steps, so the board cannot be up yet at
    // step 150.
    EXPECT_EQ(ticks[150]["FinishCavas.active"], false);
    const auto& last = ticks.back();
    EXPECT_EQ(last["FinishCavas.active"], true);
    // Two scrolls were collected, so the first two stars are lit and the third stays off.
    EXPECT_EQ(last["Star1.Image.sprite"], "star_on");
    EXPECT_EQ(last["Star2.Image.sprite"], "star_on");
    EXPECT_EQ(last["Star3.Image.sprite"], "star_off");
}

TEST_F(HubRunner, FewerScrollsThanTheBestLeaveItAlone) {
    // One scroll against a stored best of 3 must not lower it, yet the next level is still
    // unlocked.
    auto r = Run({"--steps", "10", "--pref", "hubtestScroll=int:3"},
                 "1 call LevelHub.MainEventsLog.AnScroll\n"
                 "2 call LevelHub.MainEventsLog.Finish 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Int(Prefs(r), "hubtestScroll"), 3);
    EXPECT_EQ(Int(Prefs(r), "truc1"), 1);
}

TEST_F(HubRunner, ThePauseButtonFreezesTheFinishCountdownUntilResume) {
    // Finish at step 2 (0.04 s): the fade is due 3 s later. Pausing at step 50
    // for 400 steps pushes it past step 550.
    auto r = Run({"--steps", "600", "--trace", TracePath(), "--watch", "BlackScene.active",
                  "--watch", "PauseCanvas.active", "--watch", "PlayCanvas.active"},
                 "2 call LevelHub.MainEventsLog.Finish 0\n"
                 "50 call PauseButton.Button.Click\n"
                 "450 call Resume.Button.Click\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto ticks = Ticks();
    ASSERT_EQ(ticks.size(), 600u);
    // The clicks go through the scene's own buttons, so this also covers their wiring to the hub.
    EXPECT_EQ(ticks[100]["PauseCanvas.active"], true);
    EXPECT_EQ(ticks[100]["PlayCanvas.active"], false);
    // Without the freeze the fade would have appeared near step 152, well before this sample.
    EXPECT_EQ(ticks[300]["BlackScene.active"], false);
    EXPECT_EQ(ticks[460]["PauseCanvas.active"], false);
    EXPECT_EQ(ticks[460]["PlayCanvas.active"], true);
    int shownAt = -1;
    // The loop stops at the first tick that shows the fade. If there is none, shownAt stays -1 and
    // the lower bound below fails.
    for (size_t i = 0; i < ticks.size() && shownAt < 0; ++i)
        if (ticks[i]["BlackScene.active"] == true) shownAt = static_cast<int>(i);
    // 48 steps ran before the pause, the remaining 102 after the resume.
    EXPECT_GE(shownAt, 450 + 100);
    // The expected tick is 450 + 102 = 552; the window from 550 to 554 allows two steps either
    // way.
    EXPECT_LE(shownAt, 450 + 104);
}

TEST_F(HubRunner, TheLevelStartFadeHidesTheControlsUntilItsAnimationEnds) {
    auto r =
        Run({"--steps", "120", "--trace", TracePath(), "--watch", "BlackScene.active", "--watch",
             "PlayCanvas.active", "--watch", "Camera.CameraFollowTarget.FollowSpeed"},
            "2 call LevelHub.MainEventsLog.FadeIn\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto ticks = Ticks();
    ASSERT_EQ(ticks.size(), 120u);
    // Step 1 comes before the FadeIn call on step 2, so it gives the normal state that the later
    // samples are compared with.
    EXPECT_EQ(ticks[1]["PlayCanvas.active"], true);
    EXPECT_EQ(ticks[3]["PlayCanvas.active"], false);
    EXPECT_EQ(ticks[3]["BlackScene.active"], true);
    // The fade clip lasts one second and ends with the event that hands back.
    EXPECT_EQ(ticks[40]["PlayCanvas.active"], false);
    // The one-second clip started on step 2 is over by about step 52, so samples 40 and 100 lie
    // clearly on either side of its end.
    EXPECT_EQ(ticks[100]["PlayCanvas.active"], true);
    EXPECT_EQ(ticks[100]["BlackScene.active"], false);
    // The camera follows slower while the screen is black.
    const std::string speed = "Camera.CameraFollowTarget.FollowSpeed";
    // The speed is compared with the value at step 1, so the test holds whatever follow speed the
    // template sets.
    EXPECT_FLOAT_EQ(ticks[40][speed].get<float>(), ticks[1][speed].get<float>() - 2);
    EXPECT_FLOAT_EQ(ticks[100][speed].get<float>(), ticks[1][speed].get<float>());
}

TEST_F(HubRunner, TheSkillBarsDrainOnGameTimeInTheShippedHud) {
    // A 4 s bar lasts 200 steps. Started on step 10, it is half empty at step 110 and finished at
    // about step 210, so step 215 must read exactly 0.
    auto r = Run({"--steps", "420", "--trace", TracePath(), "--watch",
                  "DashCoolDown.Image.fillAmount", "--watch", "LevelHub.MainEventsLog.isDashFill"},
                 "10 call LevelHub.MainEventsLog.DashCoolDownFill 4\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto ticks = Ticks();
    ASSERT_EQ(ticks.size(), 420u);
    // One step drains 0.02 / 4 = 0.005, so the tolerance of 0.01 covers two steps.
    EXPECT_NEAR(ticks[10]["DashCoolDown.Image.fillAmount"].get<double>(), 1.0, 0.01);
    EXPECT_NEAR(ticks[110]["DashCoolDown.Image.fillAmount"].get<double>(), 0.5, 0.01);
    EXPECT_DOUBLE_EQ(ticks[215]["DashCoolDown.Image.fillAmount"].get<double>(), 0.0);
    EXPECT_EQ(ticks[215]["LevelHub.MainEventsLog.isDashFill"], false);
}

TEST_F(HubRunner, TheVolumeSliderIsStoredOnlyOnResume) {
    // The slider is moved to 0.3 but the settings are left through BackToMain, so the stored
    // volume must still be the default 1.
    auto stayed = Run({"--steps", "20"},
                      "2 call PauseButton.Button.Click\n"
                      "3 call Settings.Button.Click\n"
                      "4 call AudioSlider.Slider.SetValue 0.3\n"
                      "5 call LevelHub.MainEventsLog.BackToMain\n");
    ASSERT_EQ(stayed.exitCode, 0) << stayed.err;
    EXPECT_FLOAT_EQ(Prefs(stayed).at("AudioValue").at("value").get<float>(), 1.0f);

    // The same moves, ending with the Back button, must store 0.3. This run uses the save
    // directory of the first one, where AudioValue was left at 1.
    auto resumed = Run({"--steps", "20"},
                       "2 call PauseButton.Button.Click\n"
                       "3 call Settings.Button.Click\n"
                       "4 call AudioSlider.Slider.SetValue 0.3\n"
                       "5 call Back.Button.Click\n");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_NEAR(Prefs(resumed).at("AudioValue").at("value").get<float>(), 0.3f, 1e-6);
}

TEST_F(HubRunner, TheMenuButtonReachesTheLevelMap) {
    auto r = Run({"--steps", "10", "--trace", TracePath(), "--watch", "truc1Button.active"},
                 "2 call PauseButton.Button.Click\n"
                 "3 call Menu.Button.Click\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto ticks = Ticks();
    // back() on an empty vector is undefined, so the test stops here if no ticks were traced.
    ASSERT_FALSE(ticks.empty());
    // The last tick is read because the scene changes during the run; by then both the level map
    // and its first level's button must be present.
    EXPECT_EQ(ticks.back()["scene"], "Select");
    EXPECT_EQ(ticks.back()["truc1Button.active"], true);
}

}  // namespace
}  // namespace kv::test
