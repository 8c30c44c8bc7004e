/*
 * Turns named key and pad inputs into held actions on the router, under sources such as "key:a" or
 * "pad3:start". A press goes through fixed stages: a source already held is dropped, the timeline
 * recorder notes the press, a waiting capture may take it, and only then is it held with the
 * actions its binding lists. A release skips the capture and lets the source go.
 */
#include "engine/input/input_mapper.h"

#include <vector>

#include "engine/headless/timeline_recorder.h"

namespace kv::input {
namespace {
InputMapper* g_active = nullptr;
// Lookup returns a reference, so a miss needs an empty list that outlives the call.
const std::vector<std::string> kNone;

const std::vector<std::string>& Lookup(const std::map<std::string, std::vector<std::string>>& table,
                                       const std::string& name) {
    auto it = table.find(name);
    return it == table.end() ? kNone : it->second;
}
}  // namespace

InputMapper::InputMapper(Bindings bindings, ActionRouter& actions)
    : bindings_(std::move(bindings)), actions_(actions) {
    // The newest mapper becomes the active one; the destructor clears the pointer only if no later
    // mapper has replaced it.
    g_active = this;
}

InputMapper::~InputMapper() {
    if (g_active == this) g_active = nullptr;
}

InputMapper* InputMapper::active() {
    return g_active;
}

void InputMapper::SetBindings(Bindings b) {
    actions_.LetAll();
    bindings_ = std::move(b);
}

void InputMapper::SetStore(std::filesystem::path file, Bindings defaults) {
    storeFile_ = std::move(file);
    defaults_ = std::move(defaults);
}

bool InputMapper::Captured(Device d, const std::string& input) {
    if (!capture_) return false;
    // Moved out first: the call may set another capture, which then stays.
    Capture c = std::move(capture_);
    capture_ = nullptr;
    if (c(d, input)) return true;
    if (!capture_) capture_ = std::move(c);  // not taken: still waiting
    return false;
}

void InputMapper::Key(const std::string& name, bool down) {
    if (name.empty()) return;
    const std::string source = "key:" + name;
    if (!down) {
        // Asked before Let changes the answer; a release of something not held stays out of the
        // recording.
        if (actions_.IsHeld(source) && TimelineRecorder::active)
            TimelineRecorder::active->Key(name, false);
        actions_.Let(source);
        return;
    }
    if (actions_.IsHeld(source)) return;
    if (TimelineRecorder::active) TimelineRecorder::active->Key(name, true);
    if (Captured(Device::Keyboard, name)) return;
    // A key bound to nothing (an empty list) is unbound: it does not even
    // press its own name.
    auto bound = bindings_.keyboard.find(name);
    if (bound != bindings_.keyboard.end() && bound->second.empty()) {
        actions_.Hold(source, {});
        return;
    }
    // The key's own name leads the list and is not added twice: "a" bound to {"a", "left"} holds
    // {"a", "left"}, and a key missing from the table holds just its name.
    std::vector<std::string> actions{name};
    for (auto& a : Lookup(bindings_.keyboard, name))
        if (a != name) actions.push_back(a);
    actions_.Hold(source, actions);
}

void InputMapper::Pad(const std::string& padPrefix, const std::string& input, bool held) {
    const std::string source = padPrefix + input;
    if (!held) {
        if (actions_.IsHeld(source) && TimelineRecorder::active)
            TimelineRecorder::active->Pad(input, false);
        actions_.Let(source);
        return;
    }
    if (actions_.IsHeld(source)) return;
    if (TimelineRecorder::active) TimelineRecorder::active->Pad(input, true);
    if (Captured(Device::Gamepad, input)) return;
    // Unlike a key, a pad input never adds its own name; without a binding it holds an empty list.
    actions_.Hold(source, Lookup(bindings_.gamepad, input));
}

}  // namespace kv::input
