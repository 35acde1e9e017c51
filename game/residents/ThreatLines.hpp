// The lines every unmasked day doppelganger turns to, and the babble of the wordless ones.
#pragma once

#include <string>

#include "game/residents/ResidentUnit.hpp"

namespace game {

struct ThreatLines {
    Lines3 neighbours;      // four lines: they don't know your name; let me in
    Lines3 real_form;       // two lines: see my real form; open the door
    Lines3 papers;          // two lines: papers and more papers
    Lines3 scared;          // two lines: are you scared; a visit tonight
    Lines3 right_decision;  // one line
};
const ThreatLines& threat_lines();

// The wordless doppelganger's greeting, and its every other answer.
inline const std::string BABBLE_SHORT = "..... ...";
inline const std::string BABBLE_LONG = "..... ... ..... ...";

}  // namespace game
