// Diagnostic lines for the developer (never shown to the player). Tests can capture them.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogStream { Out, Err };

// Writes one line to standard output or the error output (or to the capture hook when set).
void log_line(LogStream stream, const std::string& line);
inline void log_info(const std::string& line) { log_line(LogStream::Out, line); }
inline void log_error(const std::string& line) { log_line(LogStream::Err, line); }

// Replaces where lines go; an empty function restores the terminal. Returns the previous hook.
using LogHook = std::function<void(LogStream, const std::string&)>;
LogHook set_log_hook(LogHook hook);

}  // namespace engine
