// Albertsky Peachman, F01-02: a stand-in on the day visitor template until the resident's own unit comes.
#include "game/residents/DayResidents.hpp"
#include "game/residents/StandIn.hpp"

namespace game {

const ResidentUnit& Albertosky_unit() {
    static const ResidentUnit unit =
        make_stand_in({"Albertosky_Peachman", 11, "Albertosky", "", {969, 249}, art::PartKind::Brain});
    return unit;
}

}  // namespace game
