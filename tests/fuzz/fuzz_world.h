#pragma once
// What the fuzz targets share: a quiet log, and a game runtime over a copy of
// data/ whose scenes folder the target writes (templates, animations, music
// and settings are the shipped ones).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/null_audio_output.h"
#include "engine/audio/source/audio_hook.h"
#include "engine/core/input_state.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/boot.h"
#include "engine/scene/data_error.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace kv::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Log lines are the expected outcome of bad input: drop them.
inline void Quiet() {
    SetLogToStderr(false);
    SetLogSink([](LogLevel, std::string_view) {});
}

/// A folder that lives as long as the process (one per fuzzing process). It is
/// in memory where the system has /dev/shm: every input is written there, and
/// rewriting a file on a disk file system flushes it at each close.
inline const std::filesystem::path& WorkDir() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm, ec) && ::access("/dev/shm", W_OK) == 0
                              ? shm
                              : std::filesystem::temp_directory_path();
        auto d = base / ("kavelor-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        // Gone at a normal exit (libFuzzer's -fork starts many processes).
        static const std::string* made = new std::string(d.string());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*made, ignored);
        });
        return d;
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// The targets' own data (tests/fuzz: scenes/, levels/). KAVELOR_FUZZ_OWN
/// names a frozen copy of it for a long run.
inline std::filesystem::path OwnDir() {
    const char* own = std::getenv("KAVELOR_FUZZ_OWN");
    return own && *own ? own : KV_FUZZ_OWN_DIR;
}

/// data/ with scenes and levels folders of its own: the shipped scenes and
/// levels plus the ones a target writes; the rest links to the real folders.
/// KAVELOR_FUZZ_DATA names another data folder: a long run keeps a copy that
/// matches its binary while the source tree moves on.
inline const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir = [] {
        namespace fs = std::filesystem;
        const char* chosen = std::getenv("KAVELOR_FUZZ_DATA");
        const fs::path src = chosen && *chosen ? chosen : KV_SOURCE_DATA_DIR;
        const fs::path d = WorkDir() / "data";
        fs::create_directories(d);
        for (auto& e : fs::directory_iterator(src)) {
            const auto name = e.path().filename();
            if (name == "scenes" || name == "levels") {
                fs::copy(e.path(), d / name, fs::copy_options::recursive);
            } else {
                fs::create_directory_symlink(e.path(), d / name);
            }
        }
        WriteFile(d / "scenes" / "fuzz_empty.json", R"({"objects": []})");
        // Scenes made for the targets.
        for (auto& e : fs::directory_iterator(OwnDir() / "scenes"))
            fs::copy_file(e.path(), d / "scenes" / e.path().filename(),
                          fs::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

/// One runtime for the whole process.
inline Runtime& TheRuntime() {
    // Never destroyed: static teardown order at exit is not the game's.
    static Runtime* rt = [] {
        Quiet();
        Runtime* r = Boot(DataDir(), (WorkDir() / "save").string()).release();
        // Saves in memory: a synced commit per input would cost more than the input.
        r->prefs = std::make_unique<MemoryPrefStore>();
        Prefs::Install(r->prefs.get());
        return r;
    }();
    return *rt;
}

/// Levels get the targets' own prelude (tests/fuzz/levels/prelude.json):
/// the objects of every level that a map addresses, without the ones that
/// every input would build the same. Call before the first level loads.
inline void UseOwnPrelude() {
    std::filesystem::copy_file(OwnDir() / "levels" / "prelude.json",
                               DataDir() / "levels" / "prelude.json",
                               std::filesystem::copy_options::overwrite_existing);
}

/// Takes the shipped scenes and levels out of the data folder (the scene
/// list stays): the target's own scenes are then the only ones a load finds.
/// Call before the first scene loads.
inline void OnlyOwnScenes() {
    namespace fs = std::filesystem;
    for (const char* folder : {"scenes", "levels"}) {
        std::vector<fs::path> shipped;
        for (auto& e : fs::directory_iterator(DataDir() / folder)) {
            const std::string name = e.path().filename().string();
            const auto ext = e.path().extension();
            if ((ext == ".json" || ext == ".tmj") && name != "index.json" &&
                name != "prelude.json" && name.rfind("fuzz_", 0) != 0)
                shipped.push_back(e.path());
        }
        for (auto& p : shipped) fs::remove(p);
    }
}

/// Leaves the world as every input finds it: an empty scene, no sound, no
/// key held. What an input builds is then freed by the same input, so
/// libFuzzer's leak check (an input that ends with more allocations than
/// frees is run again and the heap scanned) is left for real leaks.
inline void EndInput() {
    Runtime& rt = TheRuntime();
    try {
        rt.world->LoadSceneNow("fuzz_empty");
    } catch (const DataError&) {
    }
    audio::Output().StopAll();
    if (auto* recording = dynamic_cast<NullAudioOutput*>(&audio::Output()))
        recording->ClearEvents();
    InputState::ReleaseAll();
    InputState::EndFrame();
}

/// Loads every scene and level of the data folder once and plays a frame of
/// each. What the game keeps once it is first used (parsed templates,
/// animation sets, sprite sheets, clip lengths) is then in place before the
/// first input, which therefore frees what it allocates: libFuzzer runs every
/// input that ends with more allocations than frees a second time, and scans
/// the heap when it still does.
inline void WarmUp() {
    namespace fs = std::filesystem;
    Runtime& rt = TheRuntime();
    for (const char* folder : {"scenes", "levels"}) {
        for (auto& e : fs::directory_iterator(DataDir() / folder)) {
            const auto ext = e.path().extension();
            if (ext != ".json" && ext != ".tmj") continue;
            if (e.path().stem() == "index" || e.path().stem() == "prelude") continue;
            try {
                rt.world->LoadSceneNow(e.path().stem().string());
                rt.world->Tick(0.02);
            } catch (const DataError&) {
            }
            EndInput();
        }
    }
}

}  // namespace kv::fuzz
