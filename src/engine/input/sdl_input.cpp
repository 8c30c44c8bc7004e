/*
 * Sorts raw SDL events: keys and controller inputs go by name to the mapper, while mouse and
 * fingers go both to the polled table in Pointers and to the router for on-screen buttons. Touches
 * are first mapped from window fractions to screen pixels. Each finger gets an id counted up from
 * 1, kept in fingers_ from its down to its up; the mouse is pointer -1, so the two cannot clash.
 * Controllers are opened and closed as SDL reports them coming and going.
 */
#include "engine/input/sdl_input.h"

#include <vector>

#include "engine/input/key_names.h"
#include "engine/input/pointer_state.h"
#include "platform/log.h"

namespace kv::input {
namespace {
std::string PadPrefix(SDL_JoystickID pad) {
    // The closing colon matters when sources are let go by prefix: "pad1:" does not match those of
    // pad 10.
    return "pad" + std::to_string(pad) + ":";
}
}  // namespace

SdlInput::SdlInput(Bindings bindings, ActionRouter& actions, PointerRouter& pointers)
    : actions_(actions), mapper_(std::move(bindings), actions), pointers_(pointers) {}

SdlInput::~SdlInput() {
    // The handles belong to this object, which must be destroyed before SDL shuts down.
    for (auto& [id, c] : controllers_)
        if (c) SDL_GameControllerClose(c);
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Only a press changes the device in use; letting go of a key after switching to touch
            // does not switch it back.
            if (e.type == SDL_KEYDOWN) Pointers::UseDevice(InputDevice::Keyboard);
            Key(e.key, e.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as emulated mouse events; the finger events carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            Pointers::MouseDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            pointers_.Down(kMousePointer, static_cast<float>(e.button.x),
                           static_cast<float>(e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            Pointers::MouseUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            pointers_.Up(kMousePointer, static_cast<float>(e.button.x),
                         static_cast<float>(e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            Pointers::MouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // The polled position follows each motion, but the button router hears of it only
            // while the left button is down.
            if (!(e.motion.state & SDL_BUTTON_LMASK)) return true;
            pointers_.Move(kMousePointer, static_cast<float>(e.motion.x),
                           static_cast<float>(e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
            float x = 0, y = 0;
            const bool inside = MapTouch(e.tfinger.x, e.tfinger.y, x, y);
            if (e.type == SDL_FINGERDOWN) {
                // A touch that starts in a letterbox bar gets no id, so its later moves and its
                // lift are ignored as well.
                if (!inside) return true;
                const auto id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, true);
                Pointers::FingerDown(id, x, y);
                pointers_.Down(id, x, y);
            } else {
                const auto id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, false);
                // `inside` is not checked here: a finger that went down on the screen stays
                // tracked when it slides over a bar.
                if (id != 0) {
                    Pointers::FingerMove(id, x, y);
                    pointers_.Move(id, x, y);
                }
            }
            return true;
        }
        case SDL_FINGERUP: {
            const auto id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, false);
            if (id != 0) {
                float x = -1, y = -1;  // off the screen: no click
                MapTouch(e.tfinger.x, e.tfinger.y, x, y);
                Pointers::FingerUp(id, x, y);
                pointers_.Up(id, x, y);
                // Forgotten on lift, so if SDL uses the same pair for a later touch, that touch
                // gets a new id.
                fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL puts a device index in `which` for an added controller but an instance id for a
            // removed one, so the two calls take different kinds of number.
            OpenController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.type == SDL_CONTROLLERBUTTONDOWN) Pointers::UseDevice(InputDevice::Gamepad);
            PadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(e.caxis.which, e.caxis.axis, e.caxis.value);
            return true;
        default:
            return false;
    }
}

bool SdlInput::MapTouch(float nx, float ny, float& x, float& y) const {
    if (touchMapper_) return touchMapper_(nx, ny, x, y);
    // Without a mapper the window is taken to be filled exactly by the 1280x720 screen: (0.5,
    // 0.25) becomes (640, 180).
    x = nx * 1280.0f;
    y = ny * 720.0f;
    return true;
}

void SdlInput::Key(const SDL_KeyboardEvent& k, bool down) {
    // The mapper drops repeats of held keys itself, but a key taken by a capture is not held;
    // without this check its auto-repeat would go on to press an action.
    if (down && k.repeat) return;
    mapper_.Key(KeyName(k.keysym.scancode), down);
}

void SdlInput::PadButton(SDL_JoystickID pad, Uint8 button, bool down) {
    const std::string name = ControllerButtonName(button);
    if (!name.empty()) mapper_.Pad(PadPrefix(pad), name, down);
}

void SdlInput::PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    const std::string name = ControllerAxisName(axis);
    if (name.empty()) return;
    // Sint16 runs from -32768 to 32767, so each side has its own divisor and both ends reach
    // exactly -1 and 1.
    const float v = value < 0 ? value / 32768.0f : value / 32767.0f;
    const float t = mapper_.bindings().axisThreshold;
    // A stick pushed past the threshold is the pad in use, as a button is.
    if (v < -t || v > t) Pointers::UseDevice(InputDevice::Gamepad);
    // Both directions are reported on every event, so a stick thrown from one side to the other,
    // or let back to the middle, also releases the side it left. With a threshold of 0.5, a value
    // of -20000 gives about -0.61: "leftx-" is held and "leftx+" is not.
    mapper_.Pad(PadPrefix(pad), name + "-", v < -t);
    mapper_.Pad(PadPrefix(pad), name + "+", v > t);
}

void SdlInput::OpenAttachedControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) OpenController(i);
}

void SdlInput::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Keyed by instance id because device indexes shift as pads come and go. A negative id means
    // SDL could not find the device; a known one is already open, and opening it again would take
    // a second reference that is never closed.
    if (id < 0 || controllers_.count(id)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        LogWarning(std::string("gamepad: cannot open controller: ") + SDL_GetError());
        return;
    }
    controllers_[id] = c;
    const char* name = SDL_GameControllerName(c);
    Log(std::string("gamepad connected: ") + (name ? name : "unnamed controller"));
}

