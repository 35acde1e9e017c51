// Puch, F03-03, in the flat of Mclooy Rudboys: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Puch_unit() {
    static const NightUnit unit = make_night_stand_in("Puch");
    return unit;
}

}  // namespace game
