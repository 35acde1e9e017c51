// The cards of the clown's game and the one rule of what may be laid on what. A card is a value and
// a suit; the suit only picks the picture. There is no deck to run out of: every card that enters
// play is drawn afresh.
#pragma once

namespace game::cardgame {

// Values: 2 to 10 are number cards; A, J, K, Q the wildcards (the queen ranks above the king); 15 the
// clown card. 1 marks an empty slot of the player's hand and never counts as playable.
inline constexpr int EMPTY_SLOT = 1;
inline constexpr int LOWEST_VALUE = 2;
inline constexpr int HIGHEST_NUMBER = 10;
inline constexpr int ACE = 11, JACK = 12, KING = 13, QUEEN = 14, CLOWN_CARD = 15;
inline constexpr int SUITS = 4;

// A hand holds at most six cards; every deal gives each side four.
inline constexpr int HAND_LIMIT = 6;
inline constexpr int DEALT_CARDS = 4;
// The first card on the pool of each round is a middling number card.
inline constexpr int FIRST_TOP_LOW = 6, FIRST_TOP_HIGH = 10;
// Two rounds take the match.
inline constexpr int ROUNDS_TO_WIN = 2;

struct Card {
    int value = EMPTY_SLOT;
    int palo = 0;  // suit 0 to 3
};

// A wildcard or the clown card on top lets any card follow.
constexpr bool opens_everything(int top) { return top >= ACE; }

// The legal-move rule, the same for both sides: on a number card a card may be laid if it is equal
// or higher (so the wildcards and the clown card always may); on a wildcard or the clown card any.
constexpr bool may_lay(int card, int top) {
    return card != EMPTY_SLOT && (opens_everything(top) || card >= top);
}

}  // namespace game::cardgame
