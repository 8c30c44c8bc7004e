#pragma once
// Captures the engine log for the length of a test.
#include <string>
#include <vector>

#include "platform/log.h"

namespace kv::test {

class LogLines {
public:
    LogLines() {
        SetLogToStderr(false);
        SetLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() {
        SetLogSink({});
        SetLogToStderr(true);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    /// Lines written since the last Take, then forgets them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    bool HasLineStarting(std::string_view prefix) const {
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }
    bool Contains(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace kv::test
