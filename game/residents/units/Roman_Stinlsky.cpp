// Roman Dadurudu, F01-01: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Roman_Stinlsky_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Roman_Dadurudu", 0, "Roman_Stinlsky", "", {950, 240}, art::PartKind::Skull});
    return unit;
}

}  // namespace game
