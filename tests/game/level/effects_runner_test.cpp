/*
 * Runs the game binary headless on a one-object scene made from the shipped effects template and
 * checks its trace. A temporary data directory is filled first, then a timeline file calls the
 * effect controller's methods by name at fixed steps. The trace is split into sounds by step and
 * per-step records, from which the test reads which effects sounded and where the blood and goo
 * systems ended up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// The shipped spawner in a headless run: effect requests arrive by name from
// a timeline, the trace shows where each system went and what sounded.
TEST(EffectsRunner, CritHoldsBackTheBloodSoundOfTheSameHitOnly) {
    TempDir tmp;
    namespace fs = std::filesystem;
    fs::create_directories(tmp.path() / "data/templates");
    fs::create_directories(tmp.path() / "data/anim");
    // rfind with position 0 is a prefix test: just the templates whose file names begin with
    // "effects" are copied, so the run depends on no others.
    for (auto& e : fs::directory_iterator(fs::path(KV_SOURCE_DATA_DIR) / "templates"))
        if (e.path().filename().string().rfind("effects", 0) == 0)
            fs::copy_file(e.path(), tmp.path() / "data/templates" / e.path().filename());
    fs::copy_file(fs::path(KV_SOURCE_DATA_DIR) / "anim/effects_hud_text.json",
                  tmp.path() / "data/anim/effects_hud_text.json");
    tmp.Write("data/scenes/index.json", R"({"scenes": ["fx"]})");
    tmp.Write("data/scenes/fx.json",
              R"({"objects": [{"template": "effects", "name": "Effects"}]})");
    const std::string fx = "Effects.EffectController.";
    // A step is 0.02 s, so the crit at step 5 holds blood sounds back until about step 10. The
    // crit at step 8 moves that to about step 13, which is why step 12 is silent and step 14 is
    // heard.
    tmp.Write("in.txt", "5 call " + fx + "Crit\n" +                 // holds blood until 0.1 s later
                            "6 call " + fx + "ToeMau 1,2\n" +       // 0.02 s after: silent
                            "8 call " + fx + "Crit\n" +             // a second crit still sounds
                            "12 call " + fx + "ToeMauXanh 3,4\n" +  // 0.08 s after it: silent
                            "14 call " + fx + "ToeMau -5,6\n" +     // 0.12 s after it: sounds
                            "14 call " + fx + "ToeDat 0,0\n");      // never held back
    const std::string trace = (tmp.path() / "trace.jsonl").string();
    auto r =
        RunKavelor({"--headless", "--scene", "fx", "--steps", "20", "--data-dir",
                    (tmp.path() / "data").string(), "--save-dir", (tmp.path() / "save").string(),
                    "--input", (tmp.path() / "in.txt").string(), "--trace", trace, "--watch",
                    "MauFiteu.position", "--watch", "MauXanh.position"},
                   (tmp.path() / "err.txt").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A multimap sorts by step and keeps entries of the same step in the order they were logged,
    // so the two sounds of step 14 compare in a fixed order.
    std::multimap<int, std::string> sounds;
    std::vector<nlohmann::json> ticks;
    for (auto& l : ReadLines(trace)) {
        auto j = nlohmann::json::parse(l);
        // The trace mixes two kinds of line: those with a time are the per-step records, those
        // with a log entry carry a message.
        if (j.contains("time")) ticks.push_back(j);
        if (!j.contains("log")) continue;
        const std::string m = j["log"];
        // The prefix is 12 characters long; the clip name runs from there to the next space, or to
        // the end of the message if there is none.
        if (m.rfind("audio: play ", 0) == 0)
            sounds.emplace(j["step"].get<int>(), m.substr(12, m.find(' ', 12) - 12));
    }
    std::vector<std::pair<int, std::string>> got;
    // Drops the part after the last underscore, so that a numbered variant such as impact_flesh_2
    // counts as impact_flesh and the choice of variant does not matter.
    for (auto& [step, clip] : sounds) got.emplace_back(step, clip.substr(0, clip.rfind('_')));
    const std::vector<std::pair<int, std::string>> want = {
        {5, "crit"}, {8, "crit"}, {14, "impact_flesh"}, {14, "impact_stone"}};
    EXPECT_EQ(got, want);
    ASSERT_EQ(ticks.size(), 20u);
    // The last record holds the latest place of each system: blood from step 14, goo from step 12.
    // The goo call was silent but still moved its system, so only the sound is held back.
    const auto& blood = ticks[19]["MauFiteu.position"];
    const auto& goo = ticks[19]["MauXanh.position"];
    EXPECT_EQ(blood[0].get<float>(), -5);
    EXPECT_EQ(blood[1].get<float>(), 6);
    EXPECT_EQ(goo[0].get<float>(), 3);
    EXPECT_EQ(goo[1].get<float>(), 4);
}

}  // namespace
}  // namespace kv::test
