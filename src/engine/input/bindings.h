#pragma once
// Which physical inputs drive which actions. An action is one of:
//   a key name of the engine's key table ("space", "a", "d", ...),
//   "button:FIELD" — the on-screen button that the gameplay controls hold in
//     that field ("button:btnFi"), or else the button object of that name,
//   "pause" — pauses a level, or resumes it when it is already paused.
// Keyboard keys are physical positions named as on a US layout, and also
// press their own name, so the game sees "space", "a", "escape"... whatever
// the bindings add; a key bound to an empty list is unbound altogether.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv::input {

struct Bindings {
    /// Key name (lower-case SDL key name: "space", "left", "j") -> actions.
    std::map<std::string, std::vector<std::string>> keyboard;
    /// Controller button ("a", "start", "dpleft", "leftshoulder") or axis
    /// direction ("leftx-", "leftx+", "righttrigger+") -> actions.
    std::map<std::string, std::vector<std::string>> gamepad;
    /// Stick and trigger travel (0..1) past which an axis direction counts as held.
    float axisThreshold = 0.5f;

    bool operator==(const Bindings&) const = default;
};

/// The layout a new player gets (the same as data/config/bindings.json).
Bindings DefaultBindings();

/// Reads bindings from JSON over `base`: a section present replaces that
/// section of `base` whole. Throws std::runtime_error with the reason when
/// the document has the wrong shape.
Bindings ParseBindings(const nlohmann::json& doc, const Bindings& base = {});
nlohmann::json BindingsToJson(const Bindings& b);

struct LoadedBindings {
    Bindings bindings;
    std::filesystem::path source;  // empty for the built-in defaults
    std::string message;           // why a file was not used, if one was not
};

/// The player's file over the data folder's defaults (the built-in ones when
/// that file is broken too). A file that is missing or broken is not used,
/// and that is logged.
LoadedBindings LoadBindings(const std::filesystem::path& userFile,
                            const std::filesystem::path& defaultsFile);

/// Moves the player's bindings file from where older versions kept it (the
/// save folder) to the config folder, once: only when the old file exists
/// and the new one does not. Returns true when it moved the file.
bool MoveBindingsFileOnce(const std::filesystem::path& oldFile,
                          const std::filesystem::path& newFile);

}  // namespace kv::input
