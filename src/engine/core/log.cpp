/*
 * Sends each message to up to three places: stderr, a log file and a sink callback. The settings
 * are unguarded globals, so changing them while another thread logs is a race.
 */
#include "platform/log.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace kv {
namespace {
LogSink g_sink;
bool g_toStderr = true;
LogLevel g_stderrMin = LogLevel::Info;
std::FILE* g_file = nullptr;

void Write(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Error     ? "error: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "";
    // The minimum level filters stderr only; the file and the sink receive messages of each level.
    // The explicit length is needed because a string_view need not end in a null.
    if (g_toStderr && level >= g_stderrMin)
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    if (g_file) {
        std::fprintf(g_file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
        // Log lines are rare; flushed at once, the file tells the story of a crash too.
        std::fflush(g_file);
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
void SetStderrMinLevel(LogLevel level) {
    g_stderrMin = level;
}
bool SetLogFile(const std::string& path) {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    // An empty path turns file logging off and counts as success.
    if (path.empty()) return true;
    std::error_code ec;
    // The error code overload keeps a failed rename, such as on a first run with no old log, from
    // throwing; the result is ignored.
    std::filesystem::rename(path, path + ".1", ec);  // keep the last run's log
    g_file = std::fopen(path.c_str(), "w");
    return g_file != nullptr;
}

}  // namespace kv
