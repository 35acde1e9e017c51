// Izanami, F03-04, in the flat of Rafttelyn Cappuccin: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Izanami_unit() {
    static const NightUnit unit = make_night_stand_in("Izanami");
    return unit;
}

}  // namespace game
