// The clown's card game as plain rules: the two hands, the pool's top card, the clown's decision
// procedure, the referee and the score of a best-of-three match. No node and no clock: the office
// shows this state, paces its steps and feeds it the player's presses; every draw comes from the
// Random it is given, in the order the office makes them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/cardgame/Cards.hpp"

namespace engine {
class Random;
}

namespace game::cardgame {

// What the clown does when it is his turn.
enum class ClownAction {
    LayClownCard,  // he lays his clown card and the player draws one
    Lay,           // he lays the card at `position` of his hand
    DeadlockJack,  // nobody can lay and his hand is full: his first card becomes a J; still his turn
    Pass,          // his hand is full and the player can lay: the turn passes
    Draw,          // he draws one card; still his turn
};

struct ClownMove {
    ClownAction action = ClownAction::Pass;
    int position = -1;  // in his hand, for LayClownCard and Lay
};

// What a clown move did, for the office to show.
struct ClownPlay {
    ClownMove move;
    int card = 0;               // the value laid, drawn or turned into a J
    int player_drew_slot = -1;  // the slot the player drew into because of a clown card (-1: none)
    bool laughs = false;        // he laid the clown card
};

// The referee's next step.
enum class Next { ClownMoves, PlayerMoves, PlayerTakesRound, ClownTakesRound };

struct Verdict {
    // The player has just laid the clown card and his hand has room: he draws one first.
    bool clown_draws_first = false;
    Next next = Next::PlayerMoves;
};

enum class Side { Player, Clown };
enum class MatchState { Playing, PlayerWon, ClownWon };

struct RoundScore {
    MatchState state = MatchState::Playing;
    bool clown_opens_next = false;  // the next round is even-numbered
    bool player_took_last = false;
};

// His position of the first highest score: his highest number card that covers the top, or, when
// none does, his first (highest) card. Wildcards, the clown card and number cards below the top score
// -10. Used when the player is down to one card.
int check_max_card(const std::vector<int>& clown_cards, int top);
// His position of the first lowest score: his lowest card that covers the top, wildcards and the
// clown card counted by their values; cards below the top score 20.
int check_best_card(const std::vector<int>& clown_cards, int top);
// The clown's decision over his hand, the top card, the player's hand size and whether the player
// could lay anything. Pure: it changes nothing.
ClownMove decide_clown_move(const std::vector<int>& clown_cards, int top, int player_cards,
                            bool player_can_play);

class CardGame {
public:
    explicit CardGame(engine::Random& random) : random_(&random) {}

    // --- state ---
    std::array<Card, HAND_LIMIT> slots{};  // the player's six slots, left to right in deal order 1-6
    int top_card_value = EMPTY_SLOT;
    int top_card_palo = 0;
    std::vector<int> clown_cards;  // values, highest first
    int cards_left = DEALT_CARDS;
    bool clown_turn = false;
    int points = 0, clown_points = 0;
    int game_number = 1;
    int last_points = 0;

    // --- dealing ---
    // Slots 1 to 4, the first top card and the clown's four; the player opens.
    void deal_first();
    // A later round: the hands dealt anew (slots 5 and 6 emptied); `clown_opens` sets the turn.
    void deal_next(bool clown_opens);
    // Draws a card into slot index i (0 to 5).
    Card select_card(int i);
    void set_top_card(int value, int palo);
    // The player draws one card into the first empty slot; the slot index, or -1 with six cards.
    int add_card();
    // The clown draws one card; its value.
    int clown_draw();

    // --- the player ---
    bool can_play_card() const;
    bool slot_playable(int i) const { return may_lay(slots[static_cast<size_t>(i)].value, top_card_value); }
    // Lays the card of slot i: it becomes the top, the slot empties, the turn goes to the clown.
    Card play_slot(int i);

    // --- the clown ---
    bool clown_can_play() const;
    ClownMove clown_decision() const;
    // Carries out his decision (one of his turn's tries).
    ClownPlay clown_move();

    // --- the referee and the score ---
    // The step after a play: whose move, or who took the round. On the player's turn it hands the
    // turn to the player.
    Verdict test_game_state();
    // Books the round for `taker` and says how the match stands.
    RoundScore score_round(Side taker);
    // The score label, the player's first ("1-0").
    std::string score_label() const;

private:
    void _sort_clown_cards();
    int _random_palo();

    engine::Random* random_;
};

}  // namespace game::cardgame
