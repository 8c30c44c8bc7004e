// The presentation runtime inside the headless runner: a button press from
// the input timeline sets an animator trigger, the animation's event plays a
// sound, and the trace records it at the event's time.
#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

TEST(HeadlessPresentation, ButtonTriggerAnimationEventAndSoundReachTheTrace) {
    TempDir tmp;
    tmp.Write("data/scenes/index.json", R"({"scenes": ["gate"]})");
    tmp.Write("data/anim/gate.json", R"({"parameters": {"Open": "trigger"},
      "states": [{"name": "Shut", "clip": {"length": 1, "loop": true}},
                 {"name": "Opening", "clip": {"length": 0.5, "events": [{"time": 0.3, "function": "Play"}]}}],
      "transitions": [{"from": "Shut", "to": "Opening", "when": [["Open"]]},
                      {"from": "Opening", "to": "Shut", "exitTime": 1}]})");
    tmp.Write("data/scenes/gate.json", R"({"objects": [
      {"name": "Gate", "components": [{"type": "Animator", "controller": "gate"},
                                      {"type": "AudioSource", "clip": "saw_hum"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Btn", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "onClick": ["SetTrigger"], "onClickTargets": ["Gate"], "onClickArgs": ["Open"]}]}]}]})");
    tmp.Write("input.txt",
              "10 call Btn.Button.Press\n10 call Btn.Button.Release\n10 call Btn.Button.Click\n");
    const std::string trace = (tmp.path() / "trace.jsonl").string();
    auto r = RunKavelor({"--headless", "--data-dir", (tmp.path() / "data").string(), "--scene",
                         "gate", "--steps", "60", "--input", (tmp.path() / "input.txt").string(),
                         "--trace", trace, "--watch", "Gate.Animator.currentState"},
                        (tmp.path() / "err.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int plays = 0;
    std::string at;
    for (auto& line : ReadLines(trace))
        if (line.find("audio: play saw_hum") != std::string::npos) {
            ++plays;
            at = line;
        }
    EXPECT_EQ(plays, 1);
    const auto lines = ReadLines(trace);
    int opening = 0;
    for (auto& line : lines) opening += line.find("\"Opening\"") != std::string::npos;
    EXPECT_EQ(opening, 25) << "the watched state reads Opening for the clip's 0.5 s";
    // Clicked before step 10's tick: 0.3 s of the opening clip later is step 24.
    EXPECT_NE(at.find("\"step\":24"), std::string::npos) << at;
    EXPECT_EQ(r.err.find("rror"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kv::test
