// Settings read from the environment (DOORWATCH_*). A variable set to an empty text counts as
// unset, so `DOORWATCH_DATA_DIR=` behaves exactly like no variable at all.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The variable's text, or nothing when it is unset or empty.
std::optional<std::string> environment_setting(const char* name);

}  // namespace engine
