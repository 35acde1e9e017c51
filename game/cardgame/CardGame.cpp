/*
 * Runs the clown's card game on plain values: it draws the hands, chooses the clown's move and
 * updates the state as cards are laid. After a play the caller asks test_game_state who comes
 * next, and calls clown_move again for as long as the turn stays with the clown. A finished round
 * goes through score_round, then deal_next. The clown's hand must stay sorted highest first,
 * because the decision and the deadlock step pick cards by position. cards_left is counted apart
 * from the slots, so whatever fills or empties a slot in play must change both.
 */
#include "game/cardgame/CardGame.hpp"

#include <algorithm>
#include <functional>

#include "engine/core/Random.hpp"

namespace game::cardgame {

namespace {

// Scores of the two searches for cards that do not count.
constexpr int MAX_SEARCH_MISS = -10;
// Real scores run from 0 to 13 (a 15 on a 2), so 20 loses a search for the lowest just as -10
// loses one for the highest.
constexpr int BEST_SEARCH_MISS = 20;

bool holds_a_cover(const std::vector<int>& cards, int top) {
    return std::any_of(cards.begin(), cards.end(), [top](int c) { return may_lay(c, top); });
}

}  // namespace

int check_max_card(const std::vector<int>& clown_cards, int top) {
    int best = 0, best_score = 0;
    for (size_t i = 0; i < clown_cards.size(); ++i) {
        const int c = clown_cards[i];
        // With 6 on top, a hand of 15, 9, 7 scores -10, 3, 1 and the 9 is chosen.
        const int score = c <= HIGHEST_NUMBER && c >= top ? c - top : MAX_SEARCH_MISS;
        // The first card always seeds the search, since the starting score of 0 would beat a hand
        // of misses. The strict comparison keeps the earliest of equal cards. An empty hand also
        // gives 0, so the caller must know there is a card.
        if (i == 0 || score > best_score) best = static_cast<int>(i), best_score = score;
    }
    return best;
}

int check_best_card(const std::vector<int>& clown_cards, int top) {
    int best = 0, best_score = 0;
    for (size_t i = 0; i < clown_cards.size(); ++i) {
        const int c = clown_cards[i];
        // With 6 on top, a hand of 12, 9, 7, 3 scores 6, 3, 1, 20 and the 7 is chosen.
        const int score = c >= top ? c - top : BEST_SEARCH_MISS;
        if (i == 0 || score < best_score) best = static_cast<int>(i), best_score = score;
    }
    return best;
}

ClownMove decide_clown_move(const std::vector<int>& clown_cards, int top, int player_cards,
                            bool player_can_play) {
    const int held = static_cast<int>(clown_cards.size());
    // Tested first, so that the choices below can count on a card that may be laid, provided the
    // hand is not empty.
    if (!opens_everything(top) && !holds_a_cover(clown_cards, top)) {
        if (held < HAND_LIMIT) return {ClownAction::Draw};
        return {player_can_play ? ClownAction::Pass : ClownAction::DeadlockJack, 0};
    }
    const auto clown = std::find(clown_cards.begin(), clown_cards.end(), CLOWN_CARD);
    // The clown card goes first while the player has room to draw, or when it is his last card.
    if (clown != clown_cards.end() && (player_cards < HAND_LIMIT || held == 1))
        return {ClownAction::LayClownCard, static_cast<int>(clown - clown_cards.begin())};
    // Comes before the wildcard test on purpose: with a king on top and a hand of 12, 5 every card
    // misses, so position 0, the jack, is laid and not the 5.
    if (player_cards == 1) return {ClownAction::Lay, check_max_card(clown_cards, top)};
    if (opens_everything(top)) return {ClownAction::Lay, held - 1};
    return {ClownAction::Lay, check_best_card(clown_cards, top)};
}

void CardGame::deal_first() {
    for (int i = 0; i < DEALT_CARDS; ++i) select_card(i);
    cards_left = DEALT_CARDS;
    // The value is drawn before the suit (two draws in one call would have no fixed order).
    const int top = random_->randi_range(FIRST_TOP_LOW, FIRST_TOP_HIGH);
    set_top_card(top, _random_palo());
    clown_cards.clear();
    for (int i = 0; i < DEALT_CARDS; ++i)
        clown_cards.push_back(random_->randi_range(LOWEST_VALUE, CLOWN_CARD));
    _sort_clown_cards();
    clown_turn = false;
}

void CardGame::deal_next(bool clown_opens) {
    cards_left = DEALT_CARDS;
    // deal_first fills only the first four slots, so a leftover fifth or sixth card would stay
    // playable without being counted.
    slots[4] = slots[5] = Card{};
    clown_cards.clear();
    deal_first();
    // Must follow deal_first, which gives the turn to the player.
    clown_turn = clown_opens;
}

Card CardGame::select_card(int i) {
    // An index out of range is clamped to the nearest slot. The card there is overwritten and
    // cards_left is left alone; add_card does the counting.
    Card& slot = slots[static_cast<size_t>(std::clamp(i, 0, HAND_LIMIT - 1))];
    slot.value = random_->randi_range(LOWEST_VALUE, CLOWN_CARD);
    slot.palo = _random_palo();
    return slot;
}

void CardGame::set_top_card(int value, int palo) {
    top_card_value = value;
    top_card_palo = palo;
}

int CardGame::add_card() {
    // While the count matches the slots, this guarantees an empty one. Otherwise the search below
    // would stop at the last slot and overwrite its card.
    if (cards_left >= HAND_LIMIT) return -1;
    cards_left += 1;
    int i = 0;
    while (i < HAND_LIMIT - 1 && slots[static_cast<size_t>(i)].value != EMPTY_SLOT) ++i;
    select_card(i);
    return i;
}

// Does not check the hand limit, which is up to the caller. The sort may shift cards, so a
// position found before the draw no longer holds.
int CardGame::clown_draw() {
    const int value = random_->randi_range(LOWEST_VALUE, CLOWN_CARD);
    clown_cards.push_back(value);
    _sort_clown_cards();
    return value;
}

bool CardGame::can_play_card() const {
    for (int i = 0; i < HAND_LIMIT; ++i)
        if (slot_playable(i)) return true;
    return false;
}

// Checks neither the index nor the rule, so callers ask slot_playable first.
Card CardGame::play_slot(int i) {
    Card& slot = slots[static_cast<size_t>(i)];
    const Card laid = slot;
    set_top_card(laid.value, laid.palo);
    slot = Card{};
    cards_left -= 1;
    clown_turn = true;
    return laid;
}

bool CardGame::clown_can_play() const {
    return opens_everything(top_card_value) || holds_a_cover(clown_cards, top_card_value);
}

ClownMove CardGame::clown_decision() const {
    return decide_clown_move(clown_cards, top_card_value, cards_left, can_play_card());
}

ClownPlay CardGame::clown_move() {
    ClownPlay play;
    play.move = clown_decision();
    switch (play.move.action) {
        case ClownAction::Draw:
            play.card = clown_draw();
            return play;
        // The turn stays with the clown, as after a draw, and his next move can lay the jack.
        case ClownAction::DeadlockJack:
            // All his cards lie below a number card, so a J in front keeps the hand sorted.
            clown_cards.front() = JACK;
            play.card = JACK;
            return play;
        case ClownAction::Pass:
            clown_turn = false;
            return play;
        case ClownAction::LayClownCard:
        case ClownAction::Lay:
            break;
    }
    clown_turn = false;
    // Read before set_top_card replaces the top, because the test for the laugh needs the card he
    // laid on.
    const bool on_a_number = !opens_everything(top_card_value);
    const auto at = clown_cards.begin() + play.move.position;
    play.card = *at;
    clown_cards.erase(at);
    set_top_card(play.card, _random_palo());
    // His clown card makes the player draw, unless he only shed it as his lowest card on a wildcard.
    if (play.card == CLOWN_CARD && (play.move.action == ClownAction::LayClownCard || on_a_number)) {
        play.laughs = true;
        // With six cards the player draws nothing: the slot is -1 although he laughs.
        play.player_drew_slot = add_card();
    }
    return play;
}

Verdict CardGame::test_game_state() {
    Verdict v;
    // clown_turn tells who has just played: when it is set, the player's hand is checked for being
    // empty, otherwise the clown's.
    if (clown_turn) {
        if (top_card_value == CLOWN_CARD) {
            // Only reported here; the caller makes the draw.
            v.clown_draws_first = static_cast<int>(clown_cards.size()) < HAND_LIMIT;
            v.next = cards_left > 0 ? Next::ClownMoves : Next::PlayerTakesRound;
        } else {
            v.next = cards_left == 0 ? Next::PlayerTakesRound : Next::ClownMoves;
        }
        return v;
    }
    if (clown_cards.empty()) {
        v.next = Next::ClownTakesRound;
        return v;
    }
    clown_turn = false;
    v.next = Next::PlayerMoves;
    return v;
}

RoundScore CardGame::score_round(Side taker) {
    last_points = points;
    if (taker == Side::Player)
        points += 1;
    else
        clown_points += 1;
    game_number += 1;
    RoundScore s;
    s.state = points >= ROUNDS_TO_WIN         ? MatchState::PlayerWon
              : clown_points >= ROUNDS_TO_WIN ? MatchState::ClownWon
                                              : MatchState::Playing;
    // The number has already moved on: after round 1 it is 2, so the clown opens the second round.
    s.clown_opens_next = game_number % 2 == 0;
    s.player_took_last = last_points < points;
    return s;
}

std::string CardGame::score_label() const {
    return std::to_string(points) + "-" + std::to_string(clown_points);
}

void CardGame::_sort_clown_cards() { std::sort(clown_cards.begin(), clown_cards.end(), std::greater<int>()); }

int CardGame::_random_palo() { return random_->randi_range(0, SUITS - 1); }

}  // namespace game::cardgame
