/*
 * Sends each line to one process-wide hook when it is set, otherwise to stdout or stderr.
 */
#include "engine/core/Log.hpp"

#include <cstdio>

namespace engine {
namespace {
LogHook& hook() {
    static LogHook h;
    return h;
}
}  // namespace

void log_line(LogStream stream, const std::string& line) {
    if (hook()) {
        hook()(stream, line);
        return;
    }
    FILE* f = stream == LogStream::Out ? stdout : stderr;
    std::fprintf(f, "%s\n", line.c_str());
    // Flushed per line, so output survives a later crash.
    std::fflush(f);
}

LogHook set_log_hook(LogHook h) {
    LogHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

}  // namespace engine
