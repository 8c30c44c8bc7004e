/*
 * Boots the engine on a data folder, puts its content through the engine's own loaders, and turns
 * exceptions and error-level log lines into counted, printed errors. RunCheckData keeps the order:
 * boot, swap the preference store, install the log sink, run the four passes, remove the sink,
 * report. The passes share one Checker, whose current label ties a logged error to the item being
 * checked.
 */
#include "engine/headless/check_data.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/anim_library.h"
#include "engine/audio/music/song.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/boot.h"
#include "engine/scene/data_error.h"
#include "engine/scene/scene_builder.h"
#include "platform/log.h"

namespace kv {
namespace {
namespace fs = std::filesystem;

constexpr int kUsage = 2;
constexpr int kDataError = 3;
// Frames each scene runs, so that Awake and Start (animators, sounds,
// shapes) report what they find.
constexpr int kFrames = 3;

// The names are sorted so that reports come out in the same order on each run. A missing folder
// sets `ec` and gives an empty list, so a data folder without music, say, is no error. Subfolders
// are not searched.
std::vector<std::string> Stems(const fs::path& dir, const std::string& ext) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ext)
            out.push_back(it->path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Remembers which item is being checked, so that an error logged deep inside the engine can be
// printed under that item's name.
class Checker {
public:
    explicit Checker(Runtime& rt) : rt_(rt) {}

    void Error(const std::string& what, const std::string& message) {
        ++errors_;
        std::printf("error: %s: %s\n", what.c_str(), message.c_str());
    }
    // Runs one check; whatever it throws or logs as an error is reported
    // under `what`.
    template <class F>
    void Check(const std::string& what, F&& f) {
        // Logged() reads this label while `f` runs. Checks must not nest, since the inner one
        // would clear the label of the outer one.
        current_ = what;
        try {
            f();
        } catch (const std::exception& e) {
            // An exception ends this item only; the caller's loop goes on to the next one.
            Error(what, e.what());
        }
        current_.clear();
    }
    void Logged(LogLevel level, std::string_view msg) {
        // An error logged between two checks has no label and is printed under "log". Other levels
        // are not counted.
        if (level == LogLevel::Error) Error(current_.empty() ? "log" : current_, std::string(msg));
    }
    int errors() const { return errors_; }
    Runtime& rt() { return rt_; }

private:
    Runtime& rt_;
    int errors_ = 0;
    std::string current_;
};

// Returns how many listed scenes have no file yet (levels still to build).
int CheckScenes(Checker& c, const fs::path& dataDir, int& count) {
    int missing = 0;
    // Every listed scene, and every scene or level file even when unlisted.
    std::set<std::string> names(c.rt().catalog->sceneList().begin(),
                                c.rt().catalog->sceneList().end());
    // index.json lies among the scenes but is not checked as one.
    for (const auto& s : Stems(dataDir / "scenes", ".json"))
        if (s != "index") names.insert(s);
    // Levels go into the same set, so a name that is both listed and found on disk is checked and
    // counted once.
    for (const auto& s : Stems(dataDir / "levels", ".tmj")) names.insert(s);
    for (const auto& name : names) {
        // A name without a file is counted apart and is no error, so it does not change the exit
        // code.
        if (!c.rt().catalog->Exists(name)) {
            ++missing;
            continue;
        }
        ++count;
        c.Check("scene " + name, [&] {
            c.rt().world->LoadSceneNow(name);
            // Three ticks of 0.02 s give each scene 0.06 s of game time. They run inside the
            // check, so what they log is reported under this scene.
            for (int i = 0; i < kFrames; ++i) c.rt().world->Tick(0.02);
        });
    }
    return missing;
}

void CheckTemplates(Checker& c, const fs::path& dataDir, int& count) {
    c.Check("empty scene", [&] {
        // Templates are made in a scene of their own (the last one loaded is gone).
        c.rt().catalog->SetSceneTemplates(nlohmann::json::object(), "");
    });
    for (const auto& name : Stems(dataDir / "templates", ".json")) {
        ++count;
        c.Check("template " + name, [&] {
            // A template may remove itself in its first frame (lifetime
            // helpers), so it is held by a checked reference.
            const ObjectRef o = InstantiateTemplate(*c.rt().world, name, nullptr);
            c.rt().world->Tick(0.02);
            if (GameObject* live = o.get()) c.rt().world->Destroy(live, 0);
            // Gives the removal a frame within the same check, so that what it logs is reported
            // under this template and not the next.
            c.rt().world->Tick(0.02);
        });
    }
}

void CheckAnimations(Checker& c, const fs::path& dataDir, int& count) {
    for (const auto& name : Stems(dataDir / "anim", ".json")) {
        ++count;
        c.Check("animation " + name, [&] { anim::LoadControllerFrom(dataDir, name); });
    }
}

void CheckSongs(Checker& c, const fs::path& dataDir, int& count) {
    for (const auto& name : Stems(dataDir / "music", ".txt")) {
        ++count;
        c.Check("song " + name, [&] {
            std::ifstream in(dataDir / "music" / (name + ".txt"), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            music::SongParse p = music::ParseSong(text.str(), name);
            // A song that cannot be parsed comes back empty with an error text; throwing hands
            // that text to Check.
            if (!p.song) throw DataError(p.error);
        });
    }
}

}  // namespace

int RunCheckData(int argc, char** argv) {
    std::optional<std::string> dataDirArg;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check-data") continue;
        // A --data-dir at the very end has no value, fails this test and falls through to the
        // usage error.
        if (a == "--data-dir" && i + 1 < argc) {
            dataDirArg = argv[++i];
            continue;
        }
        std::fprintf(stderr, "kavelor: --check-data takes only --data-dir DIR (got '%s')\n",
                     a.c_str());
        return kUsage;
    }
    const fs::path dataDir = FindDataDir(dataDirArg, argv[0]);
    if (dataDir.empty()) {
        std::fprintf(stderr, "kavelor: %s\n", NoDataDirMessage(argv[0]).c_str());
        return kUsage;
    }
    // The process id keeps two checks that run at the same time out of each other's folder.
    const fs::path saveDir =
        fs::temp_directory_path() / ("kavelor-check-" + std::to_string(::getpid()));
    std::unique_ptr<Runtime> rt;
    // Errors are printed to standard output instead, so the log is kept off stderr; both returns
    // below turn it on again.
    SetLogToStderr(false);
    try {
        rt = Boot(dataDir, saveDir.string());
    } catch (const DataError& e) {
        std::printf("error: %s\n", e.what());
        SetLogToStderr(true);
        return kDataError;
    }
    // Nothing of a check is saved.
    rt->prefs = std::make_unique<MemoryPrefStore>();
    // Replacing rt->prefs destroys the store made by Boot, so the new one must be installed before
    // a preference is read again.
    Prefs::Install(rt->prefs.get());
    std::error_code ec;
    fs::remove_all(saveDir, ec);

    Checker c(*rt);
    // The sink refers to the local `c`, so it has to be removed before this function returns.
    SetLogSink([&c](LogLevel level, std::string_view msg) { c.Logged(level, msg); });
    int scenes = 0, templates = 0, anims = 0, songs = 0;
    const int unbuilt = CheckScenes(c, dataDir, scenes);
    CheckTemplates(c, dataDir, templates);
    CheckAnimations(c, dataDir, anims);
    CheckSongs(c, dataDir, songs);
    // Removed before the runtime goes, so that messages from its teardown are not counted as data
    // errors.
    SetLogSink({});
    SetLogToStderr(true);
    rt.reset();
    std::printf(
        "checked %s: %d scenes and levels (%d more listed, not built yet), %d templates, "
        "%d animations, %d songs: %d error%s\n",
        dataDir.string().c_str(), scenes, unbuilt, templates, anims, songs, c.errors(),
        c.errors() == 1 ? "" : "s");
    return c.errors() > 0 ? kDataError : 0;
}

}  // namespace kv
