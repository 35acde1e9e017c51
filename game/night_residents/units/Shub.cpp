// Shub, F02-03, in the flat of Margarette Bubbles: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Shub_unit() {
    static const NightUnit unit = make_night_stand_in("Shub");
    return unit;
}

}  // namespace game