void SdlInput::Rumble(float strength, float seconds) {
    // Strength 0.5 gives 32767 for the low motor and 24576 for the high one. Strength must lie in
    // 0..1, as more would not fit in a Uint16; Haptics::Rumble caps it before calling its backend.
    const auto low = static_cast<Uint16>(strength * 0xFFFF);
    const auto high = static_cast<Uint16>(strength * 0xC000);
    const auto ms = static_cast<Uint32>(seconds * 1000);
    for (auto& [id, c] : controllers_)
        if (c) SDL_GameControllerRumble(c, low, high, ms);  // pads without motors say no
}

void SdlInput::AddMappingsFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error_code a path that cannot be checked counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0)
        LogWarning("gamepad: cannot read " + file.string() + ": " + SDL_GetError());
    else
        Log("gamepad: " + std::to_string(added) + " mappings from " + file.string());
}

void SdlInput::CloseController(SDL_JoystickID pad) {
    // Whatever the pad held must not stay held after it is unplugged.
    actions_.LetAllWithPrefix(PadPrefix(pad));
    auto it = controllers_.find(pad);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    Log("gamepad disconnected");
}

PointerRouter::PointerId SdlInput::FingerPointer(SDL_TouchID touch, SDL_FingerID finger,
                                                 bool create) {
    // The touch device is part of the key, since finger ids are only told apart within one device.
    auto key = std::make_pair(touch, finger);
    auto it = fingers_.find(key);
    if (it != fingers_.end()) return it->second;
    // 0 means "not tracked"; real ids start at 1, so the two cannot be confused.
    if (!create) return 0;
    const auto id = nextFinger_++;
    fingers_[key] = id;
    return id;
}

void SdlInput::ReleaseEverything() {
    actions_.LetAll();
    // Buttons come up as cancelled, so none of them counts as clicked.
    pointers_.CancelAll();
    Pointers::Clear();
    // A finger still on the glass is ignored from here until it goes down again. nextFinger_ keeps
    // counting, so it then gets an id not used before.
    fingers_.clear();
}

}  // namespace kv::input
