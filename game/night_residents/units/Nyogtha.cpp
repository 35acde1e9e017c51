// Nyogtha, F02-01, in the flat of Gloria Schmicht: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Nyogtha_unit() {
    static const NightUnit unit = make_night_stand_in("Nyogtha");
    return unit;
}

}  // namespace game
