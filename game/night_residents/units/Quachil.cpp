// Quachil, F02-04, in the flat of Anastacha Mikaelys: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Quachil_unit() {
    static const NightUnit unit = make_night_stand_in("Quachil");
    return unit;
}

}  // namespace game
