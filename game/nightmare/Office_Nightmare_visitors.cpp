// The night's list, today's list paper, the visitors at the window and the folder pages of the
// night residents.
#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/PictureNames.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/visitors/SecretVisitor.hpp"

namespace game {

namespace pics = art::pictures;

namespace {

bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The resident key of a queue code ("Roman_Dadurudu_Doppel" is "Roman_Dadurudu").
std::string key_of(const std::string& code) {
    if (ends_with(code, "_Doppel")) return code.substr(0, code.size() - 7);
    if (ends_with(code, "_Today")) return code.substr(0, code.size() - 6);
    return code;
}

// A value the day stand-in hands over becomes the night resident's when it is the day resident's
// own; a value that differs (a doppelganger's flaw) stays as handed over, so it still shows.
const std::string& dressed(const std::string& value, const std::string& day, const std::string& night) {
    return value == day ? night : value;
}

}  // namespace

void Office_Nightmare::_make_characters_list() {
    OfficeCore::_make_characters_list();
    // The night's own copy of today's list keeps the secret visitor; the game state's does not.
    today_list_char = normal_char_level_list;
    if (!normal_char_level_list.empty()) {
        const std::string& first = normal_char_level_list.front();
        today_42 = first == "42_Visitor";
        today_peach = first == "Peach_Visitor";
        today_nurse = first == "Nurse_Visitor";
    }
    // The card-game clown is always the last visitor of the night.
    chars_level_list.push_back(CLOWNBA);
}

std::string Office_Nightmare::_set_text_info(const std::string& name_code) const {
    // A secret visitor stands on the list by the names on its papers, as a guest of the building.
    if (const SecretGuest* s = secret_guest_of_code(name_code))
        return s->name + "\n" + s->last_name + "\n" + (G().language == CHINESE_VALUE ? "贵宾" : "VIP");
    const int slot = Global::char_slot(name_code);
    if (slot < 0) return "";
    const ResidentRecord& r = Global::night_record_at(slot);
    return r.NAME + "\n" + r.LAST_NAME + "\n" +
           (G().language == SPANISH_VALUE ? r.APARTMENT_NUMBER_SPANISH : r.APARTMENT_NUMBER_ENGLISH);
}

std::string Office_Nightmare::_set_texture_today(const std::string& name_code) const {
    if (const SecretGuest* s = secret_guest_of_code(name_code)) return s->list_photo;
    const int slot = Global::char_slot(name_code);
    return slot < 0 ? "" : resident_photo(slot);
}

const ResidentRecord& Office_Nightmare::resident_record(int slot) const {
    return Global::night_record_at(slot);
}

std::string Office_Nightmare::resident_photo(int slot) const {
    return pics::smallest_photo(NIGHT_ROSTER.at(static_cast<size_t>(slot)).photo);
}

void Office_Nightmare::on_folder_page(int f, int room) {
    static const char* const folders[3] = {"Camera/Folder_A/Paper/", "Camera/Folder_B/Paper/",
                                           "Camera/Folder_C/Paper/"};
    for (int r = 1; r <= 4; ++r)
        get<engine::Node2D>(std::string(folders[f]) + (r == 1 ? "Blood" : "Blood" + std::to_string(r)))
            .visible = r == room;
}

std::string Office_Nightmare::_scene_for_code(const std::string& code) const {
    const std::string key = key_of(code);
    if (Global::char_slot(key) >= 0 || key == "Clown" || key == "Chester") return day_scene_for_code(code);
    if (secret_guest_of_code(code)) return VISITOR;
    engine::log_info("'" + code + "' does not come to the night office yet; it is skipped");
    return "";
}

void Office_Nightmare::_neighbor_in() {
    // One visitor at the window at a time: a second call while one stands there brings nobody.
    if (current_visitor()) return;
    if (is_ghost_available) return _ghost_in();
    OfficeCore::_neighbor_in();
}

void Office_Nightmare::_spawn_character(const std::string& scene) {
    // A paper left open from the last visitor is closed before the next one hands over its own.
    _close_visitor_papers();
    // A doppelganger of a resident who is not on tonight's list answers with the excuse, as a
    // resident who comes although not on the list does.
    if (is_doppel && !list_has(today_list_char, key_of(current_char))) is_not_on_today_list = true;
    OfficeCore::_spawn_character(scene);
    // The newest child: during a cleaning the removed visitor is still the first for this frame.
    auto& chars = get("Characters");
    if (chars.child_count() == 0) return;
    if (auto* visitor = dynamic_cast<Visitor*>(chars.child(chars.child_count() - 1)))
        _dress_special(*visitor);
}

void Office_Nightmare::_close_visitor_papers() {
    if (get<engine::Node2D>("Camera/ID").visible) _on_id_exit_pressed();
    if (get<engine::Node2D>("Camera/Entry_Request").visible) _on_exit_Entry_pressed();
}

void Office_Nightmare::set_id(const std::string& id_name, const std::string& id_last_name,
                              const std::string& id_number, const std::string& exp_id,
                              const std::string& photo) {
    const int slot = Global::char_slot(key_of(current_char));
    if (slot < 0) return OfficeCore::set_id(id_name, id_last_name, id_number, exp_id, photo);
    const ResidentRecord& day = Global::day_record_at(slot);
    const ResidentRecord& night = Global::night_record_at(slot);
    const auto rows = static_cast<size_t>(slot);
    OfficeCore::set_id(dressed(id_name, day.NAME, night.NAME),
                       dressed(id_last_name, day.LAST_NAME, night.LAST_NAME),
                       dressed(id_number, day.ID_NUMBER, night.ID_NUMBER),
                       dressed(exp_id, day.ID_EXPIRATION, night.ID_EXPIRATION),
                       dressed(photo, pics::small_photo(DAY_ROSTER[rows].photo),
                               pics::small_photo(NIGHT_ROSTER[rows].photo)));
}

void Office_Nightmare::set_entry_request(const std::string& entry_name, const std::string& entry_last_name,
                                         const std::string& entry_apartment, const std::string& entry_reason,
                                         const std::string& entry_photo) {
    const int slot = Global::char_slot(key_of(current_char));
    if (slot < 0)
        return OfficeCore::set_entry_request(entry_name, entry_last_name, entry_apartment, entry_reason,
                                             entry_photo);
    const ResidentRecord& day = Global::day_record_at(slot);
    const ResidentRecord& night = Global::night_record_at(slot);
    const auto rows = static_cast<size_t>(slot);
    OfficeCore::set_entry_request(dressed(entry_name, day.NAME, night.NAME),
                                  dressed(entry_last_name, day.LAST_NAME, night.LAST_NAME), entry_apartment,
                                  entry_reason,
                                  dressed(entry_photo, pics::long_photo(DAY_ROSTER[rows].photo),
                                          pics::long_photo(NIGHT_ROSTER[rows].photo)));
}

}  // namespace game
