// Angus Ciprianni, F01-03: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Ciprianni_unit() {
    static const ResidentUnit unit = make_stand_in(
        {"Angus_Ciprianni", 14, "Ciprianni", "Ciprianni", {964, 257}, art::PartKind::SecondHead});
    return unit;
}

}  // namespace game
