/*
 * Starts the real binary as a child process and judges it by its exit code, its output and the
 * trace it writes. Exit code 2 stands for a mistake in the arguments, 3 for faulty data and 0 for
 * a completed run or a request for help or version. Most tests write small input files to a
 * temporary folder, run a scene for a few steps and then read the trace back as one JSON value per
 * line. Tick lines are told from log and load lines by their "time" key.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class Runner : public ::testing::Test {
protected:
    // Adds --headless in front and a save folder inside tmp at the end, so runs neither read nor
    // change a player's own saves. The arguments are taken by value, so the caller's list stays as
    // it was. Runs within one test share that save folder.
    RunResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), "--headless");
        args.push_back("--save-dir");
        args.push_back((tmp.path() / "save").string());
        return RunKavelor(args, (tmp.path() / "stderr.txt").string());
    }
    std::string Trace() const { return (tmp.path() / "trace.jsonl").string(); }
    TempDir tmp;
};

// Each list breaks one rule of the command line and must end in exit code 2. The length has to be
// given exactly once, as steps or as seconds, and numbers must be finite and within range: "nan",
// "inf" and a 20-digit step count are all mistakes.
TEST_F(Runner, UsageErrorsExitWithTwo) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--scene", "lab"},                                    // no length
             {"--scene", "lab", "--steps", "3", "--seconds", "1"},  // both lengths
             {"--steps", "3"},                                      // no scene
             {"--scene", "lab", "--steps", "x"},
             {"--scene", "lab", "--steps", "3", "--bogus"},
             {"--scene", "lab", "--steps", "3", "--pref", "Coin=money:5"},
             // Numbers out of range are mistakes, never a run of 0 steps.
             {"--scene", "lab", "--seconds", "1e18"},
             {"--scene", "lab", "--seconds", "nan"},
             {"--scene", "lab", "--seconds", "-1"},
             {"--scene", "lab", "--steps", "99999999999999999999"},
             {"--scene", "lab", "--steps", "3", "--seed", "-1"},
             {"--scene", "lab", "--steps", "3", "--seed", "99999999999999999999"},
             {"--scene", "lab", "--steps", "3", "--clock", "inf"},
             {"--scene", "lab", "--steps", "3", "--clock", "1e300"}}) {
        EXPECT_EQ(Run(args).exitCode, 2) << args.back();
    }
    // Help and version need neither a scene nor a length, so they go to the binary without the
    // fixture's extra arguments.
    EXPECT_EQ(RunKavelor({"--headless", "--help"}, (tmp.path() / "e").string()).exitCode, 0);
    auto v = RunKavelor({"--version"}, (tmp.path() / "e").string());
    EXPECT_EQ(v.exitCode, 0);
    EXPECT_NE(v.out.find("kavelor"), std::string::npos);
}

// The message must lead from the file to the object, the component and the field, so that an
// editor can find the fault without a debugger.
TEST_F(Runner, DataErrorsExitWithThreeAndSayWhere) {
    tmp.Write("data/scenes/index.json", R"({"scenes": ["bad"]})");
    tmp.Write(
        "data/scenes/bad.json",
        R"({"objects": [{"name": "Hub", "components": [{"type": "GameParam", "speed": 2}]}]})");
    auto r = Run({"--scene", "bad", "--steps", "1", "--data-dir", (tmp.path() / "data").string()});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("bad.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("'Hub'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("'GameParam'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("'speed'"), std::string::npos) << r.err;
    // A scene name that does not exist is a data error, not a usage error: the arguments are well
    // formed, but the data has no such scene.
    EXPECT_EQ(Run({"--scene", "nowhere", "--steps", "1"}).exitCode, 3);
}

// No source path is compiled in: a copy of the binary finds data/ beside
// itself or share/kavelor/data beside its bin/, and with neither it says
// where it looked and asks for --data-dir.
TEST_F(Runner, DataIsFoundFromTheBinarysOwnPlace) {
    const std::string scene = R"({"objects": [{"name": "Here"}]})";
    tmp.Write("flat/data/scenes/index.json", R"({"scenes": ["s"]})");
    tmp.Write("flat/data/scenes/s.json", scene);
    tmp.Write("prefix/share/kavelor/data/scenes/index.json", R"({"scenes": ["s"]})");
    tmp.Write("prefix/share/kavelor/data/scenes/s.json", scene);
    // Writing the data files already creates flat/, but prefix/bin and alone hold nothing besides
    // the binary and must be made before the copy.
    std::filesystem::create_directories(tmp.path() / "prefix/bin");
    std::filesystem::create_directories(tmp.path() / "alone");
    const auto copy = std::filesystem::copy_options::overwrite_existing;
    for (const char* at : {"flat/kavelor", "prefix/bin/kavelor", "alone/kavelor"})
        std::filesystem::copy_file(KV_BINARY, tmp.path() / at, copy);
    // Child processes inherit this environment, so the variable is cleared to leave the binary's
    // own place as the thing under test. The value is copied first because unsetenv may invalidate
    // the pointer from getenv; afterwards env serves only as a flag for whether to restore it.
    const char* env = std::getenv("KAVELOR_DATA");
    const std::string saved = env ? env : "";
    unsetenv("KAVELOR_DATA");
    // Runs a chosen copy of the binary through the shell, so paths are quoted. A run that does not
    // exit normally, for example one killed by a signal, gives -1 and matches none of the expected
    // codes.
    auto run = [&](const char* binary) {
        const std::string cmd = Quote((tmp.path() / binary).string()) +
                                " --headless --scene s --steps 1 --save-dir " +
                                Quote((tmp.path() / "save").string()) + " 2>" +
                                Quote((tmp.path() / "err.txt").string());
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("flat/kavelor"), 0);
    EXPECT_EQ(run("prefix/bin/kavelor"), 0);
    EXPECT_EQ(run("alone/kavelor"), 3);
    // Each run overwrites err.txt, so it now holds the output of the copy in alone/. If that is
    // empty, at(0) throws and the test fails.
    const std::string err = ReadLines((tmp.path() / "err.txt").string()).at(0);
    EXPECT_NE(err.find("--data-dir"), std::string::npos) << err;
    if (env) setenv("KAVELOR_DATA", saved.c_str(), 1);
}

// A watch names an object and one of its properties, and its full text becomes the key in each
// tick line.
TEST_F(Runner, TraceHasOneLinePerTickWithWatches) {
    auto r = Run({"--scene", "lab", "--steps", "5", "--trace", Trace(), "--watch",
                  "LabFloor.position", "--watch", "Ghost.position", "--watch", "LabFloor.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> ticks;
    for (auto& l : ReadLines(Trace())) {
        auto j = nlohmann::json::parse(l);
        // The trace may also hold log and load lines, which would upset the count of five.
        if (j.contains("time")) ticks.push_back(j);
    }
    ASSERT_EQ(ticks.size(), 5u);
    // Steps count from 0, so the fifth and last tick is step 4.
    EXPECT_EQ(ticks[0]["step"], 0);
    EXPECT_EQ(ticks[4]["scene"], "lab");
    EXPECT_DOUBLE_EQ(ticks[4]["time"].get<double>(), 0.1);
    // Watching an object that does not exist gives null under its key and does not stop the run.
    EXPECT_TRUE(ticks[0]["Ghost.position"].is_null());
    EXPECT_EQ(ticks[0]["LabFloor.active"], true);
    EXPECT_TRUE(ticks[0]["LabFloor.position"].is_array());
}

// One run covers the kinds of timeline line: setting a position, setting a flag, a call that
// cannot succeed and a scene load. The bad call is reported in the trace, while the run goes on
// and still exits with 0.
TEST_F(Runner, TimelineMovesObjectsLoadsScenesAndReportsBadLines) {
    tmp.Write("in.txt",
              "# a comment\n"
              "2 set LabFloor.position 4,5   # inline comment\n"
              "3 set LabFloor.active false\n"
              "4 call LabFloor.Nothing.Here\n"
              "5 load lab\n");
    auto r =
        Run({"--scene", "lab", "--steps", "7", "--input", (tmp.path() / "in.txt").string(),
             "--trace", Trace(), "--watch", "LabFloor.position", "--watch", "LabFloor.active"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<nlohmann::json> lines;
    for (auto& l : ReadLines(Trace())) lines.push_back(nlohmann::json::parse(l));
    // Finds the tick line of a step. If there is none it returns null, which then differs from
    // each expected value and fails the check.
    auto tick = [&](int step) {
        for (auto& j : lines)
            if (j.contains("time") && j["step"] == step) return j;
        return nlohmann::json();
    };
    // An action for step 2 already shows in the trace line of step 2, not one tick later.
    EXPECT_EQ(tick(2)["LabFloor.position"], nlohmann::json::parse("[4.0, 5.0]"));
    EXPECT_EQ(tick(3)["LabFloor.active"], false);
    bool sawError = false, sawLoad = false;
    for (auto& j : lines) {
        if (j.contains("log") &&
            j["log"].get<std::string>().find("input line 4") != std::string::npos)
            sawError = true;
        if (j.contains("load") && j["step"] == 5) sawLoad = true;
    }
    EXPECT_TRUE(sawError);
    EXPECT_TRUE(sawLoad);
    EXPECT_EQ(tick(6)["LabFloor.active"], true);  // the reloaded scene is fresh
    // A line whose step is not a number is refused as faulty data with exit code 3, unlike a
    // well-formed call that finds no target.
    tmp.Write("broken.txt", "x key down space\n");
    EXPECT_EQ(
        Run({"--scene", "lab", "--steps", "1", "--input", (tmp.path() / "broken.txt").string()})
            .exitCode,
        3);
}

// A timeline `load` of a scene that fails to build keeps the current scene
// playing to the end of the run; the trace's log names the file, object and
// field, and the run ends with the data-error code.
TEST_F(Runner, FailedLoadKeepsTheCurrentSceneAndExitsThree) {
    tmp.Write("data/scenes/index.json", R"({"scenes": ["good", "bad"]})");
    tmp.Write("data/scenes/good.json", R"({"objects": [{"name": "Keep", "position": [1, 2]}]})");
    tmp.Write(
        "data/scenes/bad.json",
        R"({"objects": [{"name": "Hub", "components": [{"type": "GameParam", "speed": 2}]}]})");
    // The load comes at step 2 of 5, so there are ticks both before and after the failure to
    // compare.
    tmp.Write("in.txt", "2 load bad\n");
    auto r = Run({"--scene", "good", "--steps", "5", "--data-dir", (tmp.path() / "data").string(),
                  "--input", (tmp.path() / "in.txt").string(), "--trace", Trace(), "--watch",
                  "Keep.position"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    int ticks = 0;
    bool logged = false;
    for (auto& l : ReadLines(Trace())) {
        auto j = nlohmann::json::parse(l);
        if (j.contains("log")) {
            const std::string m = j["log"];
            // One log line must hold all three parts; the file, object and field spread over
            // several lines would not count.
            logged |= m.find("bad.json") != std::string::npos &&
                      m.find("'Hub'") != std::string::npos &&
                      m.find("'speed'") != std::string::npos;
        }
        if (!j.contains("time")) continue;
        ++ticks;
        EXPECT_EQ(j["scene"], "good") << l;
        // The position is compared on each tick, so a scene that was rebuilt differently or half
        // replaced would show.
        EXPECT_EQ(j["Keep.position"], nlohmann::json::parse("[1.0, 2.0]")) << l;
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(logged);
}

// Compares two runs byte for byte, with the seed fixed at 7. The trace files have different names,
// so the trace must not contain its own path.
TEST_F(Runner, SameArgumentsSameTrace) {
    auto once = [&](const std::string& file) {
        auto r = Run({"--scene", "lab", "--seconds", "2", "--seed", "7", "--trace", file, "--watch",
                      "#Player.position"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const std::string a = once((tmp.path() / "a.jsonl").string());
    // Both runs use the same save folder, so it is removed to let the second start from the same
    // empty state as the first.
    std::filesystem::remove_all(tmp.path() / "save");
    const std::string b = once((tmp.path() / "b.jsonl").string());
    // Two empty traces would also be equal, so this makes sure there was something to compare.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

// A preference is given as key=type:value, and the dump must return each with its type and value
// after a step of the scene has run.
TEST_F(Runner, PrefsAreWrittenBeforeTheSceneAndDumpedAtExit) {
    auto r =
        Run({"--scene", "lab", "--steps", "1", "--pref", "Coin=int:250", "--pref",
             "AudioValue=float:0.5", "--pref", "TransInUse=string:bienhinh_bingo", "--dump-prefs"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // All of stdout is parsed as one JSON value, so a stray line printed beside the dump would
    // break this.
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["Coin"]["type"], "int");
    EXPECT_EQ(j["Coin"]["value"], 250);
    EXPECT_EQ(j["AudioValue"]["type"], "float");
    EXPECT_EQ(j["TransInUse"]["value"], "bienhinh_bingo");
}

}  // namespace
}  // namespace kv::test
