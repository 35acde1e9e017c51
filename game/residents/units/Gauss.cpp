// Izaack Gauss, F02-02: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Gauss_unit() {
    static const ResidentUnit unit = make_stand_in({"Izaack_Gauss", 6, "Gauss", "IZAACK_GAUSS_DATA", "", {996, 256},
                                                    StandInMonster::SecondHead, false});
    return unit;
}

}  // namespace game
