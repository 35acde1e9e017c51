// A text of the game in its three languages (0 English, 1 Spanish, 2 Simplified Chinese).
#pragma once

namespace game {

struct Texts {
    const char* english;
    const char* spanish;
    const char* chinese;
    // The text the player reads; any other language code gives English.
    constexpr const char* in(int language) const {
        return language == 1 ? spanish : language == 2 ? chinese : english;
    }
};

}  // namespace game
