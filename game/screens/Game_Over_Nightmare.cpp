#include "game/screens/Game_Over_Nightmare.hpp"

#include "engine/nodes/Label.hpp"
#include "game/Language.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

constexpr Texts LOST{"Nightmare wins", "La pesadilla gana", "噩梦获胜"};
constexpr Texts SURVIVED{"Nightmare defeated!", "¡Pesadilla derrotada!", "噩梦被击败！"};

// The verdict is a phrase, not a letter: one line in the caption's row, in line with the counts
// above it and clear of the blood smear on the right.
constexpr engine::Vec2 VERDICT_POS{400, 660}, VERDICT_SIZE{1100, 110};
constexpr int VERDICT_FONT_SIZE = 72;

const char* in_language(const Texts& t, int language) {
    return language == SPANISH_VALUE ? t.es : language == ENGLISH_VALUE ? t.en : t.zh;
}

}  // namespace

Game_Over_Nightmare::Game_Over_Nightmare() : ResultsSheet("Game_Over_Nightmare", OFFICE_SCENE, false) {
    engine::Label& verdict = rank();
    verdict.position = VERDICT_POS;
    verdict.size = VERDICT_SIZE;
    verdict.style.size = VERDICT_FONT_SIZE;
    verdict.style.wrap = false;
    verdict.style.valign = engine::VAlign::Center;
}

bool Game_Over_Nightmare::_shift_lost() const {
    const Global& g = global();
    // A second resident removed brings the strike; more than two is no better a night.
    return g.doppel_entered_level > 0 || g.chars_killed_level >= RESIDENTS_KILLED_BY_THE_STRIKE ||
           g.killed_by_clown;
}

void Game_Over_Nightmare::_grade_shift(bool lost) {
    Global& g = global();
    rank().text = in_language(lost ? LOST : SURVIVED, g.language);
    if (!lost) _unlock(g.achievements_2, "NIGHTMARE");
}

}  // namespace game
