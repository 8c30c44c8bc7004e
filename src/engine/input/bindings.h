#pragma once
// Which physical inputs drive which actions. An action is one of:
//   a named action the game reads (platform/input.h `Action`): "move_left",
//     "move_right", "jump", "shuriken", "dash", "disguise", "check", "pause",
//     "confirm", "back";
//   "button:FIELD" — the on-screen button that the gameplay controls hold in
//     that field ("button:btnFi"), or else the button object of that name;
//   any other name — that name in the engine's key table ("up", "down").
// Names older files used for the game's controls ("a", "d", "space",
// "button:btnFi", "ui_back") read as the named actions they meant.
// Keyboard keys are physical positions named as on a US layout, and also
// press their own name; a key bound to an empty list is unbound altogether.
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

/// Keyboard or gamepad: the two tables of a Bindings.
enum class Device { Keyboard, Gamepad };

/// The named actions ("move_left" ... "back") in the order players see them.
const std::vector<std::string>& NamedActions();
bool IsNamedAction(std::string_view name);
/// Actions of one group must not share an input: the play group (moving,
/// jumping, skills, pause) and the menu group (confirm, back). A key may
/// hold one of each (space jumps and confirms).
int ActionGroup(std::string_view action);

/// The inputs of a device that hold an action, in the table's order.
std::vector<std::string> InputsOf(const Bindings& b, Device d, std::string_view action);

struct RebindResult {
    /// The action of the same group the input held before (empty when there
    /// was no conflict), and where it went when that was its only input.
    std::string displaced;
    std::vector<std::string> displacedTo;
};
/// Makes `input` the one input of `device` that holds `action`. Another
/// action of the same group loses that input; if it was its last, it takes
/// one that `action` gave up (a swap), so a conflict leaves no action keyless
/// when it can be helped.
RebindResult Rebind(Bindings& b, Device device, std::string_view action, const std::string& input);
/// Two actions of one group sharing an input of the device.
struct Conflict {
    std::string input, first, second;
    bool operator==(const Conflict&) const = default;
};
std::vector<Conflict> Conflicts(const Bindings& b, Device device);

/// Writes the bindings (the whole table) to a file, through a temporary file
/// renamed over it so a crash leaves the old file whole. False on failure.
bool SaveBindings(const std::filesystem::path& file, const Bindings& b, std::string& error);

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
