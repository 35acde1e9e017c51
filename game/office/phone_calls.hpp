// The desk phone and its calls: picking the handset up and putting it down, the one-time gloves
// demonstration of the dial, the ring-back, who answers a flat's number and what they say, the
// D.D.D. agency on 3312, and the end of a call.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Node2D.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/office/dial.hpp"
#include "game/office/phone_calls_lines.hpp"

namespace game {

class Visitor;

inline constexpr int DDD_NUMBER = 3312;
// Office sound numbers of the handset.
inline constexpr int SFX_PICK_UP_PHONE = office_sound_number(OfficeSound::PhonePickUp);
inline constexpr int SFX_HANG_DOWN_PHONE = office_sound_number(OfficeSound::PhoneHangUp);

// The time unit of the gloves demonstration.
inline constexpr double PHONE_TUTORIAL_TWEEN_TIME = 1.0;
// How far the ID card and entry-request desk buttons move while the handset is off.
inline constexpr double Y_VALUE_MOVE_OBJECTS = -10000;

// What the calls need from the office. Every method is called on the main thread from a button,
// the ring-back's end or a delay of the phone. Global gives the rest: the language, who is at home
// (`char_at_home_list`, `char_out_home_list`), `is_3312_active`, the residents' records and
// `tutorial_phone`, which the demonstration clears and saves with `save_record()`.
class PhoneCallsHost {
public:
    virtual ~PhoneCallsHost() = default;

    // --- sounds and captions ---
    // The office's sound number n (37 and 38 start 0.5 s after the call, with their captions).
    virtual void play_sfx(int n) = 0;
    // Stops sound n, and drops a delayed start of it that has not happened yet.
    virtual void stop_sfx(int n) = 0;
    // Hides the caption when captions are on and it is fully shown; `complete` first finishes
    // its reveal, so it always goes. Does nothing with captions off.
    virtual void hide_caption(bool complete) = 0;

    // --- what the office knows (the rest comes from Global) ---
    virtual bool is_neighbor_on() const = 0;
    virtual bool is_alarm_on() const = 0;
    // The visitor at the window (the first child of `Characters`), or null.
    virtual Visitor* current_visitor() const = 0;

    // --- the desk ---
    virtual void _set_last_mouse_position() = 0;
    // Back to the last remembered pointer position (only with the moving camera).
    virtual void _set_mouse_new_position() = 0;
    // The checklist is shown, minimised or not; close it as its close button does.
    virtual bool is_checklist_shown() const = 0;
    virtual void close_checklist() = 0;
    virtual void set_checklist_button_visible(bool visible) = 0;
    // Closes every minimised folder.
    virtual void close_minimised_folders() = 0;
    // Nothing but the desk itself is open (`_nothing_on_camera`).
    virtual bool _nothing_on_camera() const = 0;
    virtual void _ui_disabled(bool value) = 0;
    // Lifted: the ID card button and the entry-request button stand Y_VALUE_MOVE_OBJECTS above
    // their places on the desk; otherwise exactly at their places (absolute, so repeating is safe).
    virtual void set_paper_buttons_lifted(bool lifted) = 0;
    // A folder is open and not minimised, and the checklist is shown and not minimised.
    virtual bool is_folder_open() const = 0;
    virtual bool is_checklist_open() const = 0;

    // --- danger button and door ---
    virtual bool is_case_open() const = 0;
    virtual void close_case() = 0;
    virtual void set_case_disabled(bool value) = 0;
    virtual void set_danger_button_disabled(bool value) = 0;
    // Closes and resets the glass case and hides the danger button (a cleaning is on its way).
    virtual void reset_case_and_hide_danger() = 0;
    virtual bool is_alarm_light_shown() const = 0;
    virtual void disable_door_buttons() = 0;

    // --- the call ---
    // The agency has been called with the alarm on: is_3312_active and Global.is_3312_active set.
    virtual void start_cleaning() = 0;
    // Someone answered: show the dialogue box (with Skip when asked) and type the call's lines,
    // taken from PhoneCalls::text_on_call, at the phone's pace; after the last one the office
    // hides the box and calls PhoneCalls::_end_call().
    virtual void show_call_answer(bool show_skip) = 0;
    // Stops `Time_Between_Text_Call`, the pause between two call lines.
    virtual void stop_call_line_timer() = 0;
};

// The desk phone, node `Phone` (the office puts it under `Background/Work_Area`) with the pick-up
// button `Call_button` and the handset picture `Phone_Top`. It drives the dial view it is given;
// the dial's host hands a complete number to `_call_event`. Both live as long as the office. Who
// answers what is the office's reply book `replies`.
class PhoneCalls final : public engine::Node2D {
public:
    PhoneCalls(PhoneCallsHost& host, Dial& dial, CallReplies replies = day_call_reply);

    engine::Button& call_button() const { return *call_button_; }
    engine::Sprite& phone_top() const { return *phone_top_; }
    Dial& dial() const { return *dial_; }

    // --- state ---
    bool is_phone_UI_active = false;            // off the hook, the dial view up
    bool is_calling_number_busy = false;        // nobody answers the number dialled
    std::vector<std::string> text_on_call{""};  // lines of the call still to be shown
    bool tutorial_phone = false;                // the gloves demonstration is running
    int calling_number = 0;                     // the number of the call under way

    // --- operations ---
    void _on_call_button_pressed();
    void _on_go_back_button_pressed();
    // Shows the gloves on the desk when the demonstration is still to come (scene start).
    void show_tutorial_gloves();
    void _tutorial_phone();
    // The ring-back tone `Calling_Tone` has ended (the office wires its `finished` here).
    void _on_calling_tone_finished();
    // A complete number of the building (from the dial): choose the case and the lines.
    void _call_event(int number);
    // Which case answers `number` with the whereabouts lists as they stand now.
    int call_case(int number) const;
    void _text_on_call_selection(int number, int call_case);
    // Puts the handset back at the end of a call. Safe to call more than once.
    void _end_call();
    // Locks or unlocks the dial, the hang-up and the pick-up buttons; nothing while the gloves
    // demonstration runs; unlocking only while a resident is at the window.
    void _set_ui_phone_disabled(bool value);
    // Every frame: a folder and the checklist both open lock the phone.
    void _phone_disabled_options();

private:
    // What hanging up by hand and the end of a call share: the handset back on its cradle, the
    // dial view closed and emptied, the tones stopped, the papers' buttons back on the desk.
    void _put_on_hook(bool complete_caption);

    PhoneCallsHost& host_;
    Dial* dial_;
    CallReplies replies_;
    engine::Button* call_button_ = nullptr;
    engine::Sprite* phone_top_ = nullptr;
};

}  // namespace game
