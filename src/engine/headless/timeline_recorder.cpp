/*
 * Writes one text line per input event to a stream emptied at open, prefixed with the current
 * step, so the step must be set before the events that belong to it. Events are flushed as they
 * are written.
 */
#include "engine/headless/timeline_recorder.h"

namespace kv {

bool TimelineRecorder::Open(const std::string& file, const std::string& scene) {
    out_.open(file, std::ios::trunc);
    if (!out_) return false;
    out_ << "# recorded in the window; replay with --scene " << scene << " --input " << file
         << "\n";
    out_.flush();
    return out_.good();
}

void TimelineRecorder::Pad(std::string_view input, bool down) {
    if (!out_) return;
    out_ << step_ << " pad " << (down ? "down " : "up ") << input << "\n";
    out_.flush();
}

void TimelineRecorder::Key(std::string_view key, bool down) {
    if (!out_) return;
    out_ << step_ << " key " << (down ? "down " : "up ") << key << "\n";
    out_.flush();  // a crash or a kill keeps the run so far
}

void TimelineRecorder::Button(std::string_view object, std::string_view method) {
    // Without an object name the line would read "call .Button.Press" and name no target.
    if (!out_ || object.empty()) return;
    out_ << step_ << " call " << object << ".Button." << method << "\n";
    out_.flush();
}

}  // namespace kv
