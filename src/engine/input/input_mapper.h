#pragma once
// Physical inputs (key positions, pad buttons, stick directions) to the
// actions the bindings give them. The window's SDL events and the runner's
// input timelines both come through here, so a timeline's "key down a" runs
// the ninja exactly as the A key does in the window.
#include <functional>
#include <string>

#include "engine/input/action_router.h"
#include "engine/input/bindings.h"

namespace kv::input {

class InputMapper {
public:
    InputMapper(Bindings bindings, ActionRouter& actions);
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    /// A key position ("a", "space", "left") went down or up; repeats of a
    /// held key do nothing.
    void Key(const std::string& name, bool down);
    /// A pad input ("a", "start", "leftx-") of the pad whose sources start
    /// with `padPrefix` ("pad3:") is held or not.
    void Pad(const std::string& padPrefix, const std::string& input, bool held);

    const Bindings& bindings() const { return bindings_; }
    /// New bindings take effect at once: whatever is held is let go first,
    /// so no action stays down on an input that no longer holds it.
    void SetBindings(Bindings b);

    /// While set, the next press of a key or pad input goes here instead of
    /// to the actions (the controls screen waits for the new key); the
    /// capture is cleared before it is called.
    using Capture = std::function<void(Device device, const std::string& input)>;
    void CaptureNext(Capture c) { capture_ = std::move(c); }
    bool capturing() const { return static_cast<bool>(capture_); }

    /// The mapper of the running front-end (null when there is none).
    static InputMapper* active();

private:
    bool Captured(Device d, const std::string& input);

    Bindings bindings_;
    ActionRouter& actions_;
    Capture capture_;
};

}  // namespace kv::input
