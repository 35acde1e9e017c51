// Orcus, F03-01, in the flat of Dr W Afton: the night stand-in until its own unit
// replaces this file.
#include "game/night_residents/NightResidents.hpp"
#include "game/night_residents/NightStandIn.hpp"

namespace game {

const NightUnit& Orcus_unit() {
    static const NightUnit unit = make_night_stand_in("Orcus");
    return unit;
}

}  // namespace game
