#pragma once
// Feeds SDL events (keyboard, mouse, touch, game controllers) to the action
// router and the pointer router. Window-level keys (fullscreen, screenshots)
// are the application's and never reach here.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/input/action_router.h"
#include "engine/input/bindings.h"
#include "engine/input/input_mapper.h"
#include "engine/input/pointer_router.h"

namespace kv::input {

class SdlInput {
public:
    SdlInput(Bindings bindings, ActionRouter& actions, PointerRouter& pointers);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Maps a touch position (0..1 of the window) to reference-screen pixels;
    /// false when it lies in a letterbox bar. Mouse events need no mapping:
    /// SDL already reports them in logical coordinates.
    using TouchMapper = std::function<bool(float nx, float ny, float& x, float& y)>;
    void SetTouchMapper(TouchMapper m) { touchMapper_ = std::move(m); }

    /// Returns whether the event was an input event it used.
    bool Handle(const SDL_Event& e);
    /// Lets go of every key, button and pointer (focus lost).
    void ReleaseEverything();
    /// Opens the controllers already plugged in (SDL also sends "added" events
    /// for them at start-up; opening twice is harmless).
    void OpenAttachedControllers();
    int OpenControllers() const { return static_cast<int>(controllers_.size()); }
    /// Shakes every open controller that can rumble.
    void Rumble(float strength, float seconds);
    /// Adds the controller mappings of an SDL gamecontrollerdb.txt file, if
    /// there is one (the player's own pads SDL does not know).
    static void AddMappingsFile(const std::filesystem::path& file);
    const Bindings& bindings() const { return mapper_.bindings(); }
    InputMapper& mapper() { return mapper_; }

    static constexpr PointerRouter::PointerId kMousePointer = -1;

private:
    bool MapTouch(float nx, float ny, float& x, float& y) const;
    void Key(const SDL_KeyboardEvent& k, bool down);
    void PadButton(SDL_JoystickID pad, Uint8 button, bool down);
    void PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID pad);
    PointerRouter::PointerId FingerPointer(SDL_TouchID touch, SDL_FingerID finger, bool create);

    ActionRouter& actions_;
    InputMapper mapper_;
    PointerRouter& pointers_;
    TouchMapper touchMapper_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, PointerRouter::PointerId> fingers_;
    PointerRouter::PointerId nextFinger_ = 1;
};

}  // namespace kv::input
