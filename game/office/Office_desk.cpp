// What all desk papers share: the stack of open papers, their drawing order, which paper answers the
// pointer, a click outside the top paper, the pointer's return and the desk's enabled state.
#include <algorithm>

#include "engine/core/SceneTree.hpp"
#include "game/office/OfficeCore.hpp"
#include "game/office/OfficeLayers.hpp"
#include "game/office/Papers.hpp"

namespace game {

// Manages the papers as codes 0 to 7, which index PAPERS and the node pointers cached here, so
// this must run before the other functions use them. Opening or closing a paper changes
// papers_open_list, and that change refreshes the pointer zones so that only the top paper's are
// switched on. The zones set flags as the pointer moves, and a click reads those flags to close or
// minimise one paper. The checklist (3) and the folders (4 to 6) are stackable and can be
// minimised; the others can only be closed. Apart from this, the desk underneath is locked and
// unlocked as a whole.
void OfficeCore::_find_nodes() {
    nodes_.shutter = &n<engine::Node2D>("Background/Window");
    nodes_.corridor = &n<engine::Node2D>("Background/Back");
    nodes_.danger_button = &n<engine::Button>("Background/Danger/Button_Danger");
    nodes_.dialogue = &n<engine::Node2D>("Camera/Text");
    nodes_.answer_edit = &n("Camera/Question/TextEdit");
    nodes_.characters = &n("Characters");
    for (int code = 0; code < PAPER_COUNT; ++code)
        nodes_.papers[code] = &n<engine::Node2D>(PAPERS[code].view);
}

engine::Node2D& OfficeCore::open_view(int code) const { return *nodes_.papers[code]; }

// Function 0 puts a paper on the stack and 1 takes it off; other values do nothing, not even the
// zone refresh.
void OfficeCore::papers_list_update(int n_code, int function) {
    if (function == 0) {
        papers_open_list.push_back(n_code);
    } else if (function == 1) {
        // The search skips the first entry, which is a fixed base that is never removed. The list
        // must therefore hold at least one entry, and a code that is not found is ignored.
        auto it = std::find(papers_open_list.begin() + 1, papers_open_list.end(), n_code);
        if (it != papers_open_list.end()) papers_open_list.erase(it);
    } else {
        return;
    }
    _check_area_2d_zones();
}

void OfficeCore::_update_z_ordering(int n_code) {
    // 0..2 raise folder A..C, 3 the checklist; 4 gives the top paper its controls back.
    if (n_code == 4) {
        if (top_paper() != -1) _update_mouse_filter(0, top_paper());
        return;
    }
    if (n_code < 0 || n_code > 3) return;
    // Turns the argument into a paper code: 3 stays 3, while folder B, passed as 1, becomes paper
    // 5.
    const int raised = n_code == 3 ? 3 : 4 + n_code;
    open_view(raised).z_index = Z_ORDERING_OPEN;
    _update_mouse_filter(0, raised);
    // Papers 0 to 2 only lose their controls here; their drawing order is not changed.
    for (int code : {0, 1, 2})
        if (open_view(code).visible) _update_mouse_filter(1, code);
    for (int code = 3; code <= 6; ++code) {
        if (code == raised) continue;
        auto& view = open_view(code);
        // Other stackable papers inside the stack's range sink by one step, which keeps their
        // order among themselves. A z_index outside the range is left alone, along with that
        // paper's controls.
        if (view.z_index >= Z_ORDERING_STACK_LOWEST && view.z_index <= Z_ORDERING_STACK_HIGHEST) {
            view.z_index -= 1;
            _update_mouse_filter(1, code);
        }
    }
    if (open_view(7).visible) _update_mouse_filter(1, 7);
}

// Note the sense of value: 0 lets the paper's buttons take the pointer (Stop), any other value
// makes them ignore it. Only the buttons are switched, not the zones.
void OfficeCore::_update_mouse_filter(int value, int object) {
    const auto filter = value == 0 ? engine::MouseFilter::Stop : engine::MouseFilter::Ignore;
    auto set = [&](const std::string& path) { n<engine::Control>(path).mouse_filter = filter; };
    switch (object) {
        case 0:
            set("Camera/ID/ID_Exit");
            break;
        case 1:
            set("Camera/Entry_Request/Exit");
            break;
        case 2:
            set("Camera/Today_list/Today_Exit");
            break;
        case 3:
            for (const char* c : {"Exit", "Minimize_Max", "Complete"})
                set(std::string("Camera/Checklist/") + c);
            for (int r = 1; r <= 4; ++r) {
                set("Camera/Checklist/Check_bt_0" + std::to_string(r));
                set("Camera/Checklist/Cross_bt_0" + std::to_string(r));
            }
            break;
        case 4:
        case 5:
        case 6: {
            const std::string view = PAPERS[object].view;
            for (int r = 1; r <= 4; ++r) set(view + "/Room0" + std::to_string(r));
            set(view + "/Minimize_Max");
            set(view + "/Exit");
            break;
        }
        case 7:
            set("Camera/Morvasco/Exit_Morvasco");
            break;
        default:
            break;
    }
}

void OfficeCore::_check_area_2d_zones() {
    const int top = top_paper();
    // With no paper on top the zones stay as they are; the top_paper() test in _zone_entered then
    // keeps an outside zone from raising its flag.
    if (top == -1) return;
    for (int code = 0; code < 8; ++code) _set_area_2d(code, code == top);
}

// Switching on is delayed by AREA_2D_TIME and checked again when the time is up, while switching
// off takes effect at once.
void OfficeCore::_set_area_2d(int code, bool value) {
    auto& outside = n<engine::PointerZone>(PAPERS[code].outside);
    auto& body = n<engine::PointerZone>(PAPERS[code].body);
    const bool minimized =
        code == 3 ? checklist_minimize_flag : stackable(code) && folder_minimized(code - 4);
    if (value) {
        tree()->after(*this, AREA_2D_TIME, [this, code] {
            // Acts on the stack as it is now: a paper covered in the meantime stays off.
            if (top_paper() != code) return;
            n<engine::PointerZone>(PAPERS[code].outside).disabled = false;
            const bool min_now =
                code == 3 ? checklist_minimize_flag : stackable(code) && folder_minimized(code - 4);
            if (!stackable(code) || !min_now) n<engine::PointerZone>(PAPERS[code].body).disabled = false;
        });
        return;
    }
    outside.disabled = true;
    // The flag is cleared by hand along with the zone, so a pointer that was resting there does
    // not leave a true flag for the next click to act on.
    switch (code) {
        case 0:
            is_on_exit_id_zone = false;
            break;
        case 1:
            is_on_exit_entry_zone = false;
            break;
        case 2:
            is_on_exit_today_list_zone = false;
            break;
        case 3:
            is_on_minimize_checklist_zone = false;
            break;
        case 7:
            is_on_exit_morvasco_zone = false;
            break;
        default:
            is_on_minimize_folder_zone[code - 4] = false;
            break;
    }
    // A minimised paper keeps its body zone, so the pointer resting on it is still noticed and can
    // suspend the top paper.
    if (!stackable(code) || !minimized) body.disabled = true;
    // Drops the flag for the paper's body as well, and schedules the check that may switch the top
    // paper's zones back on.
    if (stackable(code)) _zone_exited(code, false);
}

// Whether the pointer is outside paper `code` (over the zone that closes or minimises it).
bool& OfficeCore::_outside_flag(int code) {
    switch (code) {
        case 0:
            return is_on_exit_id_zone;
        case 1:
            return is_on_exit_entry_zone;
        case 2:
            return is_on_exit_today_list_zone;
        case 3:
            return is_on_minimize_checklist_zone;
        case 7:
            return is_on_exit_morvasco_zone;
        // Papers 4 to 6 end here as folders 0 to 2, so callers must keep to codes 0 to 7.
        default:
            return is_on_minimize_folder_zone[code - 4];
    }
}

void OfficeCore::_zone_entered(int code, bool outside) {
    if (outside) {
        // Only the top paper may be closed by a click outside it.
        if (top_paper() != code) return;
        _outside_flag(code) = true;
        return;
    }
    if (!stackable(code)) {
        // Over the paper itself: not outside it.
        if (code == 0)
            is_on_exit_id_zone = false;
        else if (code == 1)
            is_on_exit_entry_zone = false;
        else if (code == 2)
            is_on_exit_today_list_zone = false;
        else
            is_on_exit_morvasco_zone = false;
        return;
    }
    // Suspend: while the pointer rests on this paper, the top paper cannot be closed by a click.
    (code == 3 ? is_on_checklist_zone : is_on_folder_zone[code - 4]) = true;
    // A size above 1 means that some paper lies on the base entry, so there is a top paper to
    // suspend.
    if (papers_open_list.size() > 1 && top_paper() != code) _set_area_2d(top_paper(), false);
}

void OfficeCore::_zone_exited(int code, bool outside) {
    if (outside) {
        _outside_flag(code) = false;
        return;
    }
    if (!stackable(code)) return;
    // Resume: the top paper's zones come back 0.1 s later, if the pointer stayed away.
    bool& flag = code == 3 ? is_on_checklist_zone : is_on_folder_zone[code - 4];
    flag = false;
    // The wait lets the pointer cross from one paper to the next without a resume in between.
    // _set_area_2d then adds its own AREA_2D_TIME before the zones take the pointer again.
    tree()->after(*this, 0.1, [this, code] {
        const bool still_off = code == 3 ? !is_on_checklist_zone : !is_on_folder_zone[code - 4];
        if (still_off && papers_open_list.size() > 1 && top_paper() != code) _set_area_2d(top_paper(), true);
    });
}

// Handles a held button once, through did_release_click, and closes or minimises at most one paper
// per click. The pointer must be outside that paper and not over another stackable one: outside
// the ID, a click over a folder leaves the ID open.
void OfficeCore::_click_exit_checking() {
    if (!tree()->input().is_action_pressed("mouse_click") || !did_release_click) return;
    did_release_click = false;
    const bool on_any_folder = is_on_folder_zone[0] || is_on_folder_zone[1] || is_on_folder_zone[2];
    const bool on_any_body = is_on_checklist_zone || on_any_folder;
    if (is_on_exit_entry_zone && !on_any_body)
        _on_exit_Entry_pressed();
    else if (is_on_exit_id_zone && !on_any_body)
        _on_id_exit_pressed();
    else if (is_on_exit_morvasco_zone && !on_any_body)
        _on_exit_morvasco_pressed();
    else if (is_on_exit_today_list_zone && !on_any_body)
        _on_today_exit_pressed();
    else if (is_on_minimize_checklist_zone && !on_any_folder)
        _on_minimize_max_pressed();
    else
        for (int i = 0; i < 3; ++i) {
            // Checks the checklist and the two other folders, but not folder i itself: for i = 1
            // these are folders 2 and 0.
            const bool on_other =
                is_on_checklist_zone || is_on_folder_zone[(i + 1) % 3] || is_on_folder_zone[(i + 2) % 3];
            if (is_on_minimize_folder_zone[i] && !on_other) {
                folders_->_on_minimize_max_pressed(i);
                break;
            }
        }
}

// True locks the desk while a paper covers it, false frees it. Freeing does not check for open
// papers, so the checklist handlers ask _nothing_on_camera() first.
void OfficeCore::_ui_disabled(bool value) {
    struct DeskItem {
        const char* control;
        const char* picture;
    };
    static const DeskItem items[] = {
        {"Background/Work_Area/Entry_Request/Button", "Background/Work_Area/Entry_Request/Paper"},
        {"Background/Work_Area/ID/ID_Button", "Background/Work_Area/ID/ID_Sprite"},
        {"Background/Work_Area/Morvasco/Morvasco_Button", "Background/Work_Area/Morvasco/Morvasco_Sprite"},
        {"Background/Work_Area/Today_list/Today_List_Button",
         "Background/Work_Area/Today_list/Today_List_Sprite"}};
    // A paper's picture is shown exactly while its button is disabled.
    for (const auto& item : items) {
        n<engine::Button>(item.control).disabled = value;
        n(item.picture).visible = value;
    }
    nodes_.danger_button->disabled = value;
    n<engine::Button>("Background/Danger/Case_Close").disabled = value;
    for (const char* f : {"Background/Folder_A", "Background/Folder_B", "Background/Folder_C"})
        n<engine::Button>(f).disabled = value;
    // A completed checklist stays closed while the desk is usable.
    auto& checklist = n<engine::Button>("Background/Work_Area/Checklists/Paper");
    checklist.disabled = !value;
    if (!G().checklist_complete) checklist.disabled = value;
    _set_unlock_buttons(value);
    _set_mouse_filter(value);
}

void OfficeCore::_set_mouse_filter(bool value) {
    const auto filter = value ? engine::MouseFilter::Ignore : engine::MouseFilter::Stop;
    for (const char* c : {"Background/Work_Area/ID/ID_Button", "Background/Work_Area/Entry_Request/Button",
                          "Background/Work_Area/Today_list/Today_List_Button",
                          "Background/Work_Area/Morvasco/Morvasco_Button", "Background/Danger/Case_Close",
                          "Background/Work_Area/Door_Access/Lock", "Background/Work_Area/Door_Access/Unlock"})
        n<engine::Control>(c).mouse_filter = filter;
    // When the desk is locked during an alarm, the danger and call buttons keep the filter they
    // had; unlocking always sets them back to Stop.
    if (!value || !is_alarm_on_) {
        nodes_.danger_button->mouse_filter = filter;
        n<engine::Control>("Background/Work_Area/Phone/Call_button").mouse_filter = filter;
    }
}

// A minimised checklist does not count as covering the desk. The phone view is ignored here and
// added by _nothing_on_camera().
bool OfficeCore::_nothing_on_camera_but_phone_ui() const {
    if (_is_folder_open()) return false;
    if (n("Camera/Checklist").visible && !checklist_minimize_flag) return false;
    for (int code : {0, 1, 2, 7})
        if (open_view(code).visible) return false;
    return true;
}

bool OfficeCore::_nothing_on_camera() const {
    return !n("Background/Phone").visible && _nothing_on_camera_but_phone_ui();
}

void OfficeCore::_set_last_mouse_position() {
    // View units are the same at every window size, so the saved place needs no scaling.
    last_mouse_pos.push_back(tree()->pointer_view_position());
}

// Places come back last in, first out: saved A then B, the pointer returns to B, then A. With a
// fixed camera the entry is still removed, so saves and returns stay paired, but the pointer does
// not move.
void OfficeCore::_set_mouse_new_position() {
    if (last_mouse_pos.empty()) return;
    const engine::Vec2 back = last_mouse_pos.back();
    last_mouse_pos.pop_back();
    if (!G().fixed_camera) tree()->warp_pointer(back);
}

}  // namespace game
