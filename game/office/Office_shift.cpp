// Who comes to the window this shift, in which order, and today's list on its paper.
#include <algorithm>

#include "engine/core/SceneTree.hpp"
#include "game/art/PictureNames.hpp"
#include "game/office/Office.hpp"
#include "game/office/OfficeLook.hpp"

namespace game {

namespace {

int slot_of(const std::string& key) { return Global::char_slot(key); }

const std::vector<NotTodayRow>& not_today_table() {
    static const std::vector<NotTodayRow> table = not_today_rows(DAY_ROSTER);
    return table;
}

}  // namespace

void Office::_make_characters_list() {
    const int normal = random->randi_range(MIN_NUMBER_NORMAL_CHAR, MAX_NUMBER_NORMAL_CHAR);
    const int special = random->randi_range(MIN_NUMBER_SPECIAL_CHAR, MAX_NUMBER_SPECIAL_CHAR);
    const int doppel = random->randi_range(MIN_NUMBER_DOPPEL_CHAR, MAX_NUMBER_DOPPEL_CHAR);
    _set_chars_on_list(normal, 0);
    auto& g = G();
    g.today_list = make_key_list(normal_char_level_list);
    // From here on the two fields are one list: whoever lets a resident in takes it off both.
    g.char_out_home_list = g.today_list;
    g.update_char_at_home_list();
    _set_chars_on_not_today_list();
    _set_chars_on_list(special, 1);
    _set_chars_on_list(doppel, 2);
    _create_level_list();
    _update_today_list();
}

void Office::_set_chars_on_list(int type_amount, int list) {
    auto& g = G();
    if (list == 0) {
        while (static_cast<int>(normal_char_level_list.size()) < type_amount) {
            const std::string& key = Global::CHAR_LIST[static_cast<size_t>(random->randi_range(0, 19))];
            if (list_has(normal_char_level_list, key)) continue;
            normal_char_level_list.push_back(key);
            ++g.chars_on_level;
        }
    } else if (list == 1) {
        while (static_cast<int>(special_char_level_list.size()) < type_amount) {
            const std::string& name = Global::SPECIAL_LIST[static_cast<size_t>(random->randi_range(0, 1))];
            if (!list_has(special_char_level_list, name)) special_char_level_list.push_back(name);
        }
    } else if (list == 2) {
        for (int i = 0; i < type_amount; ++i) {
            std::string key;
            if (random->randi_range(0, 2) == 0 && !g.char_out_home_list->empty()) {
                const auto& out = *g.char_out_home_list;
                key = out[static_cast<size_t>(random->randi_range(0, static_cast<int>(out.size()) - 1))];
            } else {
                key = Global::CHAR_LIST[static_cast<size_t>(random->randi_range(0, 19))];
            }
            doppel_char_level_list.push_back(key + "_Doppel");
            ++g.doppels_on_level;
        }
    }
}

void Office::_set_chars_on_not_today_list() {
    const int attempts = random->randi_range(MIN_CHARS_NOT_TODAY, MAX_CHARS_NOT_TODAY);
    for (int i = 0; i < attempts; ++i) {
        const int length = static_cast<int>(G().char_not_today_list->size());
        if (length == 0) return;
        // The draw picks a row of the fixed table, not an element of the shrinking list.
        const auto& row = not_today_table()[static_cast<size_t>(random->randi_range(0, length - 1))];
        _update_list_not_today(row.slot, row.flatmate);
    }
}

void Office::_update_list_not_today(int n, int m) {
    auto& g = G();
    const std::string& key = Global::CHAR_LIST[static_cast<size_t>(n)];
    if (!list_has(*g.char_at_home_list, key)) return;
    if (m >= 0 && !list_has(*g.char_at_home_list, Global::CHAR_LIST[static_cast<size_t>(m)])) return;
    normal_char_not_today_level_list.push_back(key + "_Today");
    g.char_out_home_list->push_back(key);
    list_erase(*g.char_at_home_list, key);
    ++g.chars_on_level;
    list_erase(*g.char_not_today_list, key);
}

void Office::_create_level_list() {
    std::vector<std::string> pool = normal_char_level_list;
    pool.insert(pool.end(), special_char_level_list.begin(), special_char_level_list.end());
    pool.insert(pool.end(), doppel_char_level_list.begin(), doppel_char_level_list.end());
    pool.insert(pool.end(), normal_char_not_today_level_list.begin(), normal_char_not_today_level_list.end());
    while (!pool.empty()) {
        const int i = random->randi_range(0, static_cast<int>(pool.size()) - 1);
        chars_level_list.push_back(pool[static_cast<size_t>(i)]);
        pool.erase(pool.begin() + i);
    }
}

void Office::_update_today_list() {
    for (const auto& key : normal_char_level_list) {
        engine::Node* slot = nullptr;
        for (int i = 1; i <= 8 && !slot; ++i) {
            auto& s = n(std::string("Camera/Today_list/Names/0") + char('0' + i));
            if (!s.visible) slot = &s;
        }
        if (!slot) slot = &n("Camera/Today_list/Names/09");
        slot->get<engine::Label>("Info").text = _set_text_info(key);
        look::set_photo(slot->get<engine::Sprite>("Photo"), _set_texture_today(key));
        slot->visible = true;
    }
}

std::string Office::_set_text_info(const std::string& name_code) const {
    const ResidentRecord& r = Global::day_record_at(slot_of(name_code));
    return r.NAME + "\n" + r.LAST_NAME + "\n" +
           (G().language == SPANISH_VALUE ? r.APARTMENT_NUMBER_SPANISH : r.APARTMENT_NUMBER_ENGLISH);
}

std::string Office::_set_texture_today(const std::string& name_code) const {
    const int slot = slot_of(name_code);
    return slot < 0 ? "" : art::pictures::smallest_photo(DAY_ROSTER[static_cast<size_t>(slot)].photo);
}

void Office::_show_today_list(bool value) {
    n<engine::Button>("Camera/Today_list/Today_Exit").disabled = value;
    n("Camera/Today_list").visible = value;
    n("Background/Work_Area/Today_list").visible = !value;
    auto& button = n<engine::Button>("Background/Work_Area/Today_list/Today_List_Button");
    button.visible = value;
    button.disabled = value;
    n("Background/Work_Area/Today_list/Today_List_Sprite").visible = !value;
    _play_sfx(4);
}

void Office::_on_today_list_button_pressed() {
    _set_last_mouse_position();
    papers_list_update(2, 0);
    _play_sfx(4);
    auto& view = n<engine::Node2D>("Camera/Today_list");
    view.position = G().fixed_camera ? TODAY_LIST_OPEN_POS_FIXED : TODAY_LIST_OPEN_POS;
    view.visible = true;
    _set_case_danger_button_status();
    _ui_disabled(true);
    n("Background/Work_Area/Today_list/Today_List_Sprite").visible = false;
    _set_ui_phone_disabled(true);
}

void Office::_on_today_exit_pressed() {
    _set_mouse_new_position();
    papers_list_update(2, 1);
    _play_sfx(4);
    n("Camera/Today_list").visible = false;
    if (_nothing_on_camera()) {
        _ui_disabled(false);
        n("Background/Work_Area/Today_list/Today_List_Sprite").visible = true;
    }
}

}  // namespace game
