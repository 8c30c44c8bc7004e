#include "engine/input/bindings.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "platform/log.h"

namespace kv::input {
namespace {

using Table = std::map<std::string, std::vector<std::string>>;

Table ParseTable(const nlohmann::json& j, const char* section) {
    Table out;
    if (!j.is_object())
        throw std::runtime_error(std::string("'") + section + "' must be an object");
    for (auto& [input, actions] : j.items()) {
        if (input.empty())
            throw std::runtime_error(std::string("'") + section + "' has an empty input name");
        std::vector<std::string> list;
        if (actions.is_string()) {
            list.push_back(actions.get<std::string>());
        } else if (actions.is_array()) {
            for (auto& a : actions) {
                if (!a.is_string() || a.get<std::string>().empty())
                    throw std::runtime_error(std::string("'") + section + "." + input +
                                             "' must list non-empty action names");
                list.push_back(a.get<std::string>());
            }
        } else {
            throw std::runtime_error(std::string("'") + section + "." + input +
                                     "' must be an action name or a list of them");
        }
        for (auto& a : list)
            if (a.rfind("button:", 0) == 0 && a.size() == 7)
                throw std::runtime_error(std::string("'") + section + "." + input +
                                         "': 'button:' needs a name");
        out[input] = std::move(list);
    }
    return out;
}

std::optional<Bindings> TryFile(const std::filesystem::path& file, const Bindings& base,
                                std::string& why) {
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
        return ParseBindings(nlohmann::json::parse(in), base);
    } catch (const std::exception& e) {
        why = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace

Bindings DefaultBindings() {
    Bindings b;
    b.keyboard = {
        {"left", {"a"}},
        {"right", {"d"}},
        {"up", {"space"}},
        {"w", {"space"}},
        {"j", {"button:btnFi"}},
        {"k", {"button:btnDash"}},
        {"l", {"button:btnTrans"}},
        {"h", {"button:btnCheck"}},
        {"escape", {"pause"}},
        {"p", {"pause"}},
    };
    b.gamepad = {
        {"a", {"space"}},
        {"x", {"button:btnFi"}},
        {"b", {"button:btnDash", "ui_back"}},
        {"y", {"button:btnTrans"}},
        {"leftshoulder", {"button:btnCheck"}},
        {"rightshoulder", {"button:btnCheck"}},
        {"dpleft", {"a"}},
        {"dpright", {"d"}},
        {"dpup", {"up"}},
        {"dpdown", {"down"}},
        {"leftx-", {"a"}},
        {"leftx+", {"d"}},
        {"start", {"pause"}},
        {"back", {"escape"}},
    };
    return b;
}

Bindings ParseBindings(const nlohmann::json& doc, const Bindings& base) {
    if (!doc.is_object()) throw std::runtime_error("the bindings must be a JSON object");
    Bindings b = base;
    for (auto& [key, value] : doc.items()) {
        if (key == "keyboard") {
            b.keyboard = ParseTable(value, "keyboard");
        } else if (key == "gamepad") {
            b.gamepad = ParseTable(value, "gamepad");
        } else if (key == "axisThreshold") {
            if (!value.is_number()) throw std::runtime_error("'axisThreshold' must be a number");
            const float t = value.get<float>();
            if (!(t > 0.0f && t < 1.0f))
                throw std::runtime_error("'axisThreshold' must lie between 0 and 1");
            b.axisThreshold = t;
        } else if (key.rfind("_", 0) != 0) {  // "_comment" and the like are allowed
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
    out.source = defaultsSource;
    out.message = "bindings: " + whyUser + "; using the defaults";
    // A missing player file is the normal case; a broken one is worth a warning.
    std::error_code ec;
    if (std::filesystem::exists(userFile, ec))
        LogWarning(out.message);
    else
        Log(out.message);
    return out;
}

}  // namespace kv::input
