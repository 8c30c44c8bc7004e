#pragma once
// Physical inputs (key positions, pad buttons, stick directions) to the
// actions the bindings give them. The window's SDL events and the runner's
// input timelines both come through here, so a timeline's "key down a" runs
// the ninja exactly as the A key does in the window.
#include <filesystem>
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

    /// While set, presses of keys and pad inputs are offered here first (the
    /// controls screen waits for the new key); one it takes (returns true)
    /// reaches no action and ends the capture.
    using Capture = std::function<bool(Device device, const std::string& input)>;
    void CaptureNext(Capture c) { capture_ = std::move(c); }
    void CancelCapture() { capture_ = nullptr; }
    bool capturing() const { return static_cast<bool>(capture_); }

    /// Where the controls screen saves the player's bindings (empty: not
    /// saved) and the layout "reset to defaults" brings back.
    void SetStore(std::filesystem::path file, Bindings defaults);
    const std::filesystem::path& storeFile() const { return storeFile_; }
    const Bindings& defaults() const { return defaults_; }

    /// The mapper of the running front-end (null when there is none).
    static InputMapper* active();

private:
    bool Captured(Device d, const std::string& input);

    Bindings bindings_;
    ActionRouter& actions_;
    Capture capture_;
    std::filesystem::path storeFile_;
    Bindings defaults_ = DefaultBindings();
};

}  // namespace kv::input
