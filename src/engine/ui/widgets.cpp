// Images, texts, buttons and sliders.
#include <cmath>

#include "engine/ui/bindings.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {
namespace {
// NaN is caught first because every ordered comparison with it is false, so a clamp can't be
// relied on to bring it into range.
float Clamp01OrZero(float v) {
    return std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
}

const std::vector<std::string> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
}  // namespace

// --- Image -------------------------------------------------------------------

float Image::fillAmount() const {
    // Reflect binds fillAmount_ directly, so a raw value can arrive without passing SetFillAmount;
    // reading clamps it again.
    return Clamp01OrZero(fillAmount_);
}
void Image::SetFillAmount(float v) {
    fillAmount_ = Clamp01OrZero(v);
}

void Image::Reflect(ClassBuilder& b) {
    b.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        // "type" names the component class in scene data, so the field is "imageType".
        .field("imageType", &Image::type, {"Simple", "Filled"})
        .field("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("fillAmount", &Image::fillAmount_)
        .field("raycastTarget", &Image::raycastTarget)
        .field("preserveAspect", &Image::preserveAspect);
}

// --- Text --------------------------------------------------------------------

void Text::Reflect(ClassBuilder& b) {
    b.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment, kAnchorNames)
        .field("font", &Text::font);
}

// --- Button ------------------------------------------------------------------

void Button::Press() {
    // A refused press leaves pressed_ unset, so the Release that follows it runs nothing.
    if (!interactable || !isActiveAndEnabled()) return;
    pressed_ = true;
    Run(ButtonEvent::Press);
}

void Button::Release() {
    // Neither interactable nor the active state is tested here: a button disabled while held still
    // gets the release that matches its press. The flag is cleared before Run, so a listener that
    // calls Release again does not repeat the event.
    if (!pressed_) return;
    pressed_ = false;
    Run(ButtonEvent::Release);
}

void Button::Click() {
    // A click is independent of pressed_, so it can be sent without a Press before it.
    if (!interactable || !isActiveAndEnabled()) return;
    Run(ButtonEvent::Click);
}

void Button::AddListener(ButtonEvent e, std::function<void()> f) {
    listeners_.emplace_back(e, std::move(f));
}
void Button::RemoveAllListeners() {
    listeners_.clear();
}

// Runs the bindings held in the reflected fields first, then the code listeners in the order they
// were added. The list's size is read again on each turn, so a listener added for the same event
// during the run is called in that run too.
void Button::Run(ButtonEvent e) {
    // A binding or listener may destroy this button. The reference is tested after each of them,
    // before any member is touched again.
    const Ref<Button> self(this);
    switch (e) {
        case ButtonEvent::Press:
            ui::RunBindings(*gameObject(), "button", "onPress", onPress, onPressTargets,
                            onPressArgs);
            break;
        case ButtonEvent::Release:
            ui::RunBindings(*gameObject(), "button", "onRelease", onRelease, onReleaseTargets,
                            onReleaseArgs);
            break;
        case ButtonEvent::Click:
            ui::RunBindings(*gameObject(), "button", "onClick", onClick, onClickTargets,
                            onClickArgs);
            break;
    }
    if (!self) return;
    // By index: a listener may add listeners.
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].first == e) {
            // Adding a listener may also reallocate the vector, so calling the stored function in
            // place could destroy it while it runs.
            auto f = listeners_[i].second;  // a listener may clear the list
            f();
            if (!self) return;
        }
}

void Button::Reflect(ClassBuilder& b) {
    b.field("interactable", &Button::interactable)
        .field("onPress", &Button::onPress)
        .field("onPressTargets", &Button::onPressTargets)
        .field("onPressArgs", &Button::onPressArgs)
        .field("onRelease", &Button::onRelease)
        .field("onReleaseTargets", &Button::onReleaseTargets)
        .field("onReleaseArgs", &Button::onReleaseArgs)
        .field("onClick", &Button::onClick)
        .field("onClickTargets", &Button::onClickTargets)
        .field("onClickArgs", &Button::onClickArgs)
        .field("pressedTint", &Button::pressedTint)
        .field("disabledTint", &Button::disabledTint)
        .handler("Press", &Button::Press)
        .handler("Release", &Button::Release)
        .handler("Click", &Button::Click);
}

// --- Slider ------------------------------------------------------------------

float Slider::value() const {
    return Clamp01OrZero(value_);
}

// Stores the clamped value and moves the visuals, but leaves the onValueChanged bindings alone.
void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp01OrZero(v);
    Place();
}

void Slider::SetValue(float v) {
    // Clamped values are compared, so a slider at 1 that is given 1.5 stays at 1 and runs no
    // binding. The new value is stored before the bindings run, so a binding that sets the same
    // value again ends there instead of recursing.
    const float before = value();
    SetValueWithoutNotify(v);
    if (value() != before)
        ui::RunBindings(*gameObject(), "slider", "onValueChanged", onValueChanged,
                        onValueChangedTargets, onValueChangedArgs, MessageArg{value()});
}

// Scene data writes value_ directly; this brings it into range and places the fill and handle
// without telling the bindings.
void Slider::Awake() {
    SetValueWithoutNotify(value_);
}

// Only anchors are changed, so both parts follow their parent's size. At 0.25 the fill's anchors
// span the left quarter of the parent, while the handle's meet at 0.25 and its width comes from
// sizeDelta alone. Either reference may be empty.
void Slider::Place() {
    // The fill spans from the left edge to the value; the handle sits on it.
    if (GameObject* f = fillRect.get())
        if (auto* rt = f->GetComponent<RectTransform>()) {
            rt->anchorMin = {0, 0};
            rt->anchorMax = {value(), 1};
        }
    if (GameObject* h = handleRect.get())
        if (auto* rt = h->GetComponent<RectTransform>()) {
            rt->anchorMin = {value(), 0};
            rt->anchorMax = {value(), 1};
        }
}

void Slider::Reflect(ClassBuilder& b) {
    // This binds the stored number itself, so writing the field neither clamps it nor calls Place.
    b.field("value", &Slider::value_)
        .field("interactable", &Slider::interactable)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("onValueChangedTargets", &Slider::onValueChangedTargets)
        .field("onValueChangedArgs", &Slider::onValueChangedArgs)
        .handler("SetValue", &Slider::SetValueHandler);
}

// --- RectMask2D -------------------------------------------------------------

void RectMask2D::Reflect(ClassBuilder&) {}

KV_COMPONENT(Image);
KV_COMPONENT(Text);
KV_COMPONENT(Button);
KV_COMPONENT(Slider);
KV_COMPONENT(RectMask2D);

}  // namespace kv
