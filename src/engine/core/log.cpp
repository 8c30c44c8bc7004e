#include "platform/log.h"

#include <cstdio>
#include <string>

namespace kv {
namespace {
LogSink g_sink;
bool g_toStderr = true;

void Write(LogLevel level, std::string_view message) {
    if (g_toStderr) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    if (g_sink) g_sink(level, message);
}
}  // namespace

void Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}
void SetLogSink(LogSink sink) {
    g_sink = std::move(sink);
}
void SetLogToStderr(bool enabled) {
    g_toStderr = enabled;
}

}  // namespace kv
