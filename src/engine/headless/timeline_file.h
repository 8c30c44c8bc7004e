#pragma once
// Reading an input timeline file the way every front-end does (the headless
// runner, and the window replaying a recording).
#include <string>

#include "engine/headless/input_timeline.h"

namespace kv {

/// Reads `path` into `out`. Returns 0, or the exit code with the reason in
/// `error`: 2 when the file cannot be opened, 3 when a line is malformed.
int LoadTimelineFile(const std::string& path, InputTimeline& out, std::string& error);

}  // namespace kv
