// Gloria Schmicht, F02-01: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Gloria_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Gloria_Schmicht", 9, "Gloria", "", {991, 264}, art::PartKind::WeirdArms});
    return unit;
}

}  // namespace game
