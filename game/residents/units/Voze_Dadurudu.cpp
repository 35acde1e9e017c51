// Voze Dadurudu, F01-01: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Voze_Dadurudu_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Voze_Dadurudu", 1, "Voze_Dadurudu", "", {967, 263}, art::PartKind::Blood});
    return unit;
}

}  // namespace game
