// What the building's phones answer: one set of lines per number and case, in the three languages.
#pragma once

#include "game/Language.hpp"

namespace game {

// Lines of a call in the three languages.
using CallLines = Lines3;

// The answer of `number` in `call_case` (case 1 of 3312 is the agency sending a cleaning). For
// 1152 case 1 and 4258 case 3, `hat_at_home` picks the wife's longer answer about her husband's
// hat. Null when nobody answers (case 0 of a flat) or for a number and case with no answer.
const CallLines* call_lines(int number, int call_case, bool hat_at_home = false);

}  // namespace game
