#pragma once
// A world holding the shipped effect spawner template, with every sound
// recorded instead of heard.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/null_audio_output.h"
#include "engine/audio/source/audio_hook.h"
#include "game/level/effect_controller.h"
#include "game/level/hud_text.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace kv::test {

class EffectsWorld : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        audio::SetAudioOutput(&out);
        Time::SetTimeScale(1);
        namespace fs = std::filesystem;
        const fs::path data = KV_SOURCE_DATA_DIR;
        fs::create_directories(dir.path() / "templates");
        fs::create_directories(dir.path() / "anim");
        for (auto& e : fs::directory_iterator(data / "templates"))
            if (e.path().filename().string().rfind("effects", 0) == 0)
                fs::copy_file(e.path(), dir.path() / "templates" / e.path().filename());
        fs::copy_file(data / "anim/effects_hud_text.json",
                      dir.path() / "anim/effects_hud_text.json");
    }
    void TearDown() override {
        WorldFixture::TearDown();
        audio::SetAudioOutput(nullptr);
    }
    /// A scene with the spawner (and whatever else `extra` adds).
    void LoadEffects(const std::string& extra = "") {
        Load("a", R"({"objects": [{"template": "effects", "name": "Effects", "position": [0, 0]})" +
                      extra + "]}");
        fx = EffectController::Find();
        ASSERT_NE(fx, nullptr);
        Ticks(1);  // Start: the spawner takes its own source and the start time
        out.ClearEvents();
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (auto& e : out.Events()) names.push_back(e.clip);
        return names;
    }
    // Every clip lasts 0.3 s, so sources finish between the steps of a test.
    NullAudioOutput out{[](std::string_view) -> double { return 0.3; }};
    EffectController* fx = nullptr;
    LogCapture log;  // keeps the recorded plays out of the test output
};

}  // namespace kv::test
