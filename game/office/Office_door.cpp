// The door buttons, the danger button under its glass case, the alarm and the shutter.
#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

namespace {
constexpr const char* UNLOCK = "Background/Work_Area/Door_Access/Unlock";
constexpr const char* LOCK = "Background/Work_Area/Door_Access/Lock";
// _set_unlock_buttons shows this cover when it blocks the buttons of a locked door, and the next
// one when the door is open.
constexpr const char* COVER_UNLOCK = "Background/Work_Area/Door_Access/Disabled";
constexpr const char* COVER_LOCK = "Background/Work_Area/Door_Access/Disabled2";
constexpr const char* DANGER = "Background/Danger/Button_Danger";
constexpr const char* CASE = "Background/Danger/Case_Close";
}  // namespace

// Pressing one door button flips the other's pressed state, enables that other button and disables
// itself. The player can then press just the opposite button, which keeps the pair in step with
// _set_door_state, a plain toggle that is not told which button was used.
void OfficeCore::_on_unlock_pressed() {
    _play_sfx(OfficeSound::DoorButton);
    auto& lock = n<engine::Button>(LOCK);
    lock.set_pressed(!lock.button_pressed, false);
    lock.disabled = false;
    n<engine::Button>(UNLOCK).disabled = true;
    if (checklist_minimize_flag) _set_checklist_close_values();
    // A visitor's lines vanish as the door opens, unless _keeps_lines_on_unlock says this
    // character goes on talking.
    if (nodes_.dialogue->visible && !_keeps_lines_on_unlock(current_char)) nodes_.dialogue->visible = false;
    _set_door_state();
}

// Mirror of _on_unlock_pressed, but locking leaves the checklist and the dialogue as they are.
void OfficeCore::_on_lock_pressed() {
    _play_sfx(OfficeSound::DoorButton);
    auto& unlock = n<engine::Button>(UNLOCK);
    unlock.set_pressed(!unlock.button_pressed, false);
    n<engine::Button>(LOCK).disabled = true;
    unlock.disabled = false;
    _set_door_state();
}

// Flips is_door_locked instead of taking a target, so it must run exactly once for each accepted
// press; a second call would undo the first. Each branch stops the opposite door sound so that the
// two don't overlap. The caption is 5 for opening and 6 for closing.
void OfficeCore::_set_door_state() {
    auto& g = G();
    if (g.is_door_locked) {
        g.is_door_locked = false;
        _play_sfx(OfficeSound::DoorOpen);
        n<engine::AudioPlayer>("Close_Door").stop();
        if (g.accessibility_option) _accessibility_text_selection(5);
    } else {
        g.is_door_locked = true;
        _play_sfx(OfficeSound::DoorClose);
        n<engine::AudioPlayer>("Open_Door").stop();
        if (g.accessibility_option) _accessibility_text_selection(6);
    }
}

// A press while the buttons are blocked gives a click and caption 7, and leaves the door state
// alone.
void OfficeCore::_on_unlock_disabled_pressed() {
    _play_sfx(OfficeSound::DoorButton);
    if (G().accessibility_option) _accessibility_text_selection(7);
}

// True blocks both buttons and puts a cover over them, false lifts the block. Both ways choose the
// cover by the current lock state, so the door must be in the same state at both calls for the
// cover that was shown to be hidden. For example, with a locked door, true shows COVER_UNLOCK;
// false then hides it, enables UNLOCK and keeps LOCK disabled.
void OfficeCore::_set_unlock_buttons(bool value) {
    const bool locked = G().is_door_locked;
    auto& lock = n<engine::Button>(LOCK);
    auto& unlock = n<engine::Button>(UNLOCK);
    if (value) {
        lock.disabled = true;
        unlock.disabled = true;
        if (locked)
            n(COVER_UNLOCK).visible = true;
        else
            n(COVER_LOCK).visible = true;
    } else {
        if (!locked) {
            lock.disabled = false;
            n(COVER_LOCK).visible = false;
        } else {
            lock.disabled = true;
            n(COVER_UNLOCK).visible = false;
        }
        unlock.disabled = false;
    }
}

