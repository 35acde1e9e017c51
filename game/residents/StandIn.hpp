// A stand-in resident: the day visitor template with generic lines and a generic variant table,
// until the resident's own unit replaces it. Variant 0 is visible (a monster part of the figure
// kit, and it confesses when off today's list); 1 to 3 are subtle (fake documents, no D.D.D.
// logo, no date on the ID card).
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "game/residents/ResidentUnit.hpp"

namespace game {

enum class StandInMonster { SecondHead, LongNeck, Blood, Skull, Brain, Fur, ExtraMouth, Horns, Stitches, WeirdArms };

struct StandInSpec {
    std::string key;          // CHAR_LIST key
    int list_index = 0;
    std::string script;       // scene "Scenes/<script>"
    std::string record;       // record constant
    std::string entered_head; // the name before the colon of a doppelganger's results entry
    engine::Vec2 window_spot;
    StandInMonster monster = StandInMonster::SecondHead;
    bool hat = false;  // the record says the resident wears one
};

ResidentUnit make_stand_in(const StandInSpec& spec);

// The stand-ins' genuine lines, the same for every stand-in.
void add_stand_in_lines(ResidentUnit& unit);
namespace stand_in {
DoppelTexts visible_texts();
DoppelTexts subtle_texts();
}  // namespace stand_in
// Fakes that each differ from the record in one small way.
Fakes stand_in_fakes(const std::string& record);
// The figure's picture nodes, named as the face operations name them.
void build_stand_in_figure(engine::Node2D& root, const std::string& figure, const std::string& monster_node,
                           bool hat);

}  // namespace game
