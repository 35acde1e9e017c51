// Nacha Mikaelys, F02-04: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Nacha_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Nacha_Mikaelys", 17, "Nacha", "", {959, 265}, art::PartKind::Fur});
    return unit;
}

}  // namespace game
