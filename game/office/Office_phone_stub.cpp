// A plain phone and plain folders, enough to play a shift, until the rotary dial, the calls and the
// residents' folders are wired in from their own files.
#include "engine/core/SceneTree.hpp"
#include "game/office/Office.hpp"

namespace game {

namespace {

// Pads to two digits to match the node names: 3 gives "03" and 12 gives "12".
std::string two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Residents by room, folder by folder: CHAR_LIST slots (-1: none).
constexpr int ROOMS[3][4][2] = {{{0, 1}, {10, 11}, {14, -1}, {4, 5}},
                                {{8, 9}, {6, -1}, {2, -1}, {16, 17}},
                                {{12, 13}, {15, -1}, {18, 19}, {3, 7}}};

}  // namespace

// True blocks the dial, the hang-up button and the call button. During the phone tutorial nothing
// changes either way.
void Office::_set_ui_phone_disabled(bool value) {
    if (tutorial_phone) return;
    // A request to enable is dropped while no neighbor is there; a request to block goes through.
    if (!value && !is_neighbor_on) return;
    for (int d = 1; d <= 9; ++d) n<engine::Button>("Background/Phone/Roulette/Button_" + two(d)).disabled = value;
    n<engine::Button>("Background/Phone/Go_Back_Button").disabled = value;
    n<engine::Button>("Background/Work_Area/Phone/Call_button").disabled = value;
}

// The hang-up button is left alone, so a call can still be ended while the digits are blocked.
void Office::_phone_disabled_options() {
    // No dialling while a folder and the open checklist cover the dial.
    if (!n("Background/Phone").visible) return;
    // Both have to be open at full size; a minimised folder or checklist doesn't block the digits.
    const bool covered = _is_folder_open() && n("Camera/Checklist").visible && !checklist_minimize_flag;
    for (int d = 1; d <= 9; ++d)
        n<engine::Button>("Background/Phone/Roulette/Button_" + two(d)).disabled = covered || is_3312_active;
}

// Picks up the phone: forgets the last call, clears the desk and shows the dial. _end_call
// reverses most of these steps, so a change here usually needs its match there.
void Office::_on_call_button_pressed() {
    call_number.clear();
    // One empty line stands for "no answer", and the end of the calling tone turns it into a busy
    // line.
    text_on_call = {""};
    is_calling_number_busy = false;
    _set_last_mouse_position();
    _play_sfx(6);
    // Closes the checklist if it is up; otherwise hides the paper that opens it. _end_call shows
    // that paper again.
    if (n("Camera/Checklist").visible) _on_exit_pressed();
    else n("Background/Work_Area/Checklists/Paper").visible = false;
    for (int i = 0; i < 3; ++i)
        if (folder_minimize_flag[i]) _on_exit_folder_pressed(i);
    is_phone_UI_active = true;
    n<engine::Button>("Background/Work_Area/Phone/Call_button").disabled = true;
    n("Background/Work_Area/Phone/Phone_Top").visible = false;
    n("Background/Phone").visible = true;
    // With the alarm on, the case is left as it stands.
    if (!is_alarm_on) _set_case_danger_button_status();
    _ui_disabled(true);
    // Out of reach while the phone is off the hook; put back at their places on hang-up.
    n<engine::Node2D>("Background/Work_Area/ID/ID_Button").position = {0, -10000};
    n<engine::Node2D>("Background/Work_Area/Entry_Request/Button").position = {0, -10000};
    // The digits may still be disabled from an opened paper. They are enabled directly, because
    // _set_ui_phone_disabled(false) does nothing without a neighbor and would also enable the call
    // button disabled above.
    for (int d = 1; d <= 9; ++d) n<engine::Button>("Background/Phone/Roulette/Button_" + two(d)).disabled = false;
    n<engine::Button>("Background/Phone/Go_Back_Button").disabled = false;
}

void Office::_on_go_back_button_pressed() { _end_call(); }

void Office::_end_call() {
    // Without an active phone there is nothing to undo, so repeated calls are harmless. The flag
    // is cleared next, which also makes a calling tone that finishes later do nothing.
    if (!is_phone_UI_active) return;
    is_phone_UI_active = false;
    _play_sfx(7);
    n("Background/Phone").visible = false;
    n("Background/Work_Area/Phone/Phone_Top").visible = true;
    n<engine::Node2D>("Background/Work_Area/ID/ID_Button").position = {0, 0};
    n<engine::Node2D>("Background/Work_Area/Entry_Request/Button").position = {0, 0};
    n<engine::AudioPlayer>("Calling_Tone").stop();
    n<engine::Label>("Camera/Accessibility_Panel/Label").set_visible_ratio(1.0);
    _hide_accesibility_text();
    _set_mouse_new_position();
    // Once the cleaning team has been called under a running alarm, hanging up shuts the case and
    // takes the danger button away.
    if (is_alarm_on && is_3312_active) {
        _set_case_danger_button_status();
        n("Background/Danger/Button_Danger").visible = false;
    }
    n("Background/Work_Area/Checklists/Paper").visible = true;
    if (_nothing_on_camera()) _ui_disabled(false);
    // The phone is freed just when a neighbor is there and no cleaning is under way. With a
    // neighbor present but cleaning active, the argument is true and the phone stays blocked.
    _set_ui_phone_disabled(!is_neighbor_on || is_3312_active);
}

// Collects digits until there are four, then looks the number up. Pressing 3, 3, 1, 2 returns
// early three times, and the fourth press places the call. Further digits are ignored until the
// next pick-up clears the number. The digit must be 0 to 9, since it is added to the character
// '0'; its sound is 18 plus the digit, so 1 plays sound 19.
void Office::_on_phone_digit_pressed(int digit) {
    if (call_number.size() >= 4) return;
    _play_sfx(18 + digit);
    call_number += char('0' + digit);
    if (call_number.size() < 4) return;
    // 3312 is accepted by itself; any other number has to match one of the 20 resident records of
    // the day.
    bool known = call_number == "3312";
    for (int slot = 0; slot < 20; ++slot) known = known || Global::day_record_at(slot).PHONE_NUMBER == call_number;
    if (!known) {
        _play_sfx(38);
        return;
    }
    // The lines are chosen before the tone starts, so they are ready when it ends.
    _call_event(call_number);
    _play_sfx(37);
    auto& tone = n<engine::AudioPlayer>("Calling_Tone");
    tone.finished.connect_once(*this, [this] {
        // The player may have hung up while it was ringing.
        if (!is_phone_UI_active) return;
        _hide_accesibility_text();
        // No lines, or a single empty one, means nobody answers and the line turns busy.
        if (text_on_call.empty() || (text_on_call.size() == 1 && text_on_call[0].empty())) {
            is_calling_number_busy = true;
            _play_sfx(38);
            return;
        }
        n("Camera/Text").visible = true;
        if (is_3312_active && is_neighbor_on) n("Camera/Text/Skip").visible = true;
        // Blocks the dial and the hang-up button while the answer is being shown.
        _set_ui_phone_disabled(true);
        add_text_call();
    });
}

// Just 3312 gets spoken lines here; residents' numbers get the empty line and so end up busy.
// Answer 1 needs both a neighbor and a running alarm, otherwise 3312 gives answer 0, the
// reprimand.
void Office::_call_event(const std::string& number) {
    if (number == "3312") _text_on_call_selection(3312, is_neighbor_on && is_alarm_on ? 1 : 0);
    else text_on_call = {""};
}

void Office::_text_on_call_selection(int number, int answer_case) {
    if (number != 3312) return;
    const int lang = G().language;
    if (answer_case == 1) {
        // Cleaning counts as started from the moment the number is dialled, before the tone ends,
        // so hanging up early doesn't cancel it. Both copies of the flag are set together.
        is_3312_active = true;
        G().is_3312_active = true;
        text_on_call = lang == SPANISH_VALUE
                           ? std::vector<std::string>{"Aquí el D.D.D., hemos recibido su alerta.",
                                                      "Un equipo de limpieza va en camino.",
                                                      "Mantenga la puerta cerrada y espere."}
                       : lang == CHINESE_VALUE
                           ? std::vector<std::string>{"这里是D.D.D.，我们收到了你的警报。", "清理小组正在赶来。",
                                                      "请锁好门并等待。"}
                           : std::vector<std::string>{"D.D.D. here, we have received your alert.",
                                                      "A cleaning team is on its way.",
                                                      "Keep the door locked and wait."};
    } else {
        text_on_call = {lang == SPANISH_VALUE ? "Aquí el D.D.D.: no llame a este número si no hay una emergencia."
                        : lang == CHINESE_VALUE ? "这里是D.D.D.：没有紧急情况请不要拨打这个号码。"
                                                : "D.D.D. here: do not call this number unless there is an emergency."};
    }
}

// Folders sit at view indices 4 to 6, after the papers. A minimised folder is still visible but
// doesn't count as open.
bool Office::_is_folder_open() const {
    for (int i = 0; i < 3; ++i)
        if (open_view(4 + i).visible && !folder_minimize_flag[i]) return true;
    return false;
}

// Gives each folder its first room, so that no page is blank when it is first opened.
void Office::_fill_folders() {
    for (int i = 0; i < 3; ++i) _on_folder_room_pressed(i, 1);
}

// Writes a room's residents on the folder's page. The folder must be 0 to 2 and the room 1 to 4,
// as both index ROOMS unchecked.
void Office::_on_folder_room_pressed(int folder, int room) {
    const std::string view = std::string("Camera/Folder_") + char('A' + folder);
    std::string page;
    std::string phone;
    for (int k = 0; k < 2; ++k) {
        // Folder 0, room 3 gives slot 14 and then -1, which is skipped, so one resident is listed.
        const int slot = ROOMS[folder][room - 1][k];
        if (slot < 0) continue;
        const ResidentRecord& r = Global::day_record_at(slot);
        page += r.NAME + " " + r.LAST_NAME + "\n" + r.ID_NUMBER + "   " + r.ID_EXPIRATION + "\n\n";
        // With two residents the later one's number stays: folder 2, room 4 lists slots 3 and 7
        // and shows the number of slot 7.
        phone = r.PHONE_NUMBER;
    }
    n<engine::Label>(view + "/Page").text = page;
    n<engine::Label>(view + "/Phone_Label").text =
        std::string(_tr("Apartment phone number: ", "Número de teléfono: ", "电话号码: ")) + phone;
    // Makes the four room buttons act as a group, with just the chosen one pressed.
    for (int r = 1; r <= 4; ++r) n<engine::Button>(view + "/Room" + two(r)).set_pressed(r == room, false);
    // Pages filled while the folder is hidden, as during setup, make no sound.
    if (is_inside_tree() && n(view).visible) _play_sfx(4);
}

// The index 0 to 2 becomes slot 4 to 6, both in the papers list and for open_view.
void Office::_open_folder(int index) {
    _set_last_mouse_position();
    papers_list_update(4 + index, 0);
    _update_z_ordering(index);
    _play_sfx(5);
    open_view(4 + index).visible = true;
    _ui_disabled(true);
    _set_case_danger_button_status();
    G().did_folder_opened = true;
}

void Office::_on_exit_folder_pressed(int index) {
    _set_mouse_new_position();
    _play_sfx(5);
    auto& view = open_view(4 + index);
    view.visible = false;
    // A folder can be closed while minimised. The flag and the place are reset here because
    // _open_folder sets neither.
    folder_minimize_flag[index] = false;
    view.position = G().fixed_camera ? FOLDER_MAX_POS_FIXED : FOLDER_MAX_POS;
    if (_nothing_on_camera()) _ui_disabled(false);
    papers_list_update(4 + index, 1);
    _update_z_ordering(4);
}

// Switches between full size and a small folder at the edge. Minimising counts as closing for the
// papers list and for the desk, though the view stays visible; restoring counts as opening again.
void Office::_on_minimize_max_folder_pressed(int index) {
    _play_sfx(5);
    auto& view = open_view(4 + index);
    const bool fixed = G().fixed_camera;
    const engine::Vec2 minimized[3] = {fixed ? FOLDER_A_MINIMIZE_POS_FIXED : FOLDER_A_MINIMIZE_POS,
                                       fixed ? FOLDER_B_MINIMIZE_POS_FIXED : FOLDER_B_MINIMIZE_POS,
                                       fixed ? FOLDER_C_MINIMIZE_POS_FIXED : FOLDER_C_MINIMIZE_POS};
    auto& control = view.get<engine::Button>("Minimize_Max");
    if (!folder_minimize_flag[index]) {
        _set_mouse_new_position();
        folder_minimize_flag[index] = true;
        papers_list_update(4 + index, 1);
        _update_z_ordering(4);
        // Set after _update_z_ordering, so that this value is the one that stays.
        view.z_index = Z_ORDERING_MINIMIZE;
        view.position = minimized[index];
        control.text = "+";
        // With nothing else open the whole desk is freed. If just the phone remains, the desk
        // stays blocked and the dial alone is freed.
        if (_nothing_on_camera()) _ui_disabled(false);
        else if (_nothing_on_camera_but_phone_ui()) _set_ui_phone_disabled(false);
    } else {
        _set_last_mouse_position();
        folder_minimize_flag[index] = false;
        view.position = fixed ? FOLDER_MAX_POS_FIXED : FOLDER_MAX_POS;
        _ui_disabled(true);
        control.text = "_";
        _update_z_ordering(index);
        papers_list_update(4 + index, 0);
    }
}

}  // namespace game
