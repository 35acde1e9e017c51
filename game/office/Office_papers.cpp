// The visitor's ID card and entry request: handed over, opened, closed, taken off the desk.
#include "engine/core/SceneTree.hpp"
#include "game/office/OfficeCore.hpp"
#include "game/office/OfficeLook.hpp"

namespace game {

// Fills the card in the close-up view, then shows the card on the desk. The close-up itself isn't
// opened here; that waits for _on_id_button_pressed.
void OfficeCore::set_id(const std::string& id_name, const std::string& id_last_name,
                        const std::string& id_number, const std::string& exp_id, const std::string& photo) {
    n<engine::Label>("Camera/ID/Name").text = id_name;
    n<engine::Label>("Camera/ID/Last Name").text = id_last_name;
    n<engine::Label>("Camera/ID/Number").text = id_number;
    n<engine::Label>("Camera/ID/Date").text = exp_id;
    n("Background/Work_Area/ID").visible = true;
    auto& p = n<engine::Sprite>("Camera/ID/Photo");
    look::set_photo(p, photo);
    p.visible = true;
    // There may be no current visitor, in which case the card is still put on the desk.
    if (Visitor* v = current_visitor()) v->dont_show_id = false;
    // While another view covers the desk, the button isn't enabled, so a card handed over at that
    // moment can't open on top of it.
    if (_nothing_on_camera()) n<engine::Button>("Background/Work_Area/ID/ID_Button").disabled = false;
    _play_sfx(OfficeSound::Paper);
}

// Works like set_id for the entry request: text and photo first, then the desk copy, its button
// and the sound.
void OfficeCore::set_entry_request(const std::string& entry_name, const std::string& entry_last_name,
                                   const std::string& entry_apartment, const std::string& entry_reason,
                                   const std::string& entry_photo) {
    n<engine::Label>("Camera/Entry_Request/Name_Space").text = entry_name;
    n<engine::Label>("Camera/Entry_Request/Last_Name_Space").text = entry_last_name;
    n<engine::Label>("Camera/Entry_Request/Apartment_Space").text = entry_apartment;
    n<engine::Label>("Camera/Entry_Request/Reason_Space").text = entry_reason;
    auto& p = n<engine::Sprite>("Camera/Entry_Request/Photo");
    look::set_photo(p, entry_photo);
    p.visible = true;
    n("Background/Work_Area/Entry_Request").visible = true;
    if (Visitor* v = current_visitor()) v->dont_show_entry_request = false;
    if (_nothing_on_camera()) n<engine::Button>("Background/Work_Area/Entry_Request/Button").disabled = false;
    _play_sfx(OfficeSound::Paper);
}

// The value goes straight to visible: true shows the logo and false hides it. The same holds for
// hide_date_id.
void OfficeCore::hide_ddd_logo_entry(bool value) { n("Camera/Entry_Request/DDD_Logo").visible = value; }

void OfficeCore::hide_date_id(bool value) { n("Camera/ID/Date").visible = value; }

// The paper sound needs at least one paper on the desk, so a repeated call is silent.
void OfficeCore::set_papers_off() {
    auto& id = n("Background/Work_Area/ID");
    auto& entry = n("Background/Work_Area/Entry_Request");
    if (id.visible || entry.visible) _play_sfx(OfficeSound::Paper);
    id.visible = false;
    entry.visible = false;
}

// Opens the close-up as slot 0 of the papers list, where a second argument of 0 marks opening and
// 1 closing. The case is shut, and the desk and the dial are blocked, so the player deals with one
// view at a time.
void OfficeCore::_on_id_button_pressed() {
    _set_last_mouse_position();
    papers_list_update(0, 0);
    _play_sfx(OfficeSound::Paper);
    auto& view = n<engine::Node2D>("Camera/ID");
    view.position = G().fixed_camera ? ID_POS_FIXED : ID_POS;
    view.visible = true;
    _set_case_danger_button_status();
    _ui_disabled(true);
    n("Background/Work_Area/ID/ID_Sprite").visible = false;
    _set_ui_phone_disabled(true);
}

// The view is hidden before _nothing_on_camera is asked, or the card being closed could itself
// count as open and keep the desk blocked.
void OfficeCore::_on_id_exit_pressed() {
    _set_mouse_new_position();
    papers_list_update(0, 1);
    _play_sfx(OfficeSound::Paper);
    n("Camera/ID").visible = false;
    if (_nothing_on_camera()) _ui_disabled(false);
}

// Opens the entry request, slot 1 of the papers list, with the same steps as the ID card;
// _on_exit_Entry_pressed is its counterpart.
void OfficeCore::_on_button_pressed() {
    _set_last_mouse_position();
    papers_list_update(1, 0);
    _play_sfx(OfficeSound::Paper);
    auto& view = n<engine::Node2D>("Camera/Entry_Request");
    view.position = G().fixed_camera ? ENTRY_REQUEST_POS_FIXED : ENTRY_REQUEST_POS;
    view.visible = true;
    _set_case_danger_button_status();
    _ui_disabled(true);
    n("Background/Work_Area/Entry_Request/Paper").visible = false;
    _set_ui_phone_disabled(true);
}

void OfficeCore::_on_exit_Entry_pressed() {
    _set_mouse_new_position();
    papers_list_update(1, 1);
    _play_sfx(OfficeSound::Paper);
    n("Camera/Entry_Request").visible = false;
    // With another view still up the desk stays blocked, and the close of that view makes this
    // check again.
    if (_nothing_on_camera()) _ui_disabled(false);
}

}  // namespace game
