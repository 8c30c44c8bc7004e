/*
 * Names SDL's keys and controller inputs in lower case, and turns those names into the text a
 * player reads. Both kinds of name go through Lower, so the mapper can look them up by exact
 * match. The label functions work from such a name and hand it back unchanged when they find
 * nothing better.
 */
#include "engine/input/key_names.h"

#include <cctype>
#include <utility>

namespace kv::input {
namespace {
std::string Lower(const char* s) {
    // SDL returns null for a button or axis outside its tables; that becomes an empty name, which
    // SdlInput drops before it reaches the mapper.
    std::string out = s ? s : "";
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for non-ASCII bytes, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string KeyName(SDL_Scancode key) {
    // The keypad's enter confirms like the main one.
    if (key == SDL_SCANCODE_KP_ENTER) return "return";
    return Lower(SDL_GetScancodeName(key));
}

std::string KeyLabel(const std::string& name) {
    // SDL ignores case in this lookup, so the lowered names from KeyName find their scancode
    // again.
    const SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
    if (sc == SDL_SCANCODE_UNKNOWN) return name;
    // The keycode depends on the current layout while the scancode does not, so this step is what
    // turns a position into the printed letter.
    const char* label = SDL_GetKeyName(SDL_GetKeyFromScancode(sc));
    // A key without a label in this layout shows its position's SDL name instead, and failing that
    // the name passed in.
    if (!label || !*label) label = SDL_GetScancodeName(sc);
    return label && *label ? label : name;
}

std::string PadLabel(const std::string& input) {
    // The stick and trigger entries end in the "-" or "+" that SdlInput::PadAxis appends to an
    // axis name; the others are button names as ControllerButtonName returns them.
    static const std::pair<const char*, const char*> labels[] = {{"a", "A"},
                                                                 {"b", "B"},
                                                                 {"x", "X"},
                                                                 {"y", "Y"},
                                                                 {"back", "Back"},
                                                                 {"start", "Start"},
                                                                 {"guide", "Guide"},
                                                                 {"leftstick", "L3"},
                                                                 {"rightstick", "R3"},
                                                                 {"leftshoulder", "LB"},
                                                                 {"rightshoulder", "RB"},
                                                                 {"dpup", "D-pad up"},
                                                                 {"dpdown", "D-pad down"},
                                                                 {"dpleft", "D-pad left"},
                                                                 {"dpright", "D-pad right"},
                                                                 {"leftx-", "Stick left"},
                                                                 {"leftx+", "Stick right"},
                                                                 {"lefty-", "Stick up"},
                                                                 {"lefty+", "Stick down"},
                                                                 {"rightx-", "R-stick left"},
                                                                 {"rightx+", "R-stick right"},
                                                                 {"righty-", "R-stick up"},
                                                                 {"righty+", "R-stick down"},
                                                                 {"lefttrigger+", "LT"},
                                                                 {"righttrigger+", "RT"},
                                                                 {"misc1", "Share"},
                                                                 {"touchpad", "Touchpad"}};
    // Matches must be exact, case included; an input not listed is shown under its raw name.
    for (auto& [name, label] : labels)
        if (input == name) return label;
    return input;
}

std::string ControllerButtonName(Uint8 button) {
    return Lower(
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button)));
}

std::string ControllerAxisName(Uint8 axis) {
    return Lower(SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis)));
}

}  // namespace kv::input
