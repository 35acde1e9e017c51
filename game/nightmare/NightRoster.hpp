// Who comes to the window at night: the twenty night residents, each in the flat, phone number,
// folder column and today's-list slot of its day counterpart and under its key, so every list of
// the night speaks of day keys. Rows of the same type as the day's roster.
#pragma once

#include <array>

#include "game/office/ShiftPlan.hpp"
#include "game/state/ResidentRoster.hpp"

namespace game {

inline constexpr std::array<RosterRow, 20> NIGHT_ROSTER{{
    {"Roman_Dadurudu", "Xezbet", "Xezbet", 1, 1, 0, "1152", 1, 0},
    {"Voze_Dadurudu", "Drugia", "Drugia", 1, 1, 1, "1152", 0, -1},
    {"Margarette_Bubbles", "Shub", "Shub", 2, 3, 0, "6431", -1, 15},
    {"Alf_Cappuccin", "Dagda", "Dagda", 3, 4, 0, "4258", 7, 1},
    {"Elenois_Sverchzt", "Lilith", "Lilith", 1, 4, 0, "6996", 5, 2},
    {"Selenne_Sverchzt", "Anazareth", "Anazareth", 1, 4, 1, "6996", 4, 3},
    {"Izaack_Gauss", "Zoth", "Zoth", 2, 2, 0, "7332", -1, 13},
    {"Rafttelyn_Cappuccin", "Izanami", "Izanami", 3, 4, 1, "4258", 3, -1},
    {"Arnold_Schmicht", "Chaugnar", "Chaugnar", 2, 1, 0, "5123", 9, 4},
    {"Gloria_Schmicht", "Nyogtha", "Nyogtha", 2, 1, 1, "5123", 8, 5},
    {"Robertosky_Peachman", "Barbatos", "Barbatos", 1, 2, 0, "2668", 11, 6},
    {"Albertosky_Peachman", "Exael", "Exael", 1, 2, 1, "2668", 10, 7},
    {"Mia_Stone", "Yan", "Yan", 3, 1, 0, "1425", 13, 8},
    {"Dr_W_Afton", "Orcus", "Orcus", 3, 1, 1, "1425", 12, 9},
    {"Angus_Ciprianni", "Abducius", "Abducius", 1, 3, 0, "5513", -1, 14},
    {"Francis_Mosses", "Ishtar", "Ishtar", 3, 2, 0, "4122", -1, 16},
    {"Anastacha_Mikaelys", "Quachil", "Quachil", 2, 4, 1, "1346", 17, -1},
    {"Nacha_Mikaelys", "Yog", "Yog", 2, 4, 0, "1346", 16, 10},
    {"Steven_Rudboys", "Teutates", "Teutates", 3, 3, 0, "4242", 19, 11},
    {"Mclooy_Rudboys", "Puch", "Puch", 3, 3, 1, "4242", 18, 12},
}};

// The three secret visitors who may take the first place of tonight's list, in draw order.
inline const KeyList SECRET_VISITORS{"42_Visitor", "Peach_Visitor", "Nurse_Visitor"};

// The night's residents: the day keys and specials, the night's not-today rows, the secret visitors.
ShiftRoster night_shift_roster();

}  // namespace game
