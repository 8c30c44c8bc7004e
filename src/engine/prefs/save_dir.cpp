/*
 * Picks the folders for saves and settings, preferring an absolute XDG variable, then a folder
 * under the home directory. The two From functions apply that rule to the strings they are given
 * and return an empty path when neither is absolute. The Default functions feed them the
 * environment, then the password database's home, and end with a relative folder, so their result
 * is never empty.
 */
#include "engine/prefs/save_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/log.h"

namespace kv {
namespace {
constexpr const char* kAppFolder = "kavelor";

bool IsAbsolute(const char* p) {
    return p != nullptr && p[0] == '/';
}
}  // namespace

std::filesystem::path SaveDirectoryFrom(const char* xdgDataHome, const char* home) {
    if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kAppFolder;
    if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

std::filesystem::path DefaultSaveDirectory() {
    std::filesystem::path dir =
        SaveDirectoryFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!dir.empty()) return dir;
    // Also reached when HOME is set but empty or relative.
    if (const passwd* pw = getpwuid(getuid())) {
        // The path copies pw_dir, whose storage a later password lookup may overwrite.
        dir = SaveDirectoryFrom(nullptr, pw->pw_dir);
        if (!dir.empty()) return dir;
    }
    LogWarning("prefs: no home directory found; saving under ./kavelor");
    return std::filesystem::path(kAppFolder);
}

std::filesystem::path ConfigDirectoryFrom(const char* xdgConfigHome, const char* home) {
    if (IsAbsolute(xdgConfigHome)) return std::filesystem::path(xdgConfigHome) / kAppFolder;
    if (IsAbsolute(home)) return std::filesystem::path(home) / ".config" / kAppFolder;
    return {};
}

std::filesystem::path DefaultConfigDirectory() {
    std::filesystem::path dir =
        ConfigDirectoryFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!dir.empty()) return dir;
    if (const passwd* pw = getpwuid(getuid())) {
        dir = ConfigDirectoryFrom(nullptr, pw->pw_dir);
        if (!dir.empty()) return dir;
    }
    return std::filesystem::path(kAppFolder);
}

std::filesystem::path ResolveSaveDirectory(std::string_view saveDirOverride) {
    if (!saveDirOverride.empty()) return std::filesystem::path(saveDirOverride);
    return DefaultSaveDirectory();
}

}  // namespace kv
