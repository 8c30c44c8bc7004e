/*
 * Reads, edits and saves the two input tables, and ships a built-in layout to fall back on.
 * Loading goes in layers: the built-in layout is the base for the defaults file, and that result
 * is the base for the player's file. Parsing reports a bad shape by throwing, which the file
 * reader turns into a reason string, so a broken file costs only its own layer. Rebinding and
 * conflict checks both rest on action groups, where actions of one group may not share an input.
 */
#include "engine/input/bindings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "platform/log.h"

namespace kv::input {
namespace {

using Table = std::map<std::string, std::vector<std::string>>;

// What older files bound for the game's controls, and the action it meant.
const std::map<std::string, std::string, std::less<>>& LegacyNames() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"a", "move_left"},           {"d", "move_right"},        {"space", "jump"},
        {"button:btnFi", "shuriken"}, {"button:btnDash", "dash"}, {"button:btnTrans", "disguise"},
        {"button:btnCheck", "check"}, {"ui_confirm", "confirm"},  {"ui_back", "back"},
    };
    return names;
}

// Applies to action names, not to inputs: an old entry "w": ["space"] becomes "w" holding "jump",
// while an input called "space" keeps its name. Names not in the table pass through unchanged.
std::string Modern(const std::string& action) {
    auto it = LegacyNames().find(action);
    return it == LegacyNames().end() ? action : it->second;
}

Table& TableOf(Bindings& b, Device d) {
    return d == Device::Keyboard ? b.keyboard : b.gamepad;
}
const Table& TableOf(const Bindings& b, Device d) {
    return d == Device::Keyboard ? b.keyboard : b.gamepad;
}

Table ParseTable(const nlohmann::json& j, const char* section) {
    Table out;
    if (!j.is_object())
        throw std::runtime_error(std::string("'") + section + "' must be an object");
    for (auto& [input, actions] : j.items()) {
        if (input.empty())
            throw std::runtime_error(std::string("'") + section + "' has an empty input name");
        std::vector<std::string> list;
        // A plain string is shorthand for a list of one, so "j": "shuriken" and "j": ["shuriken"]
        // read the same.
        if (actions.is_string()) {
            list.push_back(Modern(actions.get<std::string>()));
        } else if (actions.is_array()) {
            for (auto& a : actions) {
                if (!a.is_string() || a.get<std::string>().empty())
                    throw std::runtime_error(std::string("'") + section + "." + input +
                                             "' must list non-empty action names");
                list.push_back(Modern(a.get<std::string>()));
            }
        } else {
            throw std::runtime_error(std::string("'") + section + "." + input +
                                     "' must be an action name or a list of them");
        }
        for (auto& a : list)
            if (a.rfind("button:", 0) == 0 && a.size() == 7)
                throw std::runtime_error(std::string("'") + section + "." + input +
                                         "': 'button:' needs a name");
        // An empty list is stored too, since an entry with no actions means something different
        // from no entry: it unbinds the input.
        out[input] = std::move(list);
    }
    return out;
}

