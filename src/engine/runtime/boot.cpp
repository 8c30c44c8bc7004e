/*
 * Turns a data directory and a save directory into a running world, and takes it down again. The
 * search builds a list of candidates and picks the first that passes HoldsData; the error message
 * walks the same list. Boot then installs the store globally before creating the catalog and the
 * world, which borrow raw pointers, so teardown runs in the opposite order.
 */
#include "engine/runtime/boot.h"

#include <cstdlib>

#include "engine/prefs/save_dir.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace kv {

namespace {
// The error_code overload keeps an unreadable candidate from throwing; it counts as one without
// data, and the search goes on.
bool HoldsData(const std::filesystem::path& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::exists(dir / "scenes" / "index.json", ec);
}
}  // namespace

std::vector<std::filesystem::path> DataDirCandidates(const char* argv0) {
    std::vector<std::filesystem::path> out;
    if (const char* env = std::getenv("KAVELOR_DATA"); env && *env) out.emplace_back(env);
    std::error_code ec;
    // The running binary's own path: argv[0] is a bare name when the game
    // was started through PATH.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec);
    // ec holds the result of whichever lookup ran last, so a successful argv[0] fallback clears
    // the first failure. For /opt/kv/bin/game the two entries are /opt/kv/bin/data and
    // /opt/kv/share/kavelor/data.
    if (!ec && !exe.empty()) {
        const auto exeDir = exe.parent_path();
        // Beside the binary in a build tree (a link to the sources' data),
        // under share/ beside bin/ once installed anywhere.
        out.push_back(exeDir / "data");
        out.push_back(exeDir.parent_path() / "share" / "kavelor" / "data");
    }
#ifdef KV_INSTALL_DATA_DIR
    out.emplace_back(KV_INSTALL_DATA_DIR);
#endif
    return out;
}

std::filesystem::path FindDataDir(const std::optional<std::string>& override, const char* argv0) {
    if (override) return *override;
    for (const auto& dir : DataDirCandidates(argv0))
        if (HoldsData(dir)) return dir;
    return {};
}

std::string NoDataDirMessage(const char* argv0) {
    std::string msg = "cannot find the game's data (scenes/index.json); looked in";
    for (const auto& dir : DataDirCandidates(argv0)) msg += " " + dir.string();
    return msg + "; pass --data-dir DIR";
}

// The world goes first, while the store is still installed and the catalog it points to still
// exists. The global pointer is cleared before the member that owns the store is destroyed.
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
    Settings::ApplyAudio();
    rt->catalog = std::make_unique<SceneCatalog>(dataDir);
    rt->world = std::make_unique<World>();
    rt->world->MakeCurrent();
    rt->world->SetCatalog(rt->catalog.get());
    return rt;
}

void Shutdown(Runtime& rt) {
    // Quit handlers run before Save, so preferences they change are still written.
    if (rt.world) rt.world->ApplicationQuit();
    if (rt.prefs && !rt.prefs->Save()) LogError("could not write the save store on quit");
}

}  // namespace kv
