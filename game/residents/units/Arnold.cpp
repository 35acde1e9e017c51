// Arnold Schmicht, F02-01: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Arnold_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Arnold_Schmicht", 8, "Arnold", "", {974, 241}, art::PartKind::Brain});
    return unit;
}

}  // namespace game
