/*
 * Converts between worlds, their names and level names, and defines the order of play.
 * ParseLevelName undoes LevelName by cutting off the trailing digits and matching the rest against
 * NameModeName.
 */
#include "game/state/name_mode.h"

#include <cctype>

namespace kv {

const char* NameModeName(NameMode m) {
    switch (m) {
        case NameMode::truc:
            return "truc";
        case NameMode::nui:
            return "nui";
        case NameMode::rung:
            return "rung";
        case NameMode::Boss:
            return "Boss";
    }
    // Reached only by a value outside the enumerators, such as a bad integer cast to NameMode.
    return "truc";
}

bool ParseNameMode(const std::string& s, NameMode& out) {
    for (NameMode m : {NameMode::truc, NameMode::nui, NameMode::rung, NameMode::Boss})
        if (s == NameModeName(m)) {
            out = m;
            return true;
        }
    return false;
}

std::string LevelName(NameMode m, int level) {
    return NameModeName(m) + std::to_string(level);
}

// The order differs from the stored numbers: rung (2) comes before nui (1), so adding one would
// not work.
NameMode NextWorld(NameMode m) {
    switch (m) {
        case NameMode::truc:
            return NameMode::rung;
        case NameMode::rung:
            return NameMode::nui;
        case NameMode::nui:
            return NameMode::Boss;
        case NameMode::Boss:
            return NameMode::Boss;
    }
    return NameMode::truc;
}

bool ParseLevelName(const std::string& name, NameMode& mode, int& level) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // Needs both a name and digits; at most three digits also keeps std::stoi in range.
    if (digits == 0 || digits == name.size() || name.size() - digits > 3) return false;
    if (!ParseNameMode(name.substr(0, digits), mode)) return false;
    level = std::stoi(name.substr(digits));
    return level >= 1;
}

}  // namespace kv
