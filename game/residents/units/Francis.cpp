// Francis Mosses, F03-02: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Francis_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Francis_Mosses", 15, "Francis", "", {981, 280}, art::PartKind::Blood});
    return unit;
}

}  // namespace game
