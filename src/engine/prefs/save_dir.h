#pragma once
// Where the save file lives: $XDG_DATA_HOME/kavelor, else
// ~/.local/share/kavelor, unless the runner's --save-dir names another place.
#include <filesystem>
#include <string_view>

namespace kv {

/// The XDG rule on explicit inputs (nullptr = variable unset). A relative or
/// empty XDG_DATA_HOME is ignored, as the XDG base-directory rules require.
/// Returns an empty path when neither variable gives a usable directory.
std::filesystem::path SaveDirectoryFrom(const char* xdgDataHome, const char* home);

/// The XDG rule on this process's environment; falls back to the home directory
/// of the password database when HOME is unset, then to ./kavelor (with a warning).
std::filesystem::path DefaultSaveDirectory();

/// Where settings files the player may edit live (the controls):
/// $XDG_CONFIG_HOME/kavelor, else ~/.config/kavelor; empty when neither
/// variable gives an absolute directory.
std::filesystem::path ConfigDirectoryFrom(const char* xdgConfigHome, const char* home);
/// The config rule on this process's environment (the password database's
/// home when HOME is unset, then ./kavelor).
std::filesystem::path DefaultConfigDirectory();

/// `saveDirOverride` (the --save-dir value) when it is not empty, else DefaultSaveDirectory().
std::filesystem::path ResolveSaveDirectory(std::string_view saveDirOverride);

}  // namespace kv
