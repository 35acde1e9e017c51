/*
 * Picks a hand slot in two steps: gather the slots the game allows, then choose among them by
 * style. Only the perfect style scores the cards, and its score looks one reply ahead into the
 * clown's hand. The game is read but not changed, while random play advances the caller's
 * generator.
 */
#include "tools/sim/CardPlayers.hpp"

#include <algorithm>
#include <vector>

namespace sim {

namespace cg = game::cardgame;

namespace {

bool clown_covers(const cg::CardGame& game, int top) {
    return cg::opens_everything(top) || std::any_of(game.clown_cards.begin(), game.clown_cards.end(),
                                                    [top](int c) { return cg::may_lay(c, top); });
}

// How good laying `value` is for the player.
int worth(const cg::CardGame& game, int value) {
    if (game.cards_left == 1) return 1000;  // the round is taken
    const int clown = static_cast<int>(game.clown_cards.size());
    int score = -value;  // keep the high cards for later
    // Skips the terms below: 40 while the clown has room in his hand, -40 once it is full.
    if (value == cg::CLOWN_CARD) return clown < cg::HAND_LIMIT ? 40 : -40;
    if (cg::opens_everything(value)) score -= 25;  // a wildcard on top lets him lay anything
    // Leaving him stuck matters most when he holds one card: a 5 that is no wildcard scores 295
    // then, otherwise 45.
    if (!clown_covers(game, value)) score += clown == 1 ? 300 : 50;
    return score;
}

}  // namespace

int choose_card(const cg::CardGame& game, CardStyle style, std::mt19937_64& rng) {
    std::vector<int> legal;
    for (int i = 0; i < cg::HAND_LIMIT; ++i)
        if (game.slot_playable(i)) legal.push_back(i);
    // The random range, size() - 1, and the dereferenced max_element below both need a non-empty
    // list.
    if (legal.empty()) return -1;
    const auto value = [&](int i) { return game.slots[static_cast<size_t>(i)].value; };
    switch (style) {
        case CardStyle::Random:
            return legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(rng)];
        case CardStyle::Careless:
            return *std::max_element(legal.begin(), legal.end(),
                                     [&](int a, int b) { return value(a) < value(b); });
        case CardStyle::Perfect:
            break;
    }
    // On equal scores max_element keeps the first, so the lowest slot wins.
    return *std::max_element(legal.begin(), legal.end(),
                             [&](int a, int b) { return worth(game, value(a)) < worth(game, value(b)); });
}

}  // namespace sim
