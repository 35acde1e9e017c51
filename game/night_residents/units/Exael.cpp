// Exael, F01-02, in the flat of Albertosky Peachman: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Exael_unit() {
    static const NightUnit unit = make_night_stand_in("Exael");
    return unit;
}

}  // namespace game
