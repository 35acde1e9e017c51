// Anazareth, F01-04, in the flat of Selenne Sverchzt: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Anazareth_unit() {
    static const NightUnit unit = make_night_stand_in("Anazareth");
    return unit;
}

}  // namespace game
