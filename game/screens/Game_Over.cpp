/*
 * Supplies what the shared results sheet asks for at the day's end: whether the shift was lost,
 * which letter it earns, and the advertisement on opening.
 */
#include "game/screens/Game_Over.hpp"

#include "engine/nodes/Label.hpp"
#include "game/state/Global.hpp"
#include "game/state/ShiftRank.hpp"

namespace game {

Game_Over::Game_Over() : ResultsSheet("Game_Over", OFFICE_SCENE, true) {}

bool Game_Over::_shift_lost() const { return global().doppel_entered_level > 0; }

// The verdict passed in goes unused; the letter rests on the four level counters alone.
void Game_Over::_grade_shift(bool) {
    Global& g = global();
    const Rank grade =
        shift_rank({g.doppel_entered_level, g.doppels_on_level, g.chars_killed_level, g.chars_on_level});
    rank_record(g, grade) += 1;
    if (grade == Rank::S) _unlock(g.achievements, "S_RANK");
    if (grade == Rank::F) _unlock(g.achievements, "F_RANK");
    rank().text = rank_letter(grade);
}

void Game_Over::_on_opened() { global().Show_Intertitial(); }

}  // namespace game
