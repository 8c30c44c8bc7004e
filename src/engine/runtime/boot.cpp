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
        // The running binary's own path: argv[0] is a bare name when the
        // game was started through PATH.
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec);
        const auto exeDir = exe.parent_path();
        // Beside the binary in a build tree, under share/ once installed.
        for (const auto& candidate :
             {exeDir / "data", exeDir.parent_path() / "share" / "kavelor" / "data"})
            if (!ec && std::filesystem::exists(candidate / "scenes" / "index.json"))
                return candidate;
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
