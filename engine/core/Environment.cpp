/*
 * Reads one environment variable and returns its own copy of the text.
 */
#include "engine/core/Environment.hpp"

#include <cstdlib>

namespace engine {

std::optional<std::string> environment_setting(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace engine
