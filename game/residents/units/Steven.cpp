// Steven Rudboys, F03-03: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Steven_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Steven_Rudboys", 18, "Steven", "", {976, 288}, art::PartKind::ExtraMouth});
    return unit;
}

}  // namespace game
