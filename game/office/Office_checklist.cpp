// The checklist: a tick or a cross for each of four points, questioning and completion.
#include "engine/core/SceneTree.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

namespace {

// Runs the checklist, whose state lives in the scene: a row is ticked or crossed when its mark
// node is visible. Each press on a mark recounts the rows and decides whether the Complete button
// shows and with which text. Pressing that button either questions the visitor about the crossed
// rows or, with no cross, completes the checklist and closes it. While open, the checklist is
// paper 3 of the desk's stack; minimising takes it off the stack but keeps its marks, while
// closing clears them.
std::string row_name(const char* kind, int row) {
    // Builds the path with one digit, so row must be 1 to 9: "Check_" and 2 give
    // "Camera/Checklist/Check_02".
    return std::string("Camera/Checklist/") + kind + "0" + char('0' + row);
}

}  // namespace

// Saves the pointer's place first; the handlers that minimise or close the checklist take it back
// through _set_mouse_new_position().
void OfficeCore::_on_paper_pressed() {
    _set_last_mouse_position();
    papers_list_update(3, 0);
    _update_z_ordering(3);
    _play_sfx(OfficeSound::Paper);
    n("Camera/Checklist").visible = true;
    n("Background/Work_Area/Checklists/Paper").visible = false;
    _ui_disabled(true);
    _set_case_danger_button_status();
}

void OfficeCore::_reset_checklist_marks() {
    for (int r = 1; r <= 4; ++r) {
        n(row_name("Check_", r)).visible = false;
        n(row_name("Cross_", r)).visible = false;
        n<engine::Button>(row_name("Check_bt_", r)).set_pressed(false, false);
        n<engine::Button>(row_name("Cross_bt_", r)).set_pressed(false, false);
    }
    // With these flags cleared, _question_neighbor can ask about all four rows again.
    auto& g = G();
    g.is_id_wrong_answer = g.is_appearance_wrong_answer = g.is_entry_request_wrong_answer =
        g.is_today_list_wrong_answer = false;
    n("Camera/Checklist/Complete").visible = false;
}

void OfficeCore::_on_exit_pressed() {
    _set_mouse_new_position();
    _play_sfx(OfficeSound::Paper);
    _reset_checklist_marks();
    n("Camera/Checklist").visible = false;
    n("Background/Work_Area/Checklists/Paper").visible = true;
    if (checklist_minimize_flag) _checklist_minimize_options();
    // Must follow both the hiding, since _nothing_on_camera() counts an open checklist, and the
    // minimise reset, which locks the desk again.
    if (_nothing_on_camera()) _ui_disabled(false);
    // The checklist leaves the stack before code 4 is passed, because code 4 hands the controls to
    // whichever paper is on top by then.
    papers_list_update(3, 1);
    _update_z_ordering(4);
}

void OfficeCore::_checklist_minimize_options() {
    checklist_minimize_flag = false;
    n<engine::Node2D>("Camera/Checklist").position = CHECKLIST_POS;
    _ui_disabled(true);
    _set_ui_phone_disabled(true);
    set_minimize_pictures(n<engine::Button>("Camera/Checklist/Minimize_Max"), false);
    _update_z_ordering(3);
}

void OfficeCore::_on_minimize_max_pressed() {
    _play_sfx(OfficeSound::Paper);
    auto& view = n<engine::Node2D>("Camera/Checklist");
    if (!checklist_minimize_flag) {
        _set_mouse_new_position();
        // Set before papers_list_update, whose zone refresh reads this flag and leaves the body
        // zone of a minimised checklist enabled.
        checklist_minimize_flag = true;
        papers_list_update(3, 1);
        _update_z_ordering(4);
        view.z_index = Z_ORDERING_MINIMIZE;
        view.position = G().fixed_camera ? CHECKLIST_MINIMIZE_POS_FIXED : CHECKLIST_MINIMIZE_POS;
        set_minimize_pictures(n<engine::Button>("Camera/Checklist/Minimize_Max"), true);
        // The desk is freed only when nothing else covers it; if just the phone view is open, only
        // the phone's controls come back.
        if (_nothing_on_camera())
            _ui_disabled(false);
        else if (_nothing_on_camera_but_phone_ui())
            _set_ui_phone_disabled(false);
    } else {
        _set_last_mouse_position();
        _checklist_minimize_options();
        papers_list_update(3, 0);
    }
}

void OfficeCore::_on_check_bt_pressed(int row) {
    _play_sfx(OfficeSound::CheckWrite);
    // The mark follows the button's toggle state, so a second press on the same tick clears it.
    // The cross of the row is always removed, which keeps the two exclusive.
    n(row_name("Check_", row)).visible = n<engine::Button>(row_name("Check_bt_", row)).button_pressed;
    n(row_name("Cross_", row)).visible = false;
    n<engine::Button>(row_name("Cross_bt_", row)).set_pressed(false, false);
    _check_counting();
}