// The glass is a toggle button whose pressed state is the record of the case being open; the
// position and the open picture follow it, and is_case_open reads it.
void OfficeCore::_on_case_close_pressed() {
    _play_sfx(OfficeSound::EmergencyCase);
    auto& glass = n<engine::Button>(CASE);
    glass.position = glass.button_pressed ? CASE_OPEN_POS : CASE_CLOSED_POS;
    n("Background/Danger/Case_Open").visible = glass.button_pressed;
}

// Shuts the case whatever its state. The position and the open picture are set here by hand, as in
// _on_case_close_pressed, so that all three agree. Calling it on a closed case changes nothing.
void OfficeCore::_set_case_danger_button_status() {
    auto& glass = n<engine::Button>(CASE);
    glass.set_pressed(false, false);
    glass.position = CASE_CLOSED_POS;
    n("Background/Danger/Case_Open").visible = false;
}

// Runs for both presses of the toggle: the first raises the alarm, the next ends it. Each press
// also moves the shutter.
void OfficeCore::_on_button_danger_pressed() {
    auto& g = G();
    _play_sfx(OfficeSound::EmergencyButton);
    auto& unlock = n<engine::Button>(UNLOCK);
    auto& lock = n<engine::Button>(LOCK);
    if (unlock.button_pressed) {
        // The alarm always locks the door, silently.
        unlock.set_pressed(false, false);
        lock.set_pressed(true, false);
        // The flag is set directly, because going through _set_door_state would play the door
        // sound and show its caption.
        g.is_door_locked = true;
    }
    if (n<engine::Button>(DANGER).button_pressed) {
        lock.disabled = true;
        unlock.disabled = true;
        is_alarm_on_ = true;
        _play_sfx(OfficeSound::Siren);
        // With the epilepsy option on, the siren and the blocking of the desk still happen, but no
        // alarm light is turned on.
        if (!g.epilepsy) {
            _alarm_start(true);
            n("Background/Light").visible = true;
        }
        if (n("Camera/Checklist").visible) _on_exit_pressed();
        folders_->close_minimised();
        _ui_disabled(true);
        // Started in either case; the timeout handler returns at once under the epilepsy option,
        // so the light doesn't blink.
        n<engine::Timer>("Background/Time_Between_Light").start();
    } else {
        is_alarm_on_ = false;
        n<engine::AudioPlayer>("Siren").stop();
        _alarm_start(false);
        n<engine::Timer>("Background/Time_Between_Light").stop();
        n("Background/Light").visible = false;
        lock.disabled = false;
        unlock.disabled = false;
        // If a paper is still open the desk stays blocked, and closing that paper gives it back
        // through the same check.
        if (_nothing_on_camera()) {
            _ui_disabled(false);
            n("Background/Work_Area/Checklists/Paper").visible = true;
        }
    }
    _play_sfx(OfficeSound::Shutter);
    auto& shutter = *nodes_.shutter;
    // The direction comes from where the shutter stands, not from the alarm. At its initial place
    // it goes to the final one; from anywhere else, a half-finished move included, it goes back to
    // the initial one.
    const engine::Vec2 to = shutter.position == SECURE_WINDOW_INITIAL_POS_Y ? SECURE_WINDOW_FINAL_POS_Y
                                                                            : SECURE_WINDOW_INITIAL_POS_Y;
    tree()->create_tween(shutter)->tween_property(shutter, "position", to, TWEEN_FAST_TIME);
}

// Switches the two steady alarm lights together; Background/Light is separate, as the timer makes
// it blink.
void OfficeCore::_alarm_start(bool value) {
    n("Background/Alarm_Light").visible = value;
    n("Background/Alarm_Emitting_Light").visible = value;
}

// Each timeout flips the light and starts the timer again, which keeps the blinking going until
// the danger button stops it.
void OfficeCore::_on_time_between_light_timeout() {
    if (G().epilepsy) return;
    auto& light = n("Background/Light");
    light.visible = !light.visible;
    n<engine::Timer>("Background/Time_Between_Light").start();
}

}  // namespace game
