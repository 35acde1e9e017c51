// What the dial, the phone calls and the folders ask of the office.
#include "engine/core/SceneTree.hpp"
#include "game/office/Office.hpp"

namespace game {

void Office::_set_ui_phone_disabled(bool value) { phone_->_set_ui_phone_disabled(value); }

bool Office::_is_folder_open() const { return folders_->_is_folder_open(); }

bool Office::folder_minimized(int f) const { return folders_->minimized(f); }

void Office::_call_event(int number) { phone_->_call_event(number); }

void Office::stop_sfx(int n_sound) {
    if (n_sound == 37 || n_sound == 38) tree()->cancel_delay(delayed_sfx_[n_sound - 37]);
    static const char* const players[] = {"Calling_Tone", "Dial_Tone"};
    if (n_sound == 37 || n_sound == 38)
        n<engine::AudioPlayer>(players[n_sound - 37]).stop();
    else if (n_sound == 6)
        n<engine::AudioPlayer>("Pick_Up_Phone").stop();
    else if (n_sound == 7)
        n<engine::AudioPlayer>("Hang_Down_Phone").stop();
}

void Office::hide_caption(bool complete) {
    if (!G().accessibility_option) return;
    if (complete) n<engine::Label>("Camera/Accessibility_Panel/Label").set_visible_ratio(1.0);
    _hide_accesibility_text();
}

bool Office::is_checklist_shown() const { return n("Camera/Checklist").visible; }

bool Office::is_checklist_open() const { return n("Camera/Checklist").visible && !checklist_minimize_flag; }

void Office::set_checklist_button_visible(bool visible) {
    n("Background/Work_Area/Checklists/Paper").visible = visible;
}

void Office::close_minimised_folders() { folders_->close_minimised(); }

void Office::set_paper_buttons_lifted(bool lifted) {
    const engine::Vec2 place = lifted ? engine::Vec2{0, Y_VALUE_MOVE_OBJECTS} : engine::Vec2{0, 0};
    n<engine::Node2D>("Background/Work_Area/ID/ID_Button").position = place;
    n<engine::Node2D>("Background/Work_Area/Entry_Request/Button").position = place;
}

bool Office::is_case_open() const { return n<engine::Button>("Background/Danger/Case_Close").button_pressed; }

void Office::set_case_disabled(bool value) {
    n<engine::Button>("Background/Danger/Case_Close").disabled = value;
}

void Office::set_danger_button_disabled(bool value) {
    n<engine::Button>("Background/Danger/Button_Danger").disabled = value;
}

void Office::reset_case_and_hide_danger() {
    _set_case_danger_button_status();
    n("Background/Danger/Button_Danger").visible = false;
}

bool Office::is_alarm_light_shown() const { return n("Background/Alarm_Light").visible; }

void Office::disable_door_buttons() {
    n<engine::Button>("Background/Work_Area/Door_Access/Lock").disabled = true;
    n<engine::Button>("Background/Work_Area/Door_Access/Unlock").disabled = true;
}

void Office::start_cleaning() {
    is_3312_active = true;
    G().is_3312_active = true;
}

void Office::show_call_answer(bool show_skip) {
    n("Camera/Text").visible = true;
    if (show_skip) n("Camera/Text/Skip").visible = true;
    add_text_call();
}

void Office::stop_call_line_timer() { time_between_text_call_->stop(); }

double Office::camera_x() const { return camera_->position.x; }

}  // namespace game
