// What the dial, the phone calls and the folders ask of the office.
#include "engine/core/SceneTree.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

// The dial keeps its own state in phone_, so office code that opens a paper blocks it through this
// call.
void OfficeCore::_set_ui_phone_disabled(bool value) { phone_->_set_ui_phone_disabled(value); }

bool OfficeCore::_is_folder_open() const { return folders_->_is_folder_open(); }

bool OfficeCore::folder_minimized(int f) const { return folders_->minimized(f); }

void OfficeCore::_call_event(int number) { phone_->_call_event(number); }

// Stops the sounds numbered 37, 38, 6 and 7; any other number is ignored. The first two map to the
// table by subtracting 37, so 37 gives index 0, Calling_Tone, and 38 gives index 1, Dial_Tone.
void OfficeCore::stop_sfx(int n_sound) {
    // A tone may still be waiting to start. Its delay is cancelled first, or it would begin after
    // the player was stopped.
    if (n_sound == 37 || n_sound == 38) tree()->cancel_delay(delayed_sfx_[n_sound - 37]);
    static const char* const players[] = {"Calling_Tone", "Dial_Tone"};
    if (n_sound == 37 || n_sound == 38)
        n<engine::AudioPlayer>(players[n_sound - 37]).stop();
    else if (n_sound == 6)
        n<engine::AudioPlayer>("Pick_Up_Phone").stop();
    else if (n_sound == 7)
        n<engine::AudioPlayer>("Hang_Down_Phone").stop();
}

// With complete set, the whole text is revealed before the caption is hidden. Without the
// accessibility option nothing happens.
void OfficeCore::hide_caption(bool complete) {
    if (!G().accessibility_option) return;
    if (complete) n<engine::Label>("Camera/Accessibility_Panel/Label").set_visible_ratio(1.0);
    _hide_accesibility_text();
}

bool OfficeCore::is_checklist_shown() const { return n("Camera/Checklist").visible; }

// A minimised checklist is still visible, so being open needs both tests, while is_checklist_shown
// counts the minimised one too.
bool OfficeCore::is_checklist_open() const {
    return n("Camera/Checklist").visible && !checklist_minimize_flag;
}

void OfficeCore::set_checklist_button_visible(bool visible) {
    n("Background/Work_Area/Checklists/Paper").visible = visible;
}

void OfficeCore::close_minimised_folders() { folders_->close_minimised(); }

// The positions are set outright, not added to, so lifting twice moves the buttons no further, and
// {0, 0} puts them back.
void OfficeCore::set_paper_buttons_lifted(bool lifted) {
    const engine::Vec2 place = lifted ? engine::Vec2{0, Y_VALUE_MOVE_OBJECTS} : engine::Vec2{0, 0};
    n<engine::Node2D>("Background/Work_Area/ID/ID_Button").position = place;
    n<engine::Node2D>("Background/Work_Area/Entry_Request/Button").position = place;
}

bool OfficeCore::is_case_open() const {
    return n<engine::Button>("Background/Danger/Case_Close").button_pressed;
}

void OfficeCore::set_case_disabled(bool value) {
    n<engine::Button>("Background/Danger/Case_Close").disabled = value;
}

void OfficeCore::set_danger_button_disabled(bool value) { nodes_.danger_button->disabled = value; }

// The case is shut before the button goes, so no open glass is left over an empty place.
void OfficeCore::reset_case_and_hide_danger() {
    _set_case_danger_button_status();
    nodes_.danger_button->visible = false;
}

// Tells whether the light is lit, not whether the alarm is on: under the epilepsy option the
// danger button raises the alarm without this light.
bool OfficeCore::is_alarm_light_shown() const { return n("Background/Alarm_Light").visible; }

// Blocks both buttons without showing the covers that _set_unlock_buttons would bring up.
void OfficeCore::disable_door_buttons() {
    n<engine::Button>("Background/Work_Area/Door_Access/Lock").disabled = true;
    n<engine::Button>("Background/Work_Area/Door_Access/Unlock").disabled = true;
}

// The same flag is held by the office and by the global state, and both copies have to change
// together.
void OfficeCore::start_cleaning() {
    is_3312_active = true;
    G().is_3312_active = true;
}

void OfficeCore::show_call_answer(bool show_skip) {
    nodes_.dialogue->visible = true;
    // The skip button is turned on here but not off: with show_skip false it keeps the state it
    // had.
    if (show_skip) n("Camera/Text/Skip").visible = true;
    add_text_call();
}

void OfficeCore::stop_call_line_timer() { time_between_text_call_->stop(); }

double OfficeCore::camera_x() const { return camera_->position.x; }

}  // namespace game
