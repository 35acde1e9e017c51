// The day visitor template's test resident: the template with generic lines and a generic variant
// table, so the template's own tests do not hang on any real resident's data. Variant 0 is visible (a monster
// part of the figure kit; it confesses when caught off today's list); 1 to 3 are subtle (fake documents, no
// D.D.D. logo, no date on the ID card).
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "game/art/Figure.hpp"
#include "game/residents/ResidentUnit.hpp"

namespace game {

struct StandInSpec {
    std::string key;  // CHAR_LIST key
    int list_index = 0;
    std::string script;        // scene "Scenes/<script>"
    std::string entered_head;  // before the colon of a doppelganger's results entry; empty: the first name
    engine::Vec2 window_spot;
    art::PartKind monster = art::PartKind::SecondHead;  // never one that shows holes, worms or loose eyes
};

// `figure_name` names its pictures; empty: the resident's own (a stand-in beside a real unit
// needs another).
ResidentUnit make_stand_in(const StandInSpec& spec, const std::string& figure_name = "");

// The stand-ins' genuine lines, the same for every stand-in.
void add_stand_in_lines(ResidentUnit& unit);
namespace stand_in {
DoppelTexts visible_texts();
DoppelTexts subtle_texts();
}  // namespace stand_in
// Fakes that each differ from the resident's record in one small way.
Fakes stand_in_fakes(const std::string& key);

}  // namespace game
