// The start-up screen through the headless runner: offline (desktop) the
// title card gives way to the menu at once; a host that never answers gets
// the popup after 7 s and its start button leaves; with the simulated host
// the start-up ad shows and the next scene follows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/run_binary.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

class StartupRunner : public ::testing::Test {
protected:
    void SetUp() override {
        const auto data = tmp.path() / "data";
        std::filesystem::create_directories(data / "scenes");
        // The shipped start-up scene and service settings, in a data folder of
        // the test's own so the menu it leaves to is a stand-in.
        std::filesystem::create_directories(data / "config");
        std::filesystem::copy_file(std::string(KV_SOURCE_DATA_DIR) + "/scenes/Splash.json",
                                   data / "scenes/Splash.json");
        std::filesystem::copy_file(std::string(KV_SOURCE_DATA_DIR) + "/config/services.json",
                                   data / "config/services.json");
        tmp.Write("data/scenes/index.json", R"({"scenes": ["Splash", "Select"]})");
        tmp.Write("data/scenes/Select.json", R"({"objects": [{"name": "Menu"}]})");
    }
    /// Runs the start-up scene; `host` is the desktop host setting.
    RunResult Run(const char* host, int steps, const std::string& input) {
        tmp.Write("in.txt", input);
        setenv("KAVELOR_HOST", host, 1);
        RunResult r =
            RunKavelor({"--headless", "--scene", "Splash", "--steps", std::to_string(steps),
                        "--data-dir", (tmp.path() / "data").string(), "--save-dir",
                        (tmp.path() / "save").string(), "--input", (tmp.path() / "in.txt").string(),
                        "--trace", Trace(), "--watch", "Popup.active"},
                       (tmp.path() / "err.txt").string());
        unsetenv("KAVELOR_HOST");
        for (const std::string& line : ReadLines(Trace())) {
            const auto j = nlohmann::json::parse(line);
            // Log and load lines carry no watched values.
            if (!j.contains("step") || !j.contains("time")) continue;
            const int step = j["step"].get<int>();
            if (popupFrom < 0 && j["Popup.active"] == true) popupFrom = step;
            if (selectFrom < 0 && j["scene"] == "Select") selectFrom = step;
        }
        return r;
    }
    std::string Trace() const { return (tmp.path() / "trace.jsonl").string(); }
    TempDir tmp;
    int popupFrom = -1, selectFrom = -1;
};

TEST_F(StartupRunner, OfflineDesktopGoesOnWithinASecond) {
    auto r = Run("none", 200, "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(popupFrom, -1);
    EXPECT_GE(selectFrom, 30);  // the title card is seen
    EXPECT_LE(selectFrom, 50);  // 1 s at 0.02 s a step
    // The offline clients left their lines; the reminders were logged.
    EXPECT_NE(r.err.find("Dummy call initialize Facbook Audience"), std::string::npos);
    EXPECT_NE(r.err.find("Push startSpecial("), std::string::npos);
    EXPECT_NE(r.err.find("No host services: playing offline"), std::string::npos);
}

TEST_F(StartupRunner, SilentHostGivesThePopupAndStartLeaves) {
    // 0.02 s a step: the popup is due at step 350; start is pressed at step 400.
    auto r = Run("silent", 420, "400 call Start.Button.Click\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_GE(popupFrom, 348);
    EXPECT_LE(popupFrom, 352);
    EXPECT_EQ(selectFrom, 400);
    EXPECT_NE(r.err.find("Host: org.kavelor.host.SDKNew.init("), std::string::npos);
    EXPECT_EQ(r.err.find("Finish init sdk"), std::string::npos);
    EXPECT_EQ(r.err.find("No host services"), std::string::npos);
}

TEST_F(StartupRunner, AnsweringHostShowsTheAdAndMovesOn) {
    // The simulated host answers the init after 1.5 s and the ad 1.5 s later.
    auto r = Run("simulated", 400, "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(popupFrom, -1);
    EXPECT_GE(selectFrom, 148);
    EXPECT_LE(selectFrom, 156);
    const auto finish = r.err.find("Finish init sdk 193  simulated host ready");
    const auto shown = r.err.find("Host: org.kavelor.host.AdsConfig.showAds(string:\"start_app\"");
    ASSERT_NE(finish, std::string::npos) << r.err;
    ASSERT_NE(shown, std::string::npos) << r.err;
    EXPECT_LT(finish, r.err.find("cccccccc"));
    EXPECT_LT(r.err.find("dddddd"), shown);
    EXPECT_NE(r.err.find("dataMoreApp[{"), std::string::npos);
    EXPECT_EQ(r.err.find("Created DummyClient"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
