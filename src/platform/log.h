#pragma once
// The engine log: stderr in the window build, stderr plus trace lines in the
// headless runner. Game code writes its few messages ("ONPaused", bridge
// messages) through these.
#include <functional>
#include <string>
#include <string_view>

namespace kv {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the engine log.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// A sink sees every line after it was written to stderr. The runner installs
/// one to copy lines into the trace; tests install one to capture them.
/// Passing an empty function removes the sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);

/// Silences stderr output (tests that expect many error lines).
void SetLogToStderr(bool enabled);

/// Lines below `level` stay off stderr; the window keeps its info lines
/// (host services, adverts) in its log file unless run with --verbose.
void SetStderrMinLevel(LogLevel level);

/// Also writes every line to `path` (the previous file becomes `path`.1);
/// an empty path closes it. False when the file cannot be opened.
bool SetLogFile(const std::string& path);

}  // namespace kv
