/*
 * Keeps a button's sprite in step with the global sound flag. The flag is static, so enabling the
 * button shows whatever state was last set, and a click flips it, then redraws.
 */
#include "game/level/button_sound_control.h"

#include "game/level/audio_control.h"
#include "platform/log.h"
#include "platform/reflect.h"

namespace kv {

void buttongSoundControl::OnEnable() {
    // Looked up again at each enable, replacing any reflected value; without an Image, Show does
    // nothing.
    _img = GetComponent<Image>();
    Show(AudioControl::enbaleSound);
}

void buttongSoundControl::Show(bool on) {
    if (Image* img = _img.get()) img->sprite = on ? sprOn : sprOff;
}

void buttongSoundControl::ClickSound() {
    AudioControl::enbaleSound = !AudioControl::enbaleSound;
    Show(AudioControl::enbaleSound);
    if (AudioControl::enbaleSound) {
        Log("theem dong mo am thanh bg vao");
    } else if (AudioControl* control = AudioControl::Instance()) {
        // Reached only when the click turned sound off and an AudioControl exists.
        control->StopAllSound();
    }
}

void buttongSoundControl::Reflect(ClassBuilder& b) {
    b.field("sprOn", &buttongSoundControl::sprOn)
        .field("sprOff", &buttongSoundControl::sprOff)
        .field("_img", &buttongSoundControl::_img)
        .handler("ClickSound", &buttongSoundControl::ClickSound);
}

KV_COMPONENT(buttongSoundControl);

}  // namespace kv
