#pragma once
// Keyboard and gamepad navigation of the interface. Six actions drive it;
// NavActionKeys is the one table of the key-table names that trigger each
// (the keys themselves, and "up"/"down" that the pad's d-pad and stick
// press), NavBoundActions the named actions that trigger them too (moving
// left and right, "confirm" and "back", wherever the player bound them):
//   Up, Down, Left, Right   move the focus (Left/Right move a focused slider)
//   Confirm                 presses the focused button
//   Back                    presses the scope's back button
// The navigator acts on the scope that was already open in the frame
// before, so the key that opens a board never also acts on it.
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/input.h"

namespace kv {
class World;
class GameObject;
class FocusScope;
}  // namespace kv

namespace kv::ui {

enum class NavAction { Up, Down, Left, Right, Confirm, Back };

/// The key-table names that trigger an action: the one place they are spelled.
const std::vector<std::string_view>& NavActionKeys(NavAction a);
const std::vector<Action>& NavBoundActions(NavAction a);

/// The focused button or slider component, while the focus is shown.
HandleId FocusedWidget();
/// The scope the navigator drives now, or null.
FocusScope* DrivenScope(const World& world);
/// Whether a modal scope other than `except`'s is open.
bool ModalScopeOpen(const World& world, const GameObject* except = nullptr);

}  // namespace kv::ui
