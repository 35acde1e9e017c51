// Chester's quiz: the questions, the accepted answers and how a typed answer is compared.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/Language.hpp"

namespace game::chester {

using Line = game::Texts;

struct Question {
    Line text;
    std::vector<std::string> english, spanish, chinese;  // accepted answers, upper case, no spaces
    const std::vector<std::string>& accepted(int language) const {
        return language == SPANISH_VALUE ? spanish : language == CHINESE_VALUE ? chinese : english;
    }
};

struct EvilQuestion {
    Line text;
    std::vector<std::string> accepted;  // the same in every language
};

const std::array<Question, 6>& questions();
const std::array<EvilQuestion, 6>& evil_questions();

inline constexpr Line HELLO{"Hello.", "Hola.", "你好。"};
inline constexpr Line GOODBYE{"Good bye.", "Hasta luego.", "再见。"};
inline constexpr Line CORRECT{"That's correct.", "Correcto.", "正确。"};
inline constexpr Line INCORRECT{"That's incorrect.", "Incorrecto.", "不正确。"};
inline constexpr Line ALL_CORRECT{"Six out of six. You have earned my badge, doorman.",
                                  "Seis de seis. Te has ganado mi insignia, portero.",
                                  "六题全对。门卫，你赢得了我的徽章。"};

// Upper case (every script, accents included), with every space and line break taken out; tabs,
// hyphens and apostrophes stay.
std::string _convert_string(const std::string& answer);

}  // namespace game::chester
