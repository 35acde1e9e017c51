// The game's three languages: the codes the settings file keeps, and a value (a text, lines, a
// list of answers) given in each of them.
#pragma once

#include <string>
#include <vector>

namespace game {

// Codes as saved in the settings file; the menus, the papers and every text read them by name.
enum LanguageCode : int { ENGLISH_VALUE = 0, SPANISH_VALUE = 1, CHINESE_VALUE = 2 };
constexpr bool known_language(int code) { return code >= ENGLISH_VALUE && code <= CHINESE_VALUE; }

// One value in the three languages.
template <class T>
struct InLanguages {
    T en, es, zh;
    // The value the player reads; any other language code gives English.
    constexpr const T& in(int language) const {
        return language == SPANISH_VALUE ? es : language == CHINESE_VALUE ? zh : en;
    }
};

using Texts = InLanguages<const char*>;                // built-in texts
using Text3 = InLanguages<std::string>;                // one text
using Lines3 = InLanguages<std::vector<std::string>>;  // lines said or shown one after another

}  // namespace game
