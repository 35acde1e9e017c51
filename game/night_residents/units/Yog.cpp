// Yog, F02-04, in the flat of Nacha Mikaelys: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Yog_unit() {
    static const NightUnit unit = make_night_stand_in("Yog");
    return unit;
}

}  // namespace game
