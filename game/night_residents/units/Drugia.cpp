// Drugia, F01-01, in the flat of Voze Dadurudu: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Drugia_unit() {
    static const NightUnit unit = make_night_stand_in("Drugia");
    return unit;
}

}  // namespace game
