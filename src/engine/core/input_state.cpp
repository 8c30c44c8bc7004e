/*
 * Keeps two tables of the same shape, one for raw keys and one for named actions, and answers the
 * Input queries from them. Presses and releases update the held set and record edges, which last
 * until EndFrame clears them. The two tables are independent: pressing a key here does not press
 * an action.
 */
#include "engine/core/input_state.h"

#include <map>
#include <set>

#include "platform/input.h"

namespace kv {
namespace {
struct Table {
    std::set<std::string, std::less<>> held, down, up;
    void Press(std::string_view k) {
        // Only a name not yet held counts as a new press, so repeated presses do not set "down"
        // again.
        if (held.insert(std::string(k)).second) down.insert(std::string(k));
    }
    void Release(std::string_view k) {
        // Releasing a name that is not held records no "up" edge. A press and release within one
        // frame leaves both edges set.
        if (auto it = held.find(k); it != held.end()) {
            held.erase(it);
            up.insert(std::string(k));
        }
    }
    void ReleaseAll() {
        for (auto& k : held) up.insert(k);
        held.clear();
    }
    void EndFrame() {
        down.clear();
        up.clear();
    }
};
Table g_keys, g_actions;

// Indexed by the numeric value of Action, so the order must match that enum.
constexpr std::string_view kActionNames[kActionCount] = {
    "move_left", "move_right", "jump",  "shuriken", "dash",
    "disguise",  "check",      "pause", "confirm",  "back"};
}  // namespace

void InputState::Press(std::string_view key) {
    g_keys.Press(key);
}
void InputState::Release(std::string_view key) {
    g_keys.Release(key);
}
void InputState::PressAction(std::string_view name) {
    g_actions.Press(name);
}
void InputState::ReleaseAction(std::string_view name) {
    g_actions.Release(name);
}
void InputState::ReleaseAll() {
    g_keys.ReleaseAll();
    g_actions.ReleaseAll();
}
void InputState::EndFrame() {
    g_keys.EndFrame();
    g_actions.EndFrame();
}

bool Input::GetKey(std::string_view key) {
    return g_keys.held.count(key) > 0;
}
bool Input::GetKeyDown(std::string_view key) {
    return g_keys.down.count(key) > 0;
}
bool Input::GetKeyUp(std::string_view key) {
    return g_keys.up.count(key) > 0;
}

std::string_view Input::ActionName(Action a) {
    const int i = static_cast<int>(a);
    return i >= 0 && i < kActionCount ? kActionNames[i] : std::string_view{};
}
bool Input::GetAction(Action a) {
    return g_actions.held.count(ActionName(a)) > 0;
}
bool Input::GetActionDown(Action a) {
    return g_actions.down.count(ActionName(a)) > 0;
}
bool Input::GetActionUp(Action a) {
    return g_actions.up.count(ActionName(a)) > 0;
}

}  // namespace kv
