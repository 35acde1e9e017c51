// Alf Cappuccin, F03-04: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Alf_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Alf_Cappuccin", 3, "Alf", "", {1001, 248}, art::PartKind::ExtraMouth});
    return unit;
}

}  // namespace game
