#include "engine/core/input_state.h"

#include <map>
#include <set>

#include "platform/input.h"

namespace kv {
namespace {
std::set<std::string, std::less<>> g_held, g_down, g_up;
}  // namespace

void InputState::Press(std::string_view key) {
    if (g_held.insert(std::string(key)).second) g_down.insert(std::string(key));
}
void InputState::Release(std::string_view key) {
    if (auto it = g_held.find(key); it != g_held.end()) {
        g_held.erase(it);
        g_up.insert(std::string(key));
    }
}
void InputState::ReleaseAll() {
    for (auto& k : g_held) g_up.insert(k);
    g_held.clear();
}
void InputState::EndFrame() {
    g_down.clear();
    g_up.clear();
}

bool Input::GetKey(std::string_view key) {
    return g_held.count(key) > 0;
}
bool Input::GetKeyDown(std::string_view key) {
    return g_down.count(key) > 0;
}
bool Input::GetKeyUp(std::string_view key) {
    return g_up.count(key) > 0;
}

}  // namespace kv
