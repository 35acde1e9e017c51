// The game's logic runs in fixed steps of 1/60 s, in the window, the tools, the tests and the benches.
#pragma once

namespace engine {

inline constexpr double STEPS_PER_SECOND = 60.0;
inline constexpr double LOGIC_STEP = 1.0 / STEPS_PER_SECOND;

}  // namespace engine
