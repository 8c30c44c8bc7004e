#pragma once
// Writes what a player does in the window as an input timeline (the format
// `--input` and the headless runner replay): key presses and releases and
// interface button presses, each at the step it happened. Recording plays
// at the runner's fixed 0.02 s steps, so the file replays the same run.
#include <fstream>
#include <string>
#include <string_view>

namespace kv {

class TimelineRecorder {
public:
    /// Opens the file; false (and a closed recorder) when it cannot.
    bool Open(const std::string& file, const std::string& scene);
    /// The step that the next recorded actions belong to.
    void SetStep(int step) { step_ = step; }
    void Key(std::string_view key, bool down);
    /// A gamepad input ("a", "start", "leftx-").
    void Pad(std::string_view input, bool down);
    /// An interface button of that name: "Press", "Release" or "Click".
    void Button(std::string_view object, std::string_view method);
    bool ok() const { return out_.good(); }

    /// The recorder the front-end's input reports to (null: not recording).
    static inline TimelineRecorder* active = nullptr;

private:
    std::ofstream out_;
    int step_ = 0;
};

}  // namespace kv
