/*
 * Keeps the fixed identity data behind the day residents' papers in one map, built on the first
 * lookup and left unchanged from then on. A lookup goes through the accessor to that single map
 * and hands back a pointer into it, so callers share the stored record instead of copying it, and
 * need not free it.
 */
#include "game/residents/DayRecords.hpp"

namespace game {
namespace {

// The day residents' records: name, last name, ID number, expiry, apartment (F form, P form).
const std::map<std::string, DayRecord>& records() {
    // The lambda runs once, at the first call, and its result is const, so no later insertion or
    // erasure can disturb the pointers day_record gives out.
    static const auto table = [] {
        std::map<std::string, DayRecord> r;
        auto add = [&](const char* rec, const char* name, const char* last, const char* id, const char* exp,
                       const char* apt) {
            std::string en = apt, es = apt;
            // Only the first letter differs between the two forms: F03-04 is stored as P03-04 in
            // the Spanish field. This needs an apartment text that is not empty.
            es[0] = 'P';
            r[rec] = {{"NAME", name}, {"LAST_NAME", last}, {"ID_NUMBER", id}, {"ID_EXPIRATION", exp},
                      {"APARTMENT_NUMBER_ENGLISH", en}, {"APARTMENT_NUMBER_SPANISH", es}};
        };
        // The key is looked up exactly as spelled and is not built from the name:
        // ROMAN_STINLSKY_DATA holds the last name Dadurudu.
        add("ROMAN_STINLSKY_DATA", "Roman", "Dadurudu", "483924059684", "05/1968", "F01-01");
        add("VOZE_STINLSKY_DATA", "Voze", "Dadurudu", "894569723651", "10/1969", "F01-01");
        add("MARGARETTE_BUBBLES_DATA", "Margarette", "Bubbles", "103268014590", "12/1975", "F02-03");
        add("ALF_CAPPUCCIN_DATA", "Alf", "Cappuccin", "120548096347", "08/1960", "F03-04");
        add("ELENOIS_SVERCHZT_DATA", "Elenois", "Sverchzt", "845323014956", "03/1980", "F01-04");
        add("SELENNE_SVERCHZT_DATA", "Selenne", "Sverchzt", "785613269514", "03/1980", "F01-04");
        add("IZAACK_GAUSS_DATA", "Izaack", "Gauss", "456985512369", "09/1965", "F02-02");
        add("RAFTTELLYN_CAPPUCCIN_DATA", "Rafttellyn", "Cappuccin", "568554596329", "06/1962", "F03-04");
        add("ARNOLD_SCHMICHT_DATA", "Arnold", "Schmicht", "778566219322", "10/1971", "F02-01");
        add("GLORIA_SCHMICHT_DATA", "Gloria", "Schmicht", "698522341150", "04/1974", "F02-01");
        add("ROBERTOSKY_PEACHMAN_DATA", "Robertsky", "Peachman", "114652289730", "12/1973", "F01-02");
        add("ALBERTOSKY_PEACHMAN_DATA", "Albertsky", "Peachman", "146512986354", "10/1974", "F01-02");
        add("MIA_STONE_DATA", "Mia", "Stone", "789564525115", "08/1978", "F03-01");
        add("DR_W_AFTON_DATA", "Dr. W.", "Afton", "250489656214", "03/1971", "F03-01");
        add("ANGUS_CIPRIANNI_DATA", "Angus", "Ciprianni", "565003698845", "05/1968", "F01-03");
        add("FRANCIS_MOSSES_DATA", "Francis", "Mosses", "235569418995", "09/1964", "F03-02");
        add("ANASTACHA_MIKAELYS_DATA", "Anastacha", "Mikaelys", "132698534462", "05/1985", "F02-04");
        add("NACHA_MIKAELYS_DATA", "Nacha", "Mikaelys", "789653665413", "11/1973", "F02-04");
        add("STEVEN_RUDBOYS_DATA", "Steven", "Rudboys", "565845455965", "02/1966", "F03-03");
        add("MCLOOY_RUDBOYS_DATA", "Mclooy", "Rudboys", "964516184611", "07/1958", "F03-03");
        return r;
    }();
    return table;
}

}  // namespace

const DayRecord* day_record(const std::string& record) {
    auto it = records().find(record);
    return it == records().end() ? nullptr : &it->second;
}

}  // namespace game
