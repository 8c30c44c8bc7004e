#include "game/level/touch_buttons_fade.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/time.h"

namespace kv {
namespace {

bool PlayingWithKeys() {
    const InputDevice d = Input::lastDevice();
    return d == InputDevice::Keyboard || d == InputDevice::Gamepad;
}

}  // namespace

void TouchButtonsFade::Start() {
    baseAlpha_.clear();
    for (const ObjectRef& r : buttons) {
        const Image* img = r.get() ? r.get()->GetComponent<Image>() : nullptr;
        baseAlpha_.push_back(img ? img->color.a : 1.0f);
    }
    // A level begun with the keyboard starts without the buttons.
    shown_ = PlayingWithKeys() ? 0.0f : 1.0f;
    Apply();
}

void TouchButtonsFade::Update() {
    const float target = PlayingWithKeys() ? 0.0f : 1.0f;
    if (shown_ == target) return;
    const float step = fadeSeconds > 0 ? Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
    shown_ = target > shown_ ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
    Apply();
}

void TouchButtonsFade::Apply() {
    for (size_t i = 0; i < buttons.size() && i < baseAlpha_.size(); ++i)
        if (GameObject* o = buttons[i].get())
            if (Image* img = o->GetComponent<Image>()) img->color.a = baseAlpha_[i] * shown_;
}

void TouchButtonsFade::Reflect(ClassBuilder& b) {
    b.field("buttons", &TouchButtonsFade::buttons)
        .field("fadeSeconds", &TouchButtonsFade::fadeSeconds);
}

KV_COMPONENT(TouchButtonsFade);

}  // namespace kv
