/*
 * Lets a test write scene files into its own folder, load them into a World and step it.
 * WorldFixture installs an in-memory preference store before the test, Load writes a scene and
 * loads it at once, and Ticks advances time. TempDir deletes its folder on destruction, and
 * LogCapture collects log lines in a vector for as long as it lives.
 */
#pragma once
// A world over a temporary data folder whose scenes the test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv::test {

class TempDir {
public:
    TempDir() {
        static int counter = 0;
        // The process id keeps parallel test processes apart, the counter the folders within one
        // process.
        path_ = std::filesystem::temp_directory_path() /
                ("kavelor-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& rel, const std::string& text) const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

private:
    std::filesystem::path path_;
};

/// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        SetLogToStderr(false);
        SetLogSink([this](LogLevel l, std::string_view m) {
            lines.push_back({l, std::string(m)});
        });
    }
    ~LogCapture() {
        // The sink captured this, so it has to go before lines is destroyed.
        SetLogSink({});
        SetLogToStderr(true);
    }
    bool Contains(const std::string& s) const {
        for (auto& [l, m] : lines)
            if (m.find(s) != std::string::npos) return true;
        return false;
    }
    int Errors() const {
        int n = 0;
        for (auto& [l, m] : lines) n += l == LogLevel::Error;
        return n;
    }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Install(&prefs);
        dir.Write("scenes/index.json", R"({"scenes": ["a", "b"]})");
    }
    void TearDown() override {
        // The world was given a raw pointer to the catalog, so the world goes first.
        world.reset();
        catalog.reset();
        Prefs::Install(nullptr);
    }
    /// Writes scenes/NAME.json and loads it.
    void Load(const std::string& name, const std::string& json) {
        dir.Write("scenes/" + name + ".json", json);
        // Built on the first Load only; later calls load into the same world.
        if (!world) {
            catalog = std::make_unique<SceneCatalog>(dir.path());
            world = std::make_unique<World>();
            world->SetCatalog(catalog.get());
        }
        world->MakeCurrent();
        world->LoadSceneNow(name);
    }
    // With the default step, Ticks(50) advances one second.
    void Ticks(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) world->Tick(dt);
    }
    TempDir dir;
    MemoryPrefStore prefs;
    std::unique_ptr<SceneCatalog> catalog;
    std::unique_ptr<World> world;
};

}  // namespace kv::test
