// A match played out by the rules alone, with no clock: the office's order of steps (the player's
// move, the referee, the clown's tries) run back to back. The runner's card players are measured
// with it.
#pragma once

#include <functional>

#include "game/cardgame/CardGame.hpp"

namespace game::cardgame {

// The player's choice on their turn: a slot to lay, or -1 to draw (a full hand with nothing to lay
// passes). A slot that may not be laid counts as -1.
using PlayerChoice = std::function<int(const CardGame&)>;

// Plays the round under way (already dealt) to its end; who took it.
Side play_round(CardGame& game, const PlayerChoice& choose);
// Deals and plays a whole match; who won it (PlayerWon or ClownWon).
MatchState play_match(CardGame& game, const PlayerChoice& choose);

}  // namespace game::cardgame
