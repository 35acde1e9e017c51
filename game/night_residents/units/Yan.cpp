// Yan, F03-01, in the flat of Mia Stone: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Yan_unit() {
    static const NightUnit unit = make_night_stand_in("Yan");
    return unit;
}

}  // namespace game
