// Who comes to the window this shift, in which order, and today's list on its paper.
#include <algorithm>

#include "engine/core/SceneTree.hpp"
#include "game/art/PictureNames.hpp"
#include "game/office/OfficeCore.hpp"
#include "game/office/OfficeLook.hpp"
#include "game/office/ShiftPlan.hpp"

namespace game {

namespace {

// The result can be negative, which _set_texture_today checks before using it as an index.
int slot_of(const std::string& key) { return Global::char_slot(key); }

}  // namespace

// Draws up the shift and spreads it over the office's own lists and the shared game state. The
// at-home and not-today lists are read through their pointers, so both must exist before the call.
void OfficeCore::_make_characters_list() {
    auto& g = G();
    ShiftPlan plan = plan_shift(*random, config_, _shift_roster(), *g.char_at_home_list,
                                *g.char_not_today_list, _secret_visitor_tonight());
    normal_char_level_list = plan.residents;
    normal_char_not_today_level_list = plan.not_today;
    special_char_level_list = plan.specials;
    doppel_char_level_list = plan.doppelgangers;
    chars_level_list = plan.queue;
    // Added to the running totals, not assigned: 5 residents and 2 not on today's list raise the
    // count by 7. Special visitors are not counted.
    g.chars_on_level += static_cast<int>(plan.residents.size() + plan.not_today.size());
    g.doppels_on_level += static_cast<int>(plan.doppelgangers.size());
    // From here on the two fields are one list: whoever lets a resident in takes it off both.
    g.today_list = make_key_list(std::move(plan.out_home));
    g.char_out_home_list = g.today_list;
    *g.char_at_home_list = std::move(plan.at_home);
    *g.char_not_today_list = std::move(plan.not_today_left);
    _update_today_list();
}

// Gives each resident of the shift the first hidden slot. Slots already shown are left alone, so a
// second call continues after them.
void OfficeCore::_update_today_list() {
    for (const auto& key : normal_char_level_list) {
        engine::Node* slot = nullptr;
        for (int i = 1; i <= 8 && !slot; ++i) {
            auto& s = n(std::string("Camera/Today_list/Names/0") + char('0' + i));
            if (!s.visible) slot = &s;
        }
        // Reached when the first eight are taken. Slot 09 is used without a test, so it receives
        // the ninth resident and any later one.
        if (!slot) slot = &n("Camera/Today_list/Names/09");
        slot->get<engine::Label>("Info").text = _set_text_info(key);
        look::set_photo(slot->get<engine::Sprite>("Photo"), _set_texture_today(key));
        // Marks the slot as taken, which the search for the next resident relies on.
        slot->visible = true;
    }
}

std::string OfficeCore::_set_text_info(const std::string& name_code) const {
    const ResidentRecord& r = Global::day_record_at(slot_of(name_code));
    return r.NAME + "\n" + r.LAST_NAME + "\n" +
           (G().language == SPANISH_VALUE ? r.APARTMENT_NUMBER_SPANISH : r.APARTMENT_NUMBER_ENGLISH);
}

std::string OfficeCore::_set_texture_today(const std::string& name_code) const {
    const int slot = slot_of(name_code);
    // A key without a slot gives an empty name instead of reading outside the roster.
    return slot < 0 ? "" : art::pictures::smallest_photo(DAY_ROSTER[static_cast<size_t>(slot)].photo);
}

void OfficeCore::_show_today_list(bool value) {
    n<engine::Button>("Camera/Today_list/Today_Exit").disabled = value;
    n("Camera/Today_list").visible = value;
    n("Background/Work_Area/Today_list").visible = !value;
    auto& button = n<engine::Button>("Background/Work_Area/Today_list/Today_List_Button");
    button.visible = value;
    button.disabled = value;
    n("Background/Work_Area/Today_list/Today_List_Sprite").visible = !value;
    _play_sfx(OfficeSound::Paper);
}

void OfficeCore::_on_today_list_button_pressed() {
    _set_last_mouse_position();
    papers_list_update(2, 0);
    _play_sfx(OfficeSound::Paper);
    auto& view = n<engine::Node2D>("Camera/Today_list");
    // Chosen at each opening, so a changed camera setting applies the next time the list is
    // opened.
    view.position = G().fixed_camera ? TODAY_LIST_OPEN_POS_FIXED : TODAY_LIST_OPEN_POS;
    view.visible = true;
    _set_case_danger_button_status();
    _ui_disabled(true);
    n("Background/Work_Area/Today_list/Today_List_Sprite").visible = false;
    _set_ui_phone_disabled(true);
}

void OfficeCore::_on_today_exit_pressed() {
    _set_mouse_new_position();
    // Paper 2 again, with 1 here where opening passes 0.
    papers_list_update(2, 1);
    _play_sfx(OfficeSound::Paper);
    n("Camera/Today_list").visible = false;
    // If something else is still open, the desk stays disabled and the still picture stays hidden.
    if (_nothing_on_camera()) {
        _ui_disabled(false);
        n("Background/Work_Area/Today_list/Today_List_Sprite").visible = true;
    }
}

}  // namespace game
