// Dr. W. Afton, F03-01: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Afton_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Dr_W_Afton", 13, "Afton", "", {1003, 295}, art::PartKind::Skull});
    return unit;
}

}  // namespace game
