#include "engine/runtime/boot.h"

#include <cstdlib>

#include "engine/prefs/save_dir.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "platform/log.h"

namespace kv {

std::filesystem::path FindDataDir(const std::optional<std::string>& override, const char* argv0) {
    if (override) return *override;
    if (const char* env = std::getenv("KAVELOR_DATA"); env && *env) return env;
    if (argv0) {
        std::error_code ec;
        auto beside =
            std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec).parent_path() /
            "data";
        if (!ec && std::filesystem::exists(beside / "scenes" / "index.json")) return beside;
    }
    return KV_SOURCE_DATA_DIR;
}

Runtime::~Runtime() {
    world.reset();
    if (prefs) Prefs::Install(nullptr);
}

std::unique_ptr<Runtime> Boot(const std::filesystem::path& dataDir,
                              const std::optional<std::string>& saveDir) {
    auto rt = std::make_unique<Runtime>();
    const std::filesystem::path dir =
        saveDir ? std::filesystem::path(*saveDir) : DefaultSaveDirectory();
    rt->prefs = OpenSqlitePrefStore(dir);
    Prefs::Install(rt->prefs.get());
    rt->catalog = std::make_unique<SceneCatalog>(dataDir);
    rt->world = std::make_unique<World>();
    rt->world->MakeCurrent();
    rt->world->SetCatalog(rt->catalog.get());
    return rt;
}

void Shutdown(Runtime& rt) {
    if (rt.world) rt.world->ApplicationQuit();
    if (rt.prefs && !rt.prefs->Save()) LogError("could not write the save store on quit");
}

}  // namespace kv
