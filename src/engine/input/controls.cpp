// platform/controls.h over the running front-end's input mapper.
#include "platform/controls.h"

#include <map>

#include "engine/input/bindings.h"
#include "engine/input/input_mapper.h"
#include "engine/input/key_names.h"
#include "platform/log.h"

namespace kv {
namespace {

input::Device ToInput(Controls::Device d) {
    return d == Controls::Device::Keyboard ? input::Device::Keyboard : input::Device::Gamepad;
}

std::string Label(Controls::Device d, const std::string& input) {
    return d == Controls::Device::Keyboard ? input::KeyLabel(input) : input::PadLabel(input);
}

// Compares against the name of every action in turn. A name that matches none, such as "up", is
// shown as it is.
std::string LabelOfName(std::string_view action) {
    for (int i = 0; i < kActionCount; ++i)
        if (Input::ActionName(static_cast<Action>(i)) == action)
            return Controls::ActionLabel(static_cast<Action>(i));
    return std::string(action);
}

// The mapper gets the new bindings before the save, so a write that fails is logged and does not
// undo the change. With no store file set, nothing is written.
void Store(input::InputMapper& m, const input::Bindings& b) {
    m.SetBindings(b);
    if (m.storeFile().empty()) return;
    std::string err;
    if (!input::SaveBindings(m.storeFile(), b, err)) LogError("controls: " + err);
}

}  // namespace

bool Controls::available() {
    return input::InputMapper::active() != nullptr;
}

std::string Controls::ActionLabel(Action a) {
    // Indexed by the value of the action, so the order has to follow the enum. A label left out
    // would be a null pointer, from which no string can be built.
    static const char* const labels[kActionCount] = {
        "Move left", "Move right", "Jump",  "Shuriken", "Dash",
        "Disguise",  "Checkpoint", "Pause", "Confirm",  "Back"};
    const int i = static_cast<int>(a);
    return i >= 0 && i < kActionCount ? labels[i] : "";
}

std::vector<std::string> Controls::BoundTo(Action a, Device d) {
    std::vector<std::string> out;
    const input::InputMapper* m = input::InputMapper::active();
    if (!m) return out;
    for (auto& in : input::InputsOf(m->bindings(), ToInput(d), Input::ActionName(a)))
        out.push_back(Label(d, in));
    return out;
}

// Returns at once and leaves the work to the callback, which runs when an input is captured; the
// action, device and `then` are therefore captured by value. Without an active mapper, `then` is
// not called.
void Controls::Listen(Action a, Device d, std::function<void(const Rebound&)> then) {
    input::InputMapper* m = input::InputMapper::active();
    if (!m) return;
    m->CaptureNext([a, d, then = std::move(then)](input::Device dev, const std::string& in) {
        // Looked up again because the mapper that was active when listening began may be gone by
        // the time of the press.
        input::InputMapper* mapper = input::InputMapper::active();
        Rebound r;
        if (!mapper) return true;
        // Escape, or the pad's Back, gives up; a press on the other device is
        // the player's answer too (they went for another column), and is not
        // bound.
        const bool givesUp = (dev == input::Device::Keyboard && in == "escape") ||
                             (dev == input::Device::Gamepad && in == "back");
        // These two inputs cancel whichever device is being bound, so neither can be assigned
        // through this path. `then` gets the result as constructed, with no label or message
        // filled in.
        if (givesUp || dev != ToInput(d)) {
            if (then) then(r);
            return true;
        }
        // The edit is made on a copy and handed over whole, so the mapper does not see a
        // half-finished swap.
        input::Bindings b = mapper->bindings();
        const std::string action(Input::ActionName(a));
        const input::RebindResult res = input::Rebind(b, dev, action, in);
        Store(*mapper, b);
        r.done = true;
        r.input = Label(d, in);
        if (!res.displaced.empty()) {
            r.message = r.input + " was " + LabelOfName(res.displaced) + "; ";
            r.message += res.displacedTo.empty()
                             ? LabelOfName(res.displaced) + " has no " +
                                   (d == Device::Keyboard ? "key" : "button") + " now"
                             : LabelOfName(res.displaced) + " is now on " +
                                   Label(d, res.displacedTo.front());
        }
        if (then) then(r);
        return true;
    });
}

void Controls::CancelListen() {
    if (input::InputMapper* m = input::InputMapper::active()) m->CancelCapture();
}

bool Controls::listening() {
    const input::InputMapper* m = input::InputMapper::active();
    return m && m->capturing();
}

std::vector<std::string> Controls::Conflicts(Device d) {
    std::vector<std::string> out;
    const input::InputMapper* m = input::InputMapper::active();
    if (!m) return out;
    // Turns each pair into one line made of the input's label and both action labels, in the form
    // "input: Dash and Shuriken".
    for (auto& c : input::Conflicts(m->bindings(), ToInput(d)))
        out.push_back(Label(d, c.input) + ": " + LabelOfName(c.first) + " and " +
                      LabelOfName(c.second));
    return out;
}

void Controls::ResetToDefaults() {
    input::InputMapper* m = input::InputMapper::active();
    if (!m) return;
    // Ends a pending capture first, so that a later press meant for it does not change the layout
    // just restored.
    m->CancelCapture();
    // Goes through the same path as a rebind, so the defaults also replace the contents of the
    // player's file when one is set.
    Store(*m, m->defaults());
}

}  // namespace kv
