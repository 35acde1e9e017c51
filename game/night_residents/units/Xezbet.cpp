// Xezbet, F01-01, in the flat of Roman Dadurudu: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Xezbet_unit() {
    static const NightUnit unit = make_night_stand_in("Xezbet");
    return unit;
}

}  // namespace game
