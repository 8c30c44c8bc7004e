#include "engine/input/key_names.h"

#include <cctype>

namespace kv::input {
namespace {
std::string Lower(const char* s) {
    std::string out = s ? s : "";
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string KeyName(SDL_Scancode key) {
    // The keypad's enter confirms like the main one.
    if (key == SDL_SCANCODE_KP_ENTER) return "return";
    return Lower(SDL_GetScancodeName(key));
}

std::string ControllerButtonName(Uint8 button) {
    return Lower(
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button)));
}

std::string ControllerAxisName(Uint8 axis) {
    return Lower(SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis)));
}

}  // namespace kv::input
