// Voze Dadurudu, F01-01: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Voze_Dadurudu_unit() {
    static const ResidentUnit unit = make_stand_in({"Voze_Dadurudu", 1, "Voze_Dadurudu", "VOZE_STINLSKY_DATA", "", {967, 263},
                                                    StandInMonster::Blood, false});
    return unit;
}

}  // namespace game
