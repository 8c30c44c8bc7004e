/*
 * Turns asset names into parsed controllers and clips. LoadController looks in the cache, then
 * calls LoadControllerFrom, whose parser asks back for clips by name through LoadClip. A DataError
 * from any of these steps travels up to LoadController, which reports it and returns null. The
 * cache is shared by the whole process and has no lock, so calls must not overlap between threads.
 */
#include "engine/anim/anim_library.h"

#include <cctype>
#include <map>
#include <set>

#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace kv::anim {
namespace {

struct Cache {
    // Keyed by data folder and name: tests run worlds over different folders.
    std::map<std::string, std::shared_ptr<const Controller>> controllers;
    std::map<std::string, std::shared_ptr<const Clip>> clips;
    // Holds the keys of what was logged, not the messages.
    std::set<std::string> reported;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

// Accepts "run.fast-2" but refuses "a/b" for its slash and "a..b" for the double dot.
bool ValidName(const std::string& name) {
    // Names are plain file stems; no path tricks out of data/anim.
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char ch : name)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.'))
            return false;
    return name.find("..") == std::string::npos;
}

std::shared_ptr<const Clip> LoadClip(const std::filesystem::path& dataDir,
                                     const std::string& name) {
    Cache& cache = TheCache();
    const std::string key = dataDir.string() + "|" + name;
    // Looking up before the name check is harmless, as only clips that passed it and parsed are
    // ever stored.
    if (auto it = cache.clips.find(key); it != cache.clips.end()) return it->second;
    if (!ValidName(name))
        throw DataError("clip name '" + ExcerptText(name, 40) +
                        "' is not a plain name of at most " + std::to_string(kMaxNameLength) +
                        " characters");
    const auto file = dataDir / "anim" / "clips" / (name + ".json");
    if (!FileExists(file)) throw DataError(file.string() + ": no such clip file");
    auto clip = ParseClip(ReadJsonFile(file), name, file.string());
    // Reached only after a successful parse. A broken clip leaves no entry and is read again for
    // the next controller that names it.
    cache.clips[key] = clip;
    return clip;
}

}  // namespace

std::shared_ptr<const Controller> LoadControllerFrom(const std::filesystem::path& dataDir,
                                                     const std::string& name) {
    if (!ValidName(name))
        throw DataError("controller name '" + ExcerptText(name, 40) +
                        "' is not a plain name of at most " + std::to_string(kMaxNameLength) +
                        " characters");
    const auto file = dataDir / "anim" / (name + ".json");
    if (!FileExists(file)) throw DataError(file.string() + ": no such controller file");
    // The controller itself is not cached here, so each call reads its file anew, while its clips
    // still come from the shared cache.
    return ParseController(ReadJsonFile(file), name, file.string(),
                           [&](const std::string& clip) { return LoadClip(dataDir, clip); });
}

std::shared_ptr<const Controller> LoadController(std::string_view nameView) {
    const std::string name(nameView);
    World* w = World::Current();
    if (!w || !w->catalog()) {
        ReportOnce("nocatalog|" + name,
                   "animation: no data folder to load controller '" + name + "' from");
        // This null is not cached, so the same name can load once a world with a catalog exists.
        return nullptr;
    }
    const auto& dir = w->catalog()->dataDir();
    Cache& cache = TheCache();
    const std::string key = dir.string() + "|" + name;
    if (auto it = cache.controllers.find(key); it != cache.controllers.end()) return it->second;
    std::shared_ptr<const Controller> c;
    try {
        c = LoadControllerFrom(dir, name);
    } catch (const DataError& e) {
        ReportOnce("load|" + key, std::string("animation: ") + e.what());
    }
    cache.controllers[key] = c;  // a failure is remembered too: one report, no retries per frame
    return c;
}

void ReportOnce(const std::string& key, const std::string& message) {
    // insert tells whether the key was new; a later message under the same key is dropped even if
    // its text differs.
    if (TheCache().reported.insert(key).second) LogError(message);
}

// Drops only the cache's own references: a controller or clip still held elsewhere lives on, and
// the next load parses a fresh one.
void ResetLibrary() {
    Cache& c = TheCache();
    c.controllers.clear();
    c.clips.clear();
    c.reported.clear();
}

}  // namespace kv::anim
