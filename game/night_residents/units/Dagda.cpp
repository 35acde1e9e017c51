// Dagda, F03-04, in the flat of Alf Cappuccin: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Dagda_unit() {
    static const NightUnit unit = make_night_stand_in("Dagda");
    return unit;
}

}  // namespace game
