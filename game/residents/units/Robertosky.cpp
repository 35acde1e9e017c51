// Robertsky Peachman, F01-02: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Robertosky_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Robertosky_Peachman", 10, "Robertosky", "", {952, 287}, art::PartKind::LongNeckHead});
    return unit;
}

}  // namespace game
