#pragma once
// Where the front-end's actions reach the game: key names go to the engine's
// key table, "button:NAME" presses the on-screen button that the gameplay
// controls keep in the field NAME (or the button object called NAME), and
// "pause" goes to the pause handler the game registered with the platform;
// named actions go to the action table the game reads (platform/input.h
// `Input::GetAction`). Both front-ends use it: the window for its events,
// the runner for timelines.
#include <map>
#include <string>

#include "engine/input/action_router.h"
#include "platform/handle.h"

namespace kv {

class World;
class Button;

class GameActions : public input::ActionSink {
public:
    explicit GameActions(World*& world) : world_(world) {}

    void KeyDown(std::string_view key) override;
    void KeyUp(std::string_view key) override;
    void ButtonDown(std::string_view name) override;
    void ButtonUp(std::string_view name) override;
    void TogglePause() override;
    void ActionDown(std::string_view name) override;
    void ActionUp(std::string_view name) override;

    /// The button an action name designates in the current scene, or null.
    Button* FindButton(std::string_view name) const;

private:
    World*& world_;
    std::map<std::string, HandleId, std::less<>> pressed_;
};

}  // namespace kv
