// Izaack Gauss, F02-02: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Gauss_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Izaack_Gauss", 6, "Gauss", "", {996, 256}, art::PartKind::SecondHead});
    return unit;
}

}  // namespace game