std::optional<Bindings> TryFile(const std::filesystem::path& file, const Bindings& base,
                                std::string& why) {
    // The error code overload keeps a failed lookup from throwing; it then counts as a missing
    // file.
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        why = "no file " + file.string();
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    try {
        // Syntax errors from the JSON library and shape errors from the bindings parser both land
        // in the catch below, with the file name put in front of the reason.
        return ParseBindings(nlohmann::json::parse(in), base);
    } catch (const std::exception& e) {
        why = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace

Bindings DefaultBindings() {
    Bindings b;
    // "space" and "escape" hold two actions each, which is no conflict because the two belong to
    // different groups.
    b.keyboard = {
        {"a", {"move_left"}},
        {"left", {"move_left"}},
        {"d", {"move_right"}},
        {"right", {"move_right"}},
        {"space", {"jump", "confirm"}},
        {"w", {"jump"}},
        {"up", {"jump"}},
        {"j", {"shuriken"}},
        {"k", {"dash"}},
        {"l", {"disguise"}},
        {"h", {"check"}},
        {"escape", {"pause", "back"}},
        {"p", {"pause"}},
        {"return", {"confirm"}},
        {"backspace", {"back"}},
    };
    // "up" and "down" are not named actions, so the router passes them to the sink as key names.
    b.gamepad = {
        {"a", {"jump", "confirm"}},
        {"x", {"shuriken"}},
        {"b", {"dash", "back"}},
        {"y", {"disguise"}},
        {"leftshoulder", {"check"}},
        {"rightshoulder", {"check"}},
        {"dpleft", {"move_left"}},
        {"dpright", {"move_right"}},
        {"leftx-", {"move_left"}},
        {"leftx+", {"move_right"}},
        {"dpup", {"up"}},
        {"dpdown", {"down"}},
        {"lefty-", {"up"}},
        {"lefty+", {"down"}},
        {"start", {"pause"}},
        {"back", {"back"}},
    };
    return b;
}

const std::vector<std::string>& NamedActions() {
    static const std::vector<std::string> names = {"move_left", "move_right", "jump",  "shuriken",
                                                   "dash",      "disguise",   "check", "pause",
                                                   "confirm",   "back"};
    return names;
}

bool IsNamedAction(std::string_view name) {
    for (auto& n : NamedActions())
        if (n == name) return true;
    return false;
}

// Gives 1 for the menu actions, 0 for the other named ones and -1 for key names and "button:"
// entries, which take no part in conflicts.
int ActionGroup(std::string_view action) {
    if (!IsNamedAction(action)) return -1;
    return action == "confirm" || action == "back" ? 1 : 0;
}

std::vector<std::string> InputsOf(const Bindings& b, Device d, std::string_view action) {
    std::vector<std::string> out;
    for (auto& [input, actions] : TableOf(b, d))
        if (std::find(actions.begin(), actions.end(), action) != actions.end())
            out.push_back(input);
    return out;
}

// Clears `action` from its old inputs, pushes out a rival from the new one, then tries to rehome
// that rival. With the default keys, moving "dash" from "k" to "j" drops the "k" entry, replaces
// "shuriken" on "j", and then puts "shuriken" on "k".
RebindResult Rebind(Bindings& b, Device device, std::string_view action, const std::string& input) {
    RebindResult r;
    Table& t = TableOf(b, device);
    const std::string act(action);
    // Taken before anything is erased, since the table cannot tell afterwards which inputs were
    // given up.
    const std::vector<std::string> gaveUp = InputsOf(b, device, action);
    for (auto& old : gaveUp) std::erase(t[old], act);
    // The input's own name is pressed as well; an entry left empty would
    // unbind the key altogether, so one that held only this action goes.
    for (auto& old : gaveUp)
        if (old != input && t[old].empty()) t.erase(old);
    // Creates an empty entry when the input was not in the table yet.
    std::vector<std::string>& list = t[input];
    const int group = ActionGroup(action);
    for (auto it = list.begin(); it != list.end();) {
        // The test for a group of 0 or more matters because names outside the groups all share -1
        // and would otherwise push each other out.
        if (ActionGroup(*it) == group && group >= 0) {
            r.displaced = *it;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    list.push_back(act);
    // Swapped: the displaced action, if that was its last input, takes the
    // first input `action` gave up.
    if (!r.displaced.empty() && InputsOf(b, device, r.displaced).empty()) {
        for (auto& old : gaveUp) {
            // When `action` was already on `input`, that input is among those given up, but the
            // rival has just been removed from it.
            if (old == input) continue;
            // Indexing brings back an entry erased above. Moving "jump" to "j" gives up "space",
            // "up" and "w" in table order, so "shuriken" joins "confirm" on "space".
            t[old].push_back(r.displaced);
            r.displacedTo.push_back(old);
            break;
        }
    }
    return r;
}

// Reports pairs: three actions of one group on a single input give three conflicts, and an action
// outside the groups gives none.
std::vector<Conflict> Conflicts(const Bindings& b, Device device) {
    std::vector<Conflict> out;
    for (auto& [input, actions] : TableOf(b, device))
        for (size_t i = 0; i < actions.size(); ++i)
            for (size_t j = i + 1; j < actions.size(); ++j)
                if (ActionGroup(actions[i]) >= 0 &&
                    ActionGroup(actions[i]) == ActionGroup(actions[j]))
                    out.push_back({input, actions[i], actions[j]});
    return out;
}

bool SaveBindings(const std::filesystem::path& file, const Bindings& b, std::string& error) {
    std::error_code ec;
    // The error is not checked here; if the folder could not be made, opening the temporary file
    // fails and the flush below reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, as some platforms refuse to rename
        // an open file.
        std::ofstream out(tmp, std::ios::trunc);
        nlohmann::json j = BindingsToJson(b);
        // The leading underscore lets the parser skip this member when the file is read back.
        j["_comment"] = "Written by the controls screen; edit it or press Reset there.";
        out << j.dump(2) << "\n";
        // Catches a failed open as well as a failed write, because the stream keeps its error
        // state.
        if (!out.flush()) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        // Reuses `ec`, so the message above has to be built first.
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

Bindings ParseBindings(const nlohmann::json& doc, const Bindings& base) {
    if (!doc.is_object()) throw std::runtime_error("the bindings must be a JSON object");
    // Works on a copy, so sections the document omits keep the base values: a file with only
    // "keyboard" leaves the gamepad table and the threshold as they were.
    Bindings b = base;
    for (auto& [key, value] : doc.items()) {
        if (key == "keyboard") {
            b.keyboard = ParseTable(value, "keyboard");
        } else if (key == "gamepad") {
            b.gamepad = ParseTable(value, "gamepad");
        } else if (key == "axisThreshold") {
            if (!value.is_number()) throw std::runtime_error("'axisThreshold' must be a number");
            const float t = value.get<float>();
            // Both ends are excluded: 0 and 1 are refused, 0.5 passes.
            if (!(t > 0.0f && t < 1.0f))
                throw std::runtime_error("'axisThreshold' must lie between 0 and 1");
            b.axisThreshold = t;
        } else if (key.rfind("_", 0) != 0) {  // "_comment" and the like are allowed
            // Refusing unknown members makes a misspelt section name show up as an error instead
            // of being ignored.
            throw std::runtime_error("unknown member '" + key + "'");
        }
    }
    return b;
}

nlohmann::json BindingsToJson(const Bindings& b) {
    nlohmann::json j;
    j["keyboard"] = b.keyboard;
    j["gamepad"] = b.gamepad;
    j["axisThreshold"] = b.axisThreshold;
    return j;
}

bool MoveBindingsFileOnce(const std::filesystem::path& oldFile,
                          const std::filesystem::path& newFile) {
    std::error_code ec;
    // An existing new file always wins, so the player's current bindings are never overwritten by
    // the old ones.
    if (oldFile == newFile || !std::filesystem::is_regular_file(oldFile, ec) ||
        std::filesystem::exists(newFile, ec))
        return false;
    std::filesystem::create_directories(newFile.parent_path(), ec);
    std::filesystem::rename(oldFile, newFile, ec);
    if (ec) {
        // Another file system: copy, and remove the old file only once the copy is whole.
        ec.clear();
        std::filesystem::copy_file(oldFile, newFile, ec);
        if (ec) {
            LogWarning("bindings: cannot move " + oldFile.string() + " to " + newFile.string() +
                       ": " + ec.message() + "; it stays where it is");
            return false;
        }
        // Should the old file survive this, later calls still return false, because the new one
        // now exists.
        std::filesystem::remove(oldFile, ec);
    }
    Log("bindings: moved " + oldFile.string() + " to " + newFile.string());
    return true;
}

LoadedBindings LoadBindings(const std::filesystem::path& userFile,
                            const std::filesystem::path& defaultsFile) {
    LoadedBindings out;
    std::string whyDefaults, whyUser;
    Bindings defaults = DefaultBindings();
    std::filesystem::path defaultsSource;
    // The defaults must be settled before the player's file is read, since that file may set only
    // one section and takes the rest from them.
    if (auto d = TryFile(defaultsFile, defaults, whyDefaults)) {
        defaults = std::move(*d);
        defaultsSource = defaultsFile;
    } else {
        LogWarning("bindings: " + whyDefaults + "; using the built-in defaults");
    }
    if (auto u = TryFile(userFile, defaults, whyUser)) {
        out.bindings = std::move(*u);
        out.source = userFile;
        return out;
    }
    out.bindings = std::move(defaults);
    // Still empty when the defaults file was not used, which marks the built-in layout.
    out.source = defaultsSource;
    out.message = "bindings: " + whyUser + "; using the defaults";
    // A missing player file is the normal case; a broken one is worth a warning.
    std::error_code ec;
    if (std::filesystem::exists(userFile, ec))
        LogWarning(out.message);
    else if (!userFile.empty())
        Log(out.message);
    return out;
}

}  // namespace kv::input
