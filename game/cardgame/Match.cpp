#include "game/cardgame/Match.hpp"

namespace game::cardgame {

Side play_round(CardGame& game, const PlayerChoice& choose) {
    while (true) {
        if (!game.clown_turn) {
            const int slot = choose(game);
            if (slot >= 0 && slot < HAND_LIMIT && game.slot_playable(slot)) {
                game.play_slot(slot);
            } else if (game.cards_left < HAND_LIMIT && !game.can_play_card()) {
                game.add_card();
                continue;
            } else if (game.can_play_card()) {
                // A hand that can lay may not draw: its first card that may be laid goes.
                int first = 0;
                while (!game.slot_playable(first)) ++first;
                game.play_slot(first);
            } else {
                game.clown_turn = true;  // six cards and nothing to lay: the player passes
            }
        }
        // The referee and the clown until the turn comes back or the round is taken.
        while (true) {
            const Verdict v = game.test_game_state();
            if (v.clown_draws_first) game.clown_draw();
            if (v.next == Next::PlayerTakesRound) return Side::Player;
            if (v.next == Next::ClownTakesRound) return Side::Clown;
            if (v.next == Next::PlayerMoves) break;
            game.clown_move();
        }
    }
}

MatchState play_match(CardGame& game, const PlayerChoice& choose) {
    game.deal_first();
    while (true) {
        const RoundScore score = game.score_round(play_round(game, choose));
        if (score.state != MatchState::Playing) return score.state;
        game.deal_next(score.clown_opens_next);
    }
}

}  // namespace game::cardgame
