// The night's list, today's list paper, the visitors at the window and the folder pages of the
// night residents.
#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Button.hpp"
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
    // A resident's code brings the night resident of its slot; a resident with no "_Today" row
    // never comes although absent from the list.
    if (const int slot = Global::char_slot(key); slot >= 0) {
        const RosterRow& row = NIGHT_ROSTER[static_cast<size_t>(slot)];
        if (ends_with(code, "_Today") && row.not_today_row < 0) return "";
        return "Scenes/" + std::string(row.scene);
    }
    std::string scene;
    if (key == "Clown" || key == "Chester")
        scene = day_scene_for_code(code);
    else if (list_has(SECRET_VISITORS, code))
        scene = VISITOR;
    else if (code == CLOWNBA)
        scene = CLOWNBA_SCENE;
    if (!scene.empty() && tree()->scenes().has(scene)) return scene;
    engine::log_info("'" + code + "' does not come to the night office yet; it is skipped");
    return "";
}

void Office_Nightmare::_neighbor_in() {
    // One visitor at the window at a time: a second call while one stands there, or walks up to
    // it, brings nobody.
    if (current_visitor()) return;
    if (is_ghost_available && !tree()->scenes().has(GHOST)) {
        engine::log_info("the ghost does not come to the night office yet; it is skipped tonight");
        is_ghost_available = false;
    }
    if (!is_ghost_available) return OfficeCore::_neighbor_in();
    // The ghost takes the place of every arrival while it is due; the queue waits.
    auto& g = G();
    g.neighbor_in = true;
    g.neighbor_gone = false;
    current_char = "Ghost";
    _spawn_character(GHOST);
    g.checklist_complete = false;
    get<engine::Button>("Background/Work_Area/Checklists/Paper").disabled = false;
    is_neighbor_on_ = current_visitor() != nullptr;
}

void Office_Nightmare::_dress_new_visitor(Visitor& visitor) {
    if (visitor.name_char == "Clown" || visitor.name_char == "Chester") visitor.nightmare_mode();
    if (visitor.name_char != "Visitor") return;
    // The secret visitor comes as tonight's list has it.
    if (today_42) {
        today_42 = false;
        visitor.select_visitor(true, false);
    } else if (today_peach) {
        today_peach = false;
        visitor.select_visitor(false, true);
    } else if (today_nurse) {
        today_nurse = false;
        visitor.select_visitor(false, false);
    }
}

void Office_Nightmare::_spawn_character(const std::string& scene) {
    // A paper left open from the last visitor is closed before the next one hands over its own.
    _close_visitor_papers();
    // A doppelganger of a resident who is not on tonight's list answers with the excuse, as a
    // resident who comes although not on the list does.
    if (is_doppel && !list_has(today_list_char, key_of(current_char))) is_not_on_today_list = true;
    OfficeCore::_spawn_character(scene);
}

void Office_Nightmare::_close_visitor_papers() {
    if (get<engine::Node2D>("Camera/ID").visible) _on_id_exit_pressed();
    if (get<engine::Node2D>("Camera/Entry_Request").visible) _on_exit_Entry_pressed();
}

}  // namespace game
