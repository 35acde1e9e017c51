// Zoth, F02-02, in the flat of Izaack Gauss: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Zoth_unit() {
    static const NightUnit unit = make_night_stand_in("Zoth");
    return unit;
}

}  // namespace game
