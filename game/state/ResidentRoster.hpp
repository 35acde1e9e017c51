// Who lives in the building: one row per resident, in slot order. The residents' key list, the
// office's scene of each key, the photo names, the not-today draws and the folder pages all read
// this table; a resident's unit and record must agree with its row (the roster test checks both).
// A roster is any array of rows, so the night's residents can stand in one of their own.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RosterRow {
    std::string_view key;    // the resident's key on every list ("Roman_Dadurudu")
    std::string_view scene;  // its visitor scene is "Scenes/<scene>"
    std::string_view photo;  // its photos are Char_<photo>_Small_Photo and so on
    int floor = 0;           // the flat F<floor>-<room>; its folder is floor's, on tab <room>
    int room = 0;
    int column = 0;          // 0 first, 1 second on the folder page
    std::string_view phone;  // the flat's four digits
    int flatmate = -1;       // slot of the one who shares the flat; -1 lives alone
    // Its place in the table of residents who may come although not on today's list; -1 never.
    int not_today_row = -1;
};

using RosterView = std::span<const RosterRow>;

// The twenty day residents.
inline constexpr std::array<RosterRow, 20> DAY_ROSTER{{
    {"Roman_Dadurudu", "Roman_Stinlsky", "Roman", 1, 1, 0, "1152", 1, 0},
    {"Voze_Dadurudu", "Voze_Dadurudu", "Voze", 1, 1, 1, "1152", 0, -1},
    {"Margarette_Bubbles", "Margarette_Bubbles", "Margarette", 2, 3, 0, "6431", -1, 15},
    {"Alf_Cappuccin", "Alf", "Alf", 3, 4, 0, "4258", 7, 1},
    {"Elenois_Sverchzt", "Elenois", "Elenois", 1, 4, 0, "6996", 5, 2},
    {"Selenne_Sverchzt", "Selenne", "Selenne", 1, 4, 1, "6996", 4, 3},
    {"Izaack_Gauss", "Gauss", "Gauss", 2, 2, 0, "7332", -1, 13},
    {"Rafttelyn_Cappuccin", "Rafttellyn", "Rafttellyn", 3, 4, 1, "4258", 3, -1},
    {"Arnold_Schmicht", "Arnold", "Arnold", 2, 1, 0, "5123", 9, 4},
    {"Gloria_Schmicht", "Gloria", "Gloria", 2, 1, 1, "5123", 8, 5},
    {"Robertosky_Peachman", "Robertosky", "Robertosky", 1, 2, 0, "2668", 11, 6},
    {"Albertosky_Peachman", "Albertosky", "Albertosky", 1, 2, 1, "2668", 10, 7},
    {"Mia_Stone", "Mia", "Mia", 3, 1, 0, "1425", 13, 8},
    {"Dr_W_Afton", "Afton", "Afton", 3, 1, 1, "1425", 12, 9},
    {"Angus_Ciprianni", "Ciprianni", "Ciprianni", 1, 3, 0, "5513", -1, 14},
    {"Francis_Mosses", "Francis", "Francis", 3, 2, 0, "4122", -1, 16},
    {"Anastacha_Mikaelys", "Anastacha", "Anastacha", 2, 4, 1, "1346", 17, -1},
    {"Nacha_Mikaelys", "Nacha", "Nacha", 2, 4, 0, "1346", 16, 10},  // the mother stands first
    {"Steven_Rudboys", "Steven", "Steven", 3, 3, 0, "4242", 19, 11},
    {"Mclooy_Rudboys", "Mclooy", "Mclooy", 3, 3, 1, "4242", 18, 12},
}};

// The slot of a key in a roster, compared exactly as written; -1 when none.
constexpr int roster_slot(RosterView roster, std::string_view key) {
    for (std::size_t i = 0; i < roster.size(); ++i)
        if (roster[i].key == key) return static_cast<int>(i);
    return -1;
}

// The keys in slot order.
inline std::vector<std::string> roster_keys(RosterView roster) {
    std::vector<std::string> keys;
    for (const auto& row : roster) keys.emplace_back(row.key);
    return keys;
}

// The photo names in slot order.
template <std::size_t N>
constexpr std::array<std::string_view, N> roster_photos(const std::array<RosterRow, N>& roster) {
    std::array<std::string_view, N> photos{};
    for (std::size_t i = 0; i < N; ++i) photos[i] = roster[i].photo;
    return photos;
}

// A row of the not-today table: the resident's slot and the flatmate who must be at home too.
struct NotTodayRow {
    int slot = 0;
    int flatmate = -1;
};

// The residents who may come although not on today's list, in the table's order.
inline std::vector<NotTodayRow> not_today_rows(RosterView roster) {
    std::vector<NotTodayRow> rows;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const int at = roster[i].not_today_row;
        if (at < 0) continue;
        if (rows.size() <= static_cast<std::size_t>(at)) rows.resize(static_cast<std::size_t>(at) + 1);
        rows[static_cast<std::size_t>(at)] = {static_cast<int>(i), roster[i].flatmate};
    }
    return rows;
}

// Their keys in the same order.
inline std::vector<std::string> not_today_keys(RosterView roster) {
    std::vector<std::string> keys;
    for (const auto& row : not_today_rows(roster))
        keys.emplace_back(roster[static_cast<std::size_t>(row.slot)].key);
    return keys;
}

// The slot shown in a column of a folder page (floor 1..3, tab 1..4); -1 an empty column.
constexpr int folder_slot(RosterView roster, int floor, int room, int column) {
    for (std::size_t i = 0; i < roster.size(); ++i)
        if (roster[i].floor == floor && roster[i].room == room && roster[i].column == column)
            return static_cast<int>(i);
    return -1;
}

}  // namespace game
