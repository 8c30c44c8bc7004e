// The first level played through the headless runner from the scene menu
// (which sets the world and level, so the exit gate unlocks "truc2").
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/menu_entry.h"
#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

const std::string kPos = "#Player.position";
const std::string kLife = "Hub.MainEventsLog.Life";
const std::string kScrolls = "Hub.MainEventsLog.newScroll";
const std::string kRespawn = "Ninja.NinjaMovementScript.ActiveCheckpoint";

struct LevelRun {
    std::map<int, nlohmann::json> ticks;
    nlohmann::json prefs;
    int exitCode = -1;
    std::string err;

    float x(int s) const { return ticks.at(s)[kPos][0].get<float>(); }
    float y(int s) const { return ticks.at(s)[kPos][1].get<float>(); }
    float time(int s) const { return ticks.at(s)["time"].get<float>(); }
    int life(int s) const { return ticks.at(s)[kLife].get<int>(); }
    int pref(const std::string& key) const {
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : -1;
    }
};

LevelRun PlayTruc1(const TempDir& tmp, const std::string& timeline, int steps,
                   std::vector<std::string> extra = {}) {
    tmp.Write("in.txt", kEnterTruc1FromTheMenu + timeline);
    const std::string trace = (tmp.path() / "trace.jsonl").string();
    std::vector<std::string> args{"--headless",
                                  "--scene",
                                  "Select",
                                  "--steps",
                                  std::to_string(steps),
                                  "--input",
                                  (tmp.path() / "in.txt").string(),
                                  "--trace",
                                  trace,
                                  "--save-dir",
                                  (tmp.path() / "save").string(),
                                  "--dump-prefs",
                                  "--watch",
                                  kPos,
                                  "--watch",
                                  kLife,
                                  "--watch",
                                  kScrolls,
                                  "--watch",
                                  kRespawn};
    for (auto& e : extra) args.push_back(e);
    RunResult r = RunKavelor(args, (tmp.path() / "stderr.txt").string());
    LevelRun out;
    out.exitCode = r.exitCode;
    out.err = r.err;
    for (auto& line : ReadLines(trace)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.contains("time")) out.ticks[j["step"].get<int>()] = j;
    }
    out.prefs = nlohmann::json::parse(r.out, nullptr, false);
    return out;
}

std::string ReadReplay() {
    std::ifstream in(std::string(KV_TEST_DIR) + "/replays/truc1.input");
    std::stringstream ss;
    ss << in.rdbuf();
    // The menu step is ours; the recording starts in the level.
    std::string all = ss.str(), out, line;
    std::istringstream lines(all);
    while (std::getline(lines, line))
        if (line.find("StartScene") == std::string::npos) out += line + "\n";
    return out;
}

TEST(Truc1Level, RecordedRunReachesTheGateWithAllThreeScrolls) {
    TempDir tmp;
    const std::string replay = ReadReplay();
    ASSERT_FALSE(replay.empty());
    LevelRun r = PlayTruc1(tmp, replay, 1900);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(r.prefs.is_object()) << r.err;
    EXPECT_EQ(r.pref("truc2"), 1);
    EXPECT_EQ(r.pref("truc1Scroll"), 3);
    EXPECT_EQ(r.pref("GuideTruc1Jump"), 1);
    EXPECT_EQ(r.pref("HintTruc1Wall"), 2);
    EXPECT_EQ(r.life(1899), 3);  // not a single fall on the way
    EXPECT_GT(r.x(1899), 236);   // through the gate
    EXPECT_GT(r.pref("Coin"), 50);

    // The jump guide holds game time still (and the ninja with it) until the
    // recorded press at step 200; then the run goes on.
    EXPECT_FLOAT_EQ(r.time(110), r.time(195));
    EXPECT_FLOAT_EQ(r.x(110), r.x(195));
    EXPECT_GT(r.time(210), r.time(195));
    EXPECT_GT(r.x(230), r.x(195) + 2);
}

// Checkpoints are trigger volumes and coins pickups, on layers of their own:
// a shuriken flies on through them and a dash is not stopped by them.
TEST(Truc1Level, ShurikensAndTheDashPassCheckpointsAndCoins) {
    TempDir tmp;
    const std::string n = "Ninja.NinjaMovementScript.";
    // The first checkpoint stands at x 34; coins hang at x 50..55 at hand height.
    // The camera is moved along: shurikens far from it are dropped unseen.
    auto moveTo = [](int step, const char* x) {
        const std::string at = std::to_string(step);
        return at + " set Ninja.position " + x + ",0.75\n" + at + " set Camera.position " + x +
               ",2\n";
    };
    const std::string timeline = moveTo(70, "32") + "72 call " + n + "Button_Fi_press\n" +
                                 moveTo(100, "32") + "102 call " + n + "Button_Dash_press\n" +
                                 moveTo(130, "47") + "132 call " + n + "Button_Fi_press\n";
    LevelRun r = PlayTruc1(tmp, timeline, 175,
                           {"--pref", "GuideTruc1Jump=int:1", "--watch", "R0.position", "--watch",
                            "R0.active", "--watch", "R1.position", "--watch", "R1.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto farthest = [&](const std::string& s, int from, int to) {
        float x = -1e9f;
        for (int i = from; i < to && r.ticks.at(i)[s + ".active"].get<bool>(); ++i)
            x = r.ticks.at(i)[s + ".position"][0].get<float>();
        return x;
    };
    EXPECT_GT(farthest("R0", 73, 100), 36.0f) << "through the checkpoint";
    EXPECT_NEAR(r.x(122) - r.x(101), 22 * 0.4f, 0.1f) << "the whole dash, through the checkpoint";
    EXPECT_GT(farthest("R1", 133, 175), 57.0f) << "through the coins";
}

TEST(Truc1Level, PitsKillAndTheNinjaComesBackAtTheLastCheckpoint) {
    struct Case {
        const char* what;
        const char* timeline;
        float respawnX;
    };
    const Case cases[] = {
        // Straight into the first pit: back where the level-start fade left us.
        // The key is let go while the ninja is down (a key still held would
        // run it again once the controls are back).
        {"before any checkpoint", "60 key down d\n250 key up d\n", 8.0f},
        // Over the pit, through the first checkpoint, and back into the pit.
        {"after the first checkpoint",
         "60 key down d\n150 key down space\n158 key up space\n230 key up d\n235 key down a\n"
         "330 key up a\n",
         34.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        // The guide was taught in an earlier attempt: no freeze on the way.
        LevelRun r = PlayTruc1(tmp, c.timeline, 720, {"--pref", "GuideTruc1Jump=int:1"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NEAR(r.time(150), 3.0f, 0.05f);
        EXPECT_EQ(r.life(100), 3);
        EXPECT_EQ(r.life(719), 2);
        EXPECT_NEAR(r.ticks.at(719)[kRespawn][0].get<float>(), c.respawnX, 0.01f);
        EXPECT_NEAR(r.x(719), c.respawnX, 0.05f);
        EXPECT_NEAR(r.y(719), 0.75f, 0.05f);
        EXPECT_EQ(r.pref("truc2"), 0);  // still locked (the menu created it locked)
        EXPECT_EQ(r.pref("Chet"), 1);
    }
}

}  // namespace
}  // namespace kv::test
