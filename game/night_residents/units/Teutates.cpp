// Teutates, F03-03, in the flat of Steven Rudboys: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Teutates_unit() {
    static const NightUnit unit = make_night_stand_in("Teutates");
    return unit;
}

}  // namespace game
