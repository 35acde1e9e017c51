// Mia Stone, F03-01: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Mia_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Mia_Stone", 12, "Mia", "", {986, 272}, art::PartKind::Stitches});
    return unit;
}

}  // namespace game
