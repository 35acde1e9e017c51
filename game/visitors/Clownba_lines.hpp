// What the card-game clown says, by the code the office or he himself picks, in the three languages.
#pragma once

#include <string>
#include <vector>

namespace game::clownba {

// The lines of one code in one language (0 English, 1 Spanish, 2 Chinese); codes outside 0 to 7 are
// his goodbye. Null for a language outside 0 to 2.
const std::vector<std::string>* lines(int code, int language);

// The codes with a meaning of their own.
inline constexpr int QUESTION = 0, IMPALED = 1, AGREEMENT = 2, RULES = 3, NEXT_ROUND_I_START = 4,
                     GAME_OVER = 5, NEXT_ROUND = 6, FAREWELL = 7, GOODBYE = 8;
inline constexpr int RULE_LINES = 10, FAREWELL_LINES = 3;

}  // namespace game::clownba
