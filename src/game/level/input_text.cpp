/*
 * Keeps a label's text matched to the last input device used. Refresh runs on enable and on every
 * update, so the label follows a change of device during play.
 */
#include "game/level/input_text.h"

#include "platform/input.h"
#include "platform/ui.h"

namespace kv {

void InputText::Refresh() {
    const std::string* s = &keyboard;
    switch (Input::lastDevice()) {
        case InputDevice::Touch:
            s = &touch;
            break;
        case InputDevice::Mouse:
            // The mouse clicks the on-screen buttons like a finger taps them.
            s = mouse.empty() ? &touch : &mouse;
            break;
        case InputDevice::Gamepad:
            s = &gamepad;
            break;
        case InputDevice::Keyboard:
            break;
    }
    // A device without its own wording leaves the label as it is instead of blanking it.
    if (s->empty()) return;
    // Written only on a difference, since this runs every update.
    if (Text* t = GetComponent<Text>(); t && t->text != *s) t->text = *s;
}

void InputText::Reflect(ClassBuilder& b) {
    b.field("touch", &InputText::touch)
        .field("mouse", &InputText::mouse)
        .field("keyboard", &InputText::keyboard)
        .field("gamepad", &InputText::gamepad);
}

KV_COMPONENT(InputText);

}  // namespace kv
