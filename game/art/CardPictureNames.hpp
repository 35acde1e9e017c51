// The pictures of the clown's card game: a face for every card, the back of his hand's cards, the
// deck, the pool and the rules board.
#pragma once

#include <string>
#include <string_view>

namespace game::art::pictures {

// A card's face, 180x260: Cards_<value>_01 to _04 for 2 to 10, Cards_a_.., Cards_J_.., Cards_K_..,
// Cards_Q_.. for A, J, K and Q, and Cards_Clown for the clown card in every suit. A suit other than
// 0, 1 and 2 takes the fourth picture. Empty for a value outside 2 to 15.
inline std::string card_face(int value, int suit) {
    if (value < 2 || value > 15) return "";
    if (value == 15) return "Cards_Clown";
    static constexpr const char* faces[] = {"a", "J", "K", "Q"};
    const std::string rank = value <= 10 ? std::to_string(value) : faces[value - 11];
    const int picture = suit >= 0 && suit <= 2 ? suit + 1 : 4;
    return "Cards_" + rank + "_0" + std::to_string(picture);
}
inline constexpr int CARD_W = 180, CARD_H = 260;

inline constexpr std::string_view CARD_BACK_SMALL = "Cards_Back_Small";  // 64x92, the clown's hand
inline constexpr std::string_view CARD_DECK = "Cards_Deck";              // 200x290, the draw pile button
inline constexpr std::string_view CARD_POOL = "Cards_Pool";          // 420x330, the felt under the top card
inline constexpr std::string_view CARD_RULES_BOARD = "Cards_Rules";  // 360x220, the score board
inline constexpr std::string_view CARD_YES_NO_PANEL = "Cards_Question";          // 560x200, under Yes and No
inline constexpr std::string_view CARD_IMPALED = "Clownba_Impaled";              // 520x760, the impaled clown
inline constexpr std::string_view CARD_IMPALED_MOUTH = "Clownba_Impaled_Mouth";  // 90x60, frames _01.._03

}  // namespace game::art::pictures