void OfficeCore::_on_cross_bt_pressed(int row) {
    _play_sfx(OfficeSound::CheckWrite);
    n(row_name("Check_", row)).visible = false;
    n<engine::Button>(row_name("Check_bt_", row)).set_pressed(false, false);
    n(row_name("Cross_", row)).visible = n<engine::Button>(row_name("Cross_bt_", row)).button_pressed;
    _check_counting();
}

// One cross is enough to show the button, while ticks must fill all four rows. Ticks on rows 1 to
// 3 with row 4 blank keep it hidden; a lone cross on row 2 shows it.
void OfficeCore::_check_counting() {
    bool all_marked = true, any_cross = false;
    for (int r = 1; r <= 4; ++r) {
        const bool tick = n(row_name("Check_", r)).visible, cross = n(row_name("Cross_", r)).visible;
        all_marked = all_marked && (tick || cross);
        any_cross = any_cross || cross;
    }
    if (is_neighbor_on_ && (all_marked || any_cross) && _may_question(current_char))
        _complete_checklist_options();
    else
        n("Camera/Checklist/Complete").visible = false;
}

void OfficeCore::_complete_checklist_options() {
    bool any_cross = false;
    for (int r = 1; r <= 4; ++r) any_cross = any_cross || n(row_name("Cross_", r)).visible;
    auto& complete = n<engine::Button>("Camera/Checklist/Complete");
    complete.text = any_cross ? _tr("Question the individual", "Interrogar al individuo", "询问个人")
                              : _tr("Complete checklist", "Completar lista", "完成检查清单");
    complete.visible = true;
}

void OfficeCore::_on_complete_pressed() {
    if (!is_neighbor_on_) return;
    bool cross[4];
    bool any_cross = false;
    // The assignment stands left of the ||, so all four entries of cross are filled even after the
    // first cross is found.
    for (int r = 1; r <= 4; ++r) any_cross = (cross[r - 1] = n(row_name("Cross_", r)).visible) || any_cross;
    if (any_cross) {
        _question_neighbor(cross[0], cross[1], cross[2], cross[3]);
        _on_minimize_max_pressed();
        if (n("Camera/Entry_Request").visible) _on_exit_Entry_pressed();
        if (n("Camera/ID").visible) _on_id_exit_pressed();
        if (n("Camera/Today_list").visible) _on_today_exit_pressed();
        for (int i = 0; i < 3; ++i)
            if (open_view(4 + i).visible && !folder_minimized(i)) folders_->_on_minimize_max_pressed(i);
        return;
    }
    // Set before _on_exit_pressed(), whose _ui_disabled(false) reads it and then keeps the
    // checklist's desk button disabled.
    G().checklist_complete = true;
    _complete_neighbor();
    _on_exit_pressed();
}

// Sends code -2, then r + 1 for each crossed row whose flag is not yet set, and -1 if no row was
// left to ask. With rows 1 and 3 crossed and the first flag set, the codes are -2 and 3. The
// dialogue starts once, after the last code.
void OfficeCore::_question_neighbor(bool value_01, bool value_02, bool value_03, bool value_04) {
    Visitor* visitor = current_visitor();
    if (!visitor) return;
    auto& g = G();
    const bool crossed[4] = {value_01, value_02, value_03, value_04};
    const bool* asked[4] = {&g.is_id_wrong_answer, &g.is_appearance_wrong_answer,
                            &g.is_entry_request_wrong_answer, &g.is_today_list_wrong_answer};
    visitor->change_current_text(-2);
    bool sent = false;
    for (int r = 0; r < 4; ++r)
        if (crossed[r] && !*asked[r]) {
            visitor->change_current_text(r + 1);
            sent = true;
        }
    if (!sent) visitor->change_current_text(-1);
    text_selection();
}

void OfficeCore::_complete_neighbor() {
    if (Visitor* visitor = current_visitor()) {
        visitor->change_current_text(5);
        text_selection();
    }
}

// Puts the checklist away without touching the paper stack, the saved pointer places or the desk's
// enabled state, unlike _on_exit_pressed().
void OfficeCore::_set_checklist_close_values() {
    _play_sfx(OfficeSound::Paper);
    _reset_checklist_marks();
    n("Camera/Checklist").visible = false;
    n("Background/Work_Area/Checklists/Paper").visible = true;
    checklist_minimize_flag = false;
    n<engine::Node2D>("Camera/Checklist").position = CHECKLIST_POS;
    set_minimize_pictures(n<engine::Button>("Camera/Checklist/Minimize_Max"), false);
}

}  // namespace game
