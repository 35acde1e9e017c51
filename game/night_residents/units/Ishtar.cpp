// Ishtar, F03-02, in the flat of Francis Mosses: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Ishtar_unit() {
    static const NightUnit unit = make_night_stand_in("Ishtar");
    return unit;
}

}  // namespace game
