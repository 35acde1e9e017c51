// Anastacha Mikaelys, F02-04: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Anastacha_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Anastacha_Mikaelys", 16, "Anastacha", "", {998, 242}, art::PartKind::Horns});
    return unit;
}

}  // namespace game
