/*
 * Fades one group of buttons and shrinks another, both driven by a single value, shown_, that runs
 * from 1 with touch to 0 with keys. Start records the original look of both groups, Update moves
 * shown_ toward its target in real time, and Apply works out every alpha, position and scale from
 * the recorded values.
 */
#include "game/level/touch_buttons_fade.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/time.h"

namespace kv {
namespace {

// Any device other than these two brings the buttons back.
bool PlayingWithKeys() {
    const InputDevice d = Input::lastDevice();
    return d == InputDevice::Keyboard || d == InputDevice::Gamepad;
}

}  // namespace

void TouchButtonsFade::Start() {
    // Entries are matched to their buttons by index, so a missing object or component still gets a
    // placeholder to keep later ones in line.
    baseAlpha_.clear();
    for (const ObjectRef& r : buttons) {
        const Image* img = r.get() ? r.get()->GetComponent<Image>() : nullptr;
        baseAlpha_.push_back(img ? img->color.a : 1.0f);
    }
    basePlacement_.clear();
    for (const ObjectRef& r : compact) {
        GameObject* o = r.get();
        const RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
        basePlacement_.push_back({rt ? rt->anchoredPosition() : Vec2{},
                                  o ? o->transform().localScale() : Vec3{1, 1, 1}});
    }
    // A level begun with the keyboard starts without the buttons.
    shown_ = PlayingWithKeys() ? 0.0f : 1.0f;
    Apply();
}

void TouchButtonsFade::Update() {
    const float target = PlayingWithKeys() ? 0.0f : 1.0f;
    if (shown_ == target) return;
    // A 0.03 s frame with the default 0.15 s fade moves shown_ by 0.2. The clamp below lands
    // exactly on the target, which is what lets the equality test above end the fade.
    const float step = fadeSeconds > 0 ? Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
    shown_ = target > shown_ ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
    Apply();
}

void TouchButtonsFade::Apply() {
    for (size_t i = 0; i < buttons.size() && i < baseAlpha_.size(); ++i)
        if (GameObject* o = buttons[i].get())
            if (Image* img = o->GetComponent<Image>()) img->color.a = baseAlpha_[i] * shown_;
    // Position scales with size, so the cluster keeps its shape and gaps
    // and draws in toward the corner the buttons are pinned to.
    const float k = compactScale + (1 - compactScale) * shown_;
    // With compactScale 0.6, k is 1 when shown, 0.8 halfway and 0.6 when faded. Scaling the
    // recorded placement rather than the current one keeps repeated calls from shrinking the
    // buttons further each time.
    for (size_t i = 0; i < compact.size() && i < basePlacement_.size(); ++i) {
        GameObject* o = compact[i].get();
        if (!o) continue;
        if (RectTransform* rt = o->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(basePlacement_[i].position * k);
        o->transform().SetLocalScale(basePlacement_[i].scale * k);
    }
}

void TouchButtonsFade::Reflect(ClassBuilder& b) {
    b.field("buttons", &TouchButtonsFade::buttons)
        .field("compact", &TouchButtonsFade::compact)
        .field("compactScale", &TouchButtonsFade::compactScale)
        .field("fadeSeconds", &TouchButtonsFade::fadeSeconds);
}

KV_COMPONENT(TouchButtonsFade);

}  // namespace kv
