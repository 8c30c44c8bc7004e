/*
 * Runs the game binary twice without a display on the same small physics scene and requires both
 * trace files to match byte for byte. The scene goes into a temporary data directory, and the
 * runner writes the watched positions and velocity to a trace with one JSON value per line. The
 * first trace is then parsed to show that the bodies really fell, since two identical traces of a
 * motionless scene would prove nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// Bodies tumbling down a slope into a pit, watched through the runner.
const char* kPit = R"({"objects": [
  {"name": "Slope", "components": [{"type": "EdgeCollider2D", "points": [[-10, 8], [0, 0], [6, 0], [8, 3]]}]},
  {"name": "Ball", "position": [-8, 9], "components": [{"type": "CircleCollider2D", "radius": 0.4},
      {"type": "Rigidbody2D", "velocity": [2, 0]}]},
  {"name": "Crate", "position": [-6, 9], "rotation": [0, 0, 30], "components": [{"type": "BoxCollider2D"},
      {"type": "Rigidbody2D", "angularDrag": 0.2}]},
  {"name": "Pill", "position": [-4, 10], "components": [{"type": "CapsuleCollider2D", "size": [0.5, 1.2]},
      {"type": "Rigidbody2D"}]}
]})";

// Returns the whole file as one string, or an empty string if it cannot be opened.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PhysicsRunner, TwoRunsOfAThousandStepsGiveTheSameTrace) {
    TempDir tmp;
    tmp.Write("data/scenes/index.json", R"({"scenes": ["pit"]})");
    tmp.Write("data/scenes/pit.json", kPit);
    std::string traces[2];
    // The two runs differ only in the name of their trace file; they share the data and save
    // directories.
    for (int run = 0; run < 2; ++run) {
        const auto trace = tmp.path() / ("trace" + std::to_string(run) + ".jsonl");
        auto r = RunKavelor(
            {"--headless", "--scene", "pit", "--steps", "1000", "--data-dir",
             (tmp.path() / "data").string(), "--save-dir", (tmp.path() / "save").string(),
             "--trace", trace.string(), "--watch", "Ball.position", "--watch", "Crate.position",
             "--watch", "Pill.position", "--watch", "Ball.Rigidbody2D.velocity"},
            (tmp.path() / "err.txt").string());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        traces[run] = ReadAll(trace);
    }
    // Two missing or empty traces would compare equal, so the size is checked first.
    EXPECT_GT(traces[0].size(), 1000u);
    EXPECT_EQ(traces[0], traces[1]);
    // The bodies really moved, and the velocity watch saw the simulation.
    std::vector<nlohmann::json> ticks;
    std::istringstream lines(traces[0]);
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line);
        // Only lines with a "time" entry count as ticks, and there must be one for each of the
        // 1000 steps.
        if (j.contains("time")) ticks.push_back(j);
    }
    ASSERT_EQ(ticks.size(), 1000u);
    // Ball and Crate both start at y = 9, so these heights are reached only by coming down the
    // slope.
    EXPECT_LT(ticks.back()["Ball.position"][1].get<float>(), 2.0f);
    EXPECT_LT(ticks.back()["Crate.position"][1].get<float>(), 3.0f);
    // After the first step the ball is still in free fall above the slope: its sideways speed is
    // the initial 2, while gravity has already given it a downward speed.
    EXPECT_FLOAT_EQ(ticks.front()["Ball.Rigidbody2D.velocity"][0].get<float>(), 2.0f);
    EXPECT_LT(ticks.front()["Ball.Rigidbody2D.velocity"][1].get<float>(), 0.0f);
}

}  // namespace
}  // namespace kv::test
