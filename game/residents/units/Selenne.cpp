// Selenne Sverchzt, F01-04: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Selenne_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Selenne_Sverchzt", 5, "Selenne", "", {979, 294}, art::PartKind::Stitches});
    return unit;
}

}  // namespace game
