// Who comes to the window in one shift: a pure function of the draws, the residents and the office's
// rules, so the queue can be checked without a scene. The office applies the plan to the game state.
#pragma once

#include <span>

#include "engine/core/Random.hpp"
#include "game/office/OfficeConfig.hpp"
#include "game/state/KeyList.hpp"
#include "game/state/ResidentRoster.hpp"

namespace game {

// A resident who may come although not on today's list, and the flatmate who must be at home too.
// The residents a shift is drawn from.
struct ShiftRoster {
    const KeyList& residents;                // the resident keys, in slot order
    std::span<const NotTodayRow> not_today;  // the not-today rows; a draw picks a row by index
    const KeyList& specials;                 // the special visitors (the clown and Chester)
    // Visitors who may take the first place of today's list on their own (none by day); they are
    // never out of the building and never copied.
    const KeyList* secret_visitors = nullptr;
};

// The day residents: Global's keys and specials with their not-today rows.
ShiftRoster day_shift_roster();

struct ShiftPlan {
    KeyList residents;           // today's list, in the order drawn
    KeyList not_today;           // key + "_Today": residents who come although not on the list
    KeyList specials;            // special visitors
    KeyList doppelgangers;       // key + "_Doppel"
    KeyList queue;               // all of the above, shuffled: the order at the window
    KeyList out_home;            // keys out of the building as the shift starts: the list plus not-today
    KeyList at_home;             // the at-home keys after the plan
    KeyList not_today_left;      // the not-today keys still to be drawn in later shifts
    std::string secret_visitor;  // the secret visitor on today's list, first; "" for none
};

// Draws the shift in the game's order: the three counts (residents, specials, doppelgangers), today's
// residents, the not-today attempts, the specials, the doppelgangers, then the shuffle. `at_home` and
// `not_today_left` are the state before the shift. With `with_secret_visitor` (and a roster that has
// them) the first pick of today's list draws one of the secret visitors instead of a resident.
ShiftPlan plan_shift(engine::Random& draws, const OfficeConfig& rules, const ShiftRoster& roster,
                     KeyList at_home, KeyList not_today_left, bool with_secret_visitor = false);

}  // namespace game
