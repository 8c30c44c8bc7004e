#pragma once
// The engine log: stderr in the window build, stderr plus trace lines in the
// headless runner. Game code writes its few messages ("ONPaused", bridge
// messages) through these.
#include <functional>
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

}  // namespace kv
