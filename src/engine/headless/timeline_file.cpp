/*
 * Opens a timeline file, hands the stream to the parser, and turns a failed open or a thrown
 * exception into an exit code with its message.
 */
#include "engine/headless/timeline_file.h"

#include <exception>
#include <fstream>

namespace kv {

int LoadTimelineFile(const std::string& path, InputTimeline& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open input file " + path;
        return 2;
    }
    try {
        out = InputTimeline::Parse(in, path);
    } catch (const std::exception& e) {
        error = e.what();
        return 3;
    }
    return 0;
}

}  // namespace kv
