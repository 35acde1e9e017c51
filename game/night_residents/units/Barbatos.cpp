// Barbatos, F01-02, in the flat of Robertosky Peachman: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Barbatos_unit() {
    static const NightUnit unit = make_night_stand_in("Barbatos");
    return unit;
}

}  // namespace game
