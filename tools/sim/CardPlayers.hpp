// The automatic player at the clown's card table: which card to lay. `perfect` looks at the clown's
// hand (as it reads each visitor's truth) and lays what leaves him stuck, keeping its wildcards;
// `careless` throws its highest card first; `random` lays any card that may be laid.
#pragma once

#include <random>

#include "game/cardgame/CardGame.hpp"

namespace sim {

enum class CardStyle { Perfect, Careless, Random };

// The slot to lay, or -1 when nothing may be laid (draw, or pass with six cards).
int choose_card(const game::cardgame::CardGame& game, CardStyle style, std::mt19937_64& rng);

}  // namespace sim
