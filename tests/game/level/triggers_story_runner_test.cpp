// The shipped story scenes through the headless runner.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/scene_run.h"

namespace kv::test {
namespace {

// Runs the opening and closing story scenes in the headless game and checks scene loads, watched
// values and saved preferences. Play() sorts the runner's mixed records into a StoryRun: load
// records become pairs of step and scene, time records become ticks, and the run's output is
// parsed as the preferences. The tests check exitCode first, and its start value of -1 keeps an
// unfilled StoryRun from passing as a good run.
struct StoryRun {
    std::vector<nlohmann::json> ticks;  // by step
    std::vector<std::pair<int, std::string>> loads;
    nlohmann::json prefs;
    int exitCode = -1;
    std::string err;
};

StoryRun Play(const TempDir& tmp, const std::string& scene, int steps, const std::string& timeline,
              std::vector<std::string> extra = {}) {
    SceneRecords r = RunScene(tmp, {scene, steps, timeline, {}, std::move(extra), true, true});
    StoryRun out;
    out.exitCode = r.exitCode;
    out.err = r.err;
    for (auto& j : r.records) {
        // The two tests are independent, so a record with both keys would go into both lists.
        if (j.contains("load"))
            out.loads.push_back({j["step"].get<int>(), j["load"].get<std::string>()});
        if (j.contains("time")) out.ticks.push_back(j);
    }
    // Output that is not JSON gives a discarded value instead of throwing.
    out.prefs = nlohmann::json::parse(r.out, nullptr, false);
    return out;
}

TEST(StoryScenes, OpeningStoryPlaysThroughIntoTheFirstLevel) {
    TempDir tmp;
    StoryRun r = Play(tmp, "cotruyen", 950, "", {"--watch", "Hub.MainEventsLog.nextLevel"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.loads.size(), 2u);
    EXPECT_EQ(r.loads[1].second, "truc1");
    EXPECT_GT(r.loads[1].first, 850);  // the whole story was shown
    // The 950 steps leave room after the load for truc1 to start and name its successor.
    EXPECT_EQ(r.ticks.back()["Hub.MainEventsLog.nextLevel"], "truc2");
    ASSERT_TRUE(r.prefs.is_object());
    EXPECT_EQ(r.prefs["TransInUse"]["value"], "bienhinh_goccay");
    EXPECT_EQ(r.prefs["bienhinh_goccay"]["value"], 1);
}

TEST(StoryScenes, SkipButtonComesAfterFiveSecondsAndLeadsToTheFirstLevel) {
    TempDir tmp;
    StoryRun r =
        Play(tmp, "cotruyen", 320, "300 call Skipper.ScriptSkipAnim.FinishStoryAnimation\n",
             {"--watch", "Skip.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_GE(r.ticks.size(), 300u);
    // Steps 240 and 260 are 4.8 s and 5.2 s, on either side of the five seconds.
    EXPECT_EQ(r.ticks[240]["Skip.active"], false);
    EXPECT_EQ(r.ticks[260]["Skip.active"], true);
    ASSERT_EQ(r.loads.size(), 2u);
    // The load carries the step of the call itself, so skipping does not wait.
    EXPECT_EQ(r.loads.back(), (std::pair<int, std::string>{300, "truc1"}));
}

TEST(StoryScenes, ClosingStoryCanStartAFreshJourney) {
    TempDir tmp;
    // The seeded preferences show what a reset covers: truc9 and the scroll count drop to 0, while
    // truc1 stays unlocked and the coins are kept.
    StoryRun r = Play(tmp, "cotend", 120, "100 call Story.CotTruyenEnd.ResetAllLevels\n",
                      {"--pref", "truc1=int:1", "--pref", "truc9=int:1", "--pref",
                       "nui15Scroll=int:3", "--pref", "Coin=int:777"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(r.loads.empty());
    EXPECT_EQ(r.loads.back().second, "Select");
    EXPECT_EQ(r.prefs["truc1"]["value"], 1);
    EXPECT_EQ(r.prefs["truc9"]["value"], 0);
    EXPECT_EQ(r.prefs["nui15Scroll"]["value"], 0);
    EXPECT_EQ(r.prefs["Coin"]["value"], 777);
}

}  // namespace
}  // namespace kv::test
