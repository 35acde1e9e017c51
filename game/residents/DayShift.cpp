/*
 * Gives day visitors one way to reach the shift's state, wherever a field is kept. Apart from the
 * language, an accessor builds a short-lived Link around the Global node, and the Link picks at
 * compile time between Global's own member and the same-named member of a fallback node hung under
 * Global. Reads and writes so meet in the same place, and DayShift itself stores nothing but a
 * reference to the node. build_shift takes residents out of the home list, and come_home puts them
 * back one at a time.
 */
#include "game/residents/DayShift.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "game/residents/DayRecords.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

// The shift state that Global does not hold yet lives beside it, on a child node of Global, with
// Global's own defaults. Each field below reads Global's field once Global has it.
struct ShiftFallback final : engine::Node {
    // fallback() searches by this same name; if the two differed, the search would miss this node
    // and each access would add another one with fresh defaults.
    ShiftFallback() : engine::Node("DayShiftFallback") {}
    using List = std::shared_ptr<std::vector<std::string>>;
    double sound_level = -2;
    bool tripo = false;
    bool is_door_locked = true;
    bool is_3312_active = false;
    bool is_id_wrong_answer = false, is_appearance_wrong_answer = false;
    bool is_entry_request_wrong_answer = false, is_today_list_wrong_answer = false;
    std::vector<std::string> CHAR_LIST{
        "Roman_Dadurudu", "Voze_Dadurudu", "Margarette_Bubbles", "Alf_Cappuccin", "Elenois_Sverchzt",
        "Selenne_Sverchzt", "Izaack_Gauss", "Rafttelyn_Cappuccin", "Arnold_Schmicht", "Gloria_Schmicht",
        "Robertosky_Peachman", "Albertosky_Peachman", "Mia_Stone", "Dr_W_Afton", "Angus_Ciprianni",
        "Francis_Mosses", "Anastacha_Mikaelys", "Nacha_Mikaelys", "Steven_Rudboys", "Mclooy_Rudboys"};
    List today_list = std::make_shared<std::vector<std::string>>();
    // A copy, so a resident leaving home stays in CHAR_LIST. Members are initialised in
    // declaration order, so this must stay below CHAR_LIST.
    List char_at_home_list = std::make_shared<std::vector<std::string>>(CHAR_LIST);
    List char_out_home_list = std::make_shared<std::vector<std::string>>();
    std::map<std::string, int> achievements;
    int doppel_captured_level = 0, chars_killed_level = 0, doppel_entered_level = 0;
    std::string doppels_info, neighbors_killed_info;
};

ShiftFallback& fallback(engine::Node& global) {
    if (auto* f = global.find_as<ShiftFallback>("DayShiftFallback")) return *f;
    return global.add<ShiftFallback>();
}

// A list field held by value or through a shared handle.
template <class L>
auto& items(L& list) {
    // A shared pointer has an arrow to its vector and a plain vector has none, so this test tells
    // them apart and callers get the vector itself either way.
    if constexpr (requires { list->begin(); }) return *list;
    else return list;
}

// G is a template parameter so that the requires tests below depend on it: a member that Global
// lacks then makes the test false instead of stopping the build.
template <class G>
struct Link {
    G& g;
    engine::Node& node;

// The parentheses around the returned field matter: with decltype(auto) they make the result a
// reference. The bare name would return a copy, and a write through it would not reach the stored
// value.
#define DOORWATCH_SHIFT_FIELD(field)                                           \
    decltype(auto) field() {                                                  \
        if constexpr (requires { g.field; }) return (g.field);                \
        else return (fallback(node).field);                                   \
    }
    DOORWATCH_SHIFT_FIELD(sound_level)
    DOORWATCH_SHIFT_FIELD(tripo)
    DOORWATCH_SHIFT_FIELD(is_door_locked)
    DOORWATCH_SHIFT_FIELD(is_3312_active)
    DOORWATCH_SHIFT_FIELD(is_id_wrong_answer)
    DOORWATCH_SHIFT_FIELD(is_appearance_wrong_answer)
    DOORWATCH_SHIFT_FIELD(is_entry_request_wrong_answer)
    DOORWATCH_SHIFT_FIELD(is_today_list_wrong_answer)
    DOORWATCH_SHIFT_FIELD(CHAR_LIST)
    DOORWATCH_SHIFT_FIELD(today_list)
    DOORWATCH_SHIFT_FIELD(char_at_home_list)
    DOORWATCH_SHIFT_FIELD(char_out_home_list)
    DOORWATCH_SHIFT_FIELD(achievements)
    DOORWATCH_SHIFT_FIELD(doppel_captured_level)
    DOORWATCH_SHIFT_FIELD(chars_killed_level)
    DOORWATCH_SHIFT_FIELD(doppel_entered_level)
    DOORWATCH_SHIFT_FIELD(doppels_info)
    DOORWATCH_SHIFT_FIELD(neighbors_killed_info)
#undef DOORWATCH_SHIFT_FIELD

    bool& flag(Question q) {
        // There is no default case, so a compiler can warn when Question gains a value. TodayList
        // leaves the switch for the final return, which gives every path a result.
        switch (q) {
            case Question::Id: return is_id_wrong_answer();
            case Question::Appearance: return is_appearance_wrong_answer();
            case Question::EntryRequest: return is_entry_request_wrong_answer();
            case Question::TodayList: break;
        }
        return is_today_list_wrong_answer();
    }
    std::string record_field(const std::string& record, const std::string& field) {
        if constexpr (requires { g.records.at(record).at(field); }) {
            return g.records.at(record).at(field);
        } else {
            // An unknown record or field gives an empty string on this path, not an error.
            const DayRecord* r = day_record(record);
            if (!r) return {};
            auto f = r->find(field);
            return f == r->end() ? std::string() : f->second;
        }
    }
};

