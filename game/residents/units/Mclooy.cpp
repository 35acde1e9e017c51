// Mclooy Rudboys, F03-03: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Mclooy_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Mclooy_Rudboys", 19, "Mclooy", "", {993, 250}, art::PartKind::WeirdArms});
    return unit;
}

}  // namespace game
