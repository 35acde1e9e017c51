// Margarette Bubbles, F02-03: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Margarette_Bubbles_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Margarette_Bubbles", 2, "Margarette_Bubbles", "", {984, 286}, art::PartKind::Horns});
    return unit;
}

}  // namespace game
