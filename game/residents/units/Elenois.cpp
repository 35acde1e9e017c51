// Elenois Sverchzt, F01-04: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Elenois_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Elenois_Sverchzt", 4, "Elenois", "", {962, 271}, art::PartKind::LongNeckHead});
    return unit;
}

}  // namespace game
