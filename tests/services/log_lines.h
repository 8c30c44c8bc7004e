#pragma once
// Captures the engine log for the length of a test.
#include <string>
#include <vector>

#include "platform/log.h"

namespace kv::test {

class LogCapture {
public:
    LogCapture() {
        SetLogToStderr(false);
        SetLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        SetLogSink({});
        SetLogToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines written since the last Take, then forgets them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    bool Contains(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace kv::test