template <class L>
bool has(L& list, const std::string& key) {
    auto& v = items(list);
    return std::find(v.begin(), v.end(), key) != v.end();
}

// Today's list becomes the out-of-home list: one list object where Global holds lists by handle.
template <class L>
void share_list(L& today, L& out, const std::vector<std::string>& keys) {
    // With handles, both names end on one new vector, so come_home's erase from the out-of-home
    // list also takes the resident off today's list.
    if constexpr (requires { today->begin(); }) {
        today = std::make_shared<std::vector<std::string>>(keys.begin(), keys.end());
        out = today;
    } else {
        today.assign(keys.begin(), keys.end());
        out.assign(keys.begin(), keys.end());
    }
}

// The cast to a reference throws std::bad_cast if the node is not a Global.
Link<Global> link(engine::Node& global) { return Link<Global>{dynamic_cast<Global&>(global), global}; }

}  // namespace

DayShift::DayShift(const engine::Node& any) : global_(Global::of(any)) {}

int DayShift::language() const { return dynamic_cast<Global&>(global_).language; }
void DayShift::set_language(int language) { dynamic_cast<Global&>(global_).language = language; }
// A read can change the tree: for a field kept in the fallback, the first access adds the fallback
// node. A const method may do so because global_ is a reference, and const does not extend to what
// it refers to.
double DayShift::sound_level() const { return static_cast<double>(link(global_).sound_level()); }
void DayShift::set_sound_level(double db) { link(global_).sound_level() = db; }
bool DayShift::tripo() const { return link(global_).tripo(); }
void DayShift::set_tripo(bool on) { link(global_).tripo() = on; }

bool DayShift::is_door_locked() const { return link(global_).is_door_locked(); }
void DayShift::set_door_locked(bool locked) { link(global_).is_door_locked() = locked; }
bool DayShift::is_3312_active() const { return link(global_).is_3312_active(); }
void DayShift::set_3312_active(bool on) { link(global_).is_3312_active() = on; }
bool DayShift::question_answered(Question q) const { return link(global_).flag(q); }
void DayShift::set_question_answered(Question q, bool answered) { link(global_).flag(q) = answered; }

std::string DayShift::char_list(int index) const {
    auto& list = items(link(global_).CHAR_LIST());
    // The sign is checked before the cast, since -1 as size_t would be a huge index. An index out
    // of range gives an empty key.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? std::string(list[static_cast<size_t>(index)])
                                                                   : std::string();
}
std::string DayShift::record_field(const std::string& record, const std::string& field) const {
    return link(global_).record_field(record, field);
}
bool DayShift::on_today_list(const std::string& key) const { return has(link(global_).today_list(), key); }
bool DayShift::at_home(const std::string& key) const { return has(link(global_).char_at_home_list(), key); }
bool DayShift::out_of_home(const std::string& key) const { return has(link(global_).char_out_home_list(), key); }

void DayShift::build_shift(const std::vector<std::string>& today) {
    auto l = link(global_);
    auto& home = items(l.char_at_home_list());
    // With A, B and C at home and B, C as today's list, home keeps A and the other two lists read
    // B, C. A key that is not at home is skipped here but still goes on today's list.
    for (const auto& key : today) {
        auto it = std::find(home.begin(), home.end(), key);
        if (it != home.end()) home.erase(it);
    }
    share_list(l.today_list(), l.char_out_home_list(), today);
}

void DayShift::come_home(const std::string& key) {
    auto l = link(global_);
    // Leaving early keeps a key from being added to the home list twice; the out-of-home list then
    // stays as it is.
    if (has(l.char_at_home_list(), key)) return;
    items(l.char_at_home_list()).push_back(key);
    auto& out = items(l.char_out_home_list());
    auto it = std::find(out.begin(), out.end(), key);
    if (it != out.end()) out.erase(it);
}

int DayShift::achievement(const std::string& key) const {
    auto& a = link(global_).achievements();
    // Unlike the [] in set_achievement, find does not insert a missing key; one never set reads as
    // 0.
    auto it = a.find(key);
    return it == a.end() ? 0 : static_cast<int>(it->second);
}
void DayShift::set_achievement(const std::string& key, int value) { link(global_).achievements()[key] = value; }

int DayShift::doppel_captured_level() const { return link(global_).doppel_captured_level(); }
int DayShift::chars_killed_level() const { return link(global_).chars_killed_level(); }
int DayShift::doppel_entered_level() const { return link(global_).doppel_entered_level(); }
void DayShift::add_doppel_captured() { link(global_).doppel_captured_level() += 1; }
void DayShift::add_char_killed() { link(global_).chars_killed_level() += 1; }
void DayShift::add_doppel_entered() { link(global_).doppel_entered_level() += 1; }
const std::string& DayShift::doppels_info() const { return link(global_).doppels_info(); }
const std::string& DayShift::neighbors_killed_info() const { return link(global_).neighbors_killed_info(); }
void DayShift::append_doppels_info(const std::string& entry) { link(global_).doppels_info() += entry; }
void DayShift::append_neighbors_killed_info(const std::string& entry) {
    link(global_).neighbors_killed_info() += entry;
}

}  // namespace game
