// What the building's phones answer: one set of lines per number and case, in the three languages.
#pragma once

#include <string>
#include <vector>

namespace game {

struct CallLines {
    std::vector<std::string> english, spanish, chinese;
    // The lines of a language code (English for a code outside 0 to 2).
    const std::vector<std::string>& in(int language) const {
        return language == 1 ? spanish : language == 2 ? chinese : english;
    }
};

// The answer of `number` in `call_case` (case 1 of 3312 is the agency sending a cleaning). For
// 1152 case 1 and 4258 case 3, `hat_at_home` picks the wife's longer answer about her husband's
// hat. Null when nobody answers (case 0 of a flat) or for a number and case with no answer.
const CallLines* call_lines(int number, int call_case, bool hat_at_home = false);

}  // namespace game
