// Rafttellyn Cappuccin, F03-04: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Rafttellyn_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Rafttelyn_Cappuccin", 7, "Rafttellyn", "", {957, 279}, art::PartKind::Fur});
    return unit;
}

}  // namespace game
