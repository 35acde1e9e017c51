/*
 * Runs the desk phone from pick-up to hang-up. Picking up clears the last call and opens the dial;
 * a complete number goes to _call_event, which settles who answers and stores the lines before the
 * ringing ends. _on_calling_tone_finished then either plays the dial tone for an unanswered number
 * or has the host show the lines, after which _end_call puts the handset back. is_phone_UI_active
 * guards these steps, so a late signal after hanging up does nothing. The dial, the desk and the
 * alarm gear are reached through dial_ and host_, and each exit path must unlock what the pick-up
 * locked.
 */
#include "game/office/phone_calls.hpp"

#include <algorithm>
#include <array>

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureNames.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

namespace pic = art::pictures;

constexpr engine::Vec2 CALL_BUTTON_SIZE{300, 110};

// Who lives behind each number. A single flat has no second resident; the three cases say who
// answers when only the first, only the second, or both are at home (nobody home is case 0).
struct Flat {
    int number;
    const char* first;
    const char* second;
    // These are case numbers of the reply table, so their order differs between flats. A single
    // flat's values are not read: call_case answers it with 0 or 1 before getting to them.
    int only_first, only_second, both;
};
// For 1152, Roman alone gives 3, Voze alone gives 1 and both give 2. The names are lookup keys for
// the whereabouts lists and must match them exactly, even where the spoken lines spell a name
// differently.
constexpr std::array<Flat, 12> FLATS{{
    {1152, "Roman_Dadurudu", "Voze_Dadurudu", 3, 1, 2},
    {2668, "Robertosky_Peachman", "Albertosky_Peachman", 1, 2, 3},
    {5513, "Angus_Ciprianni", nullptr, 0, 0, 1},
    {6996, "Elenois_Sverchzt", "Selenne_Sverchzt", 2, 1, 3},
    {5123, "Arnold_Schmicht", "Gloria_Schmicht", 2, 1, 3},
    {7332, "Izaack_Gauss", nullptr, 0, 0, 1},
    {6431, "Margarette_Bubbles", nullptr, 0, 0, 1},
    {1346, "Anastacha_Mikaelys", "Nacha_Mikaelys", 2, 1, 3},
    {1425, "Mia_Stone", "Dr_W_Afton", 2, 1, 3},
    {4122, "Francis_Mosses", nullptr, 0, 0, 1},
    {4242, "Steven_Rudboys", "Mclooy_Rudboys", 2, 1, 3},
    {4258, "Alf_Cappuccin", "Rafttelyn_Cappuccin", 2, 3, 1},
}};

bool contains(const KeyList& list, const char* key) { return list_has(list, key); }

}  // namespace

PhoneCalls::PhoneCalls(PhoneCallsHost& host, Dial& dial, CallReplies replies)
    : engine::Node2D("Phone"), host_(host), dial_(&dial), replies_(replies) {
    add<engine::Sprite>("Phone_Body", std::string(pic::PHONE)).position = art::layout::PHONE;
    phone_top_ = &add<engine::Sprite>("Phone_Top", std::string(pic::PHONE_TOP));
    phone_top_->position = art::layout::CALL_BUTTON;
    call_button_ = &add<engine::Button>("Call_button");
    call_button_->texture_normal = std::string(pic::CALL_BUTTON);
    call_button_->texture_hover = pic::look(pic::CALL_BUTTON, pic::HOVER);
    call_button_->texture_pressed = pic::look(pic::CALL_BUTTON, pic::PRESSED);
    call_button_->texture_disabled = pic::look(pic::CALL_BUTTON, pic::DISABLED);
    // The layout point is taken as the button's middle, so the corner moves back by half the size,
    // 150 across and 55 down.
    call_button_->position = art::layout::CALL_BUTTON - CALL_BUTTON_SIZE / 2;
    call_button_->size = CALL_BUTTON_SIZE;
    // Starts locked; _set_ui_phone_disabled(false) opens it once a resident is at the window.
    call_button_->disabled = true;
    call_button_->pressed.connect(*this, [this] { _on_call_button_pressed(); });

    dial_->go_back_button().pressed.connect(*this, [this] { _on_go_back_button_pressed(); });
}

void PhoneCalls::show_tutorial_gloves() { dial_->gloves().visible = Global::of(*this).tutorial_phone; }

void PhoneCalls::_on_call_button_pressed() {
    if (is_phone_UI_active) return;
    // What the previous call left behind must go first: a stale busy flag would make an answered
    // call end in the dial tone.
    dial_->call_number.clear();
    text_on_call = {""};
    is_calling_number_busy = false;
    host_._set_last_mouse_position();
    host_.play_sfx(SFX_PICK_UP_PHONE);
    if (host_.is_checklist_shown())
        host_.close_checklist();
    else
        host_.set_checklist_button_visible(false);
    host_.close_minimised_folders();

    is_phone_UI_active = true;
    call_button_->disabled = true;
    phone_top_->visible = false;
    dial_->visible = true;

    // With the alarm on, an open case stays open while the player phones.
    if (host_.is_case_open() && !host_.is_alarm_on()) host_.close_case();
    host_._ui_disabled(true);
    host_.set_paper_buttons_lifted(true);

    // The demonstration keeps the dial and the hang-up locked and releases them itself at its last
    // step.
    if (Global::of(*this).tutorial_phone) {
        _tutorial_phone();
    } else {
        dial_->_buttons_roulette_disabled(false);
        dial_->set_hang_up_disabled(false);
    }
}

// Plays on a fixed timetable in units of t. With t = 1.0 the gloves start moving at 1.0 s, press
// and turn the dial at 2.3 s, let it spring back at 3.3 s, and control returns at 4.3 s. The
// delays are independent of each other, so changing one duration means checking the rest.
void PhoneCalls::_tutorial_phone() {
    Dial& dial = *dial_;
    engine::Sprite& gloves = dial.gloves();
    engine::Sprite& roulette = dial.roulette();
    const double t = PHONE_TUTORIAL_TWEEN_TIME;

    dial._buttons_roulette_disabled(true);
    dial.set_hang_up_disabled(true);
    host_.set_case_disabled(true);
    // While this is set, _set_ui_phone_disabled returns at once, so it cannot unlock the dial
    // halfway through. The Global flag of the same name means instead that the demonstration is
    // still to come.
    tutorial_phone = true;

    tree()->after(*this, t, [this, &gloves, t] {
        auto tw = tree()->create_tween(*this);
        tw->tween_property(gloves, "position", GLOVES_PRESS_POSITION, t);
        tw->parallel().tween_property(gloves, "rotation_degrees", GLOVES_ROTATION_VALUE, t);
    });
    tree()->after(*this, 2.3 * t, [this, &gloves, &roulette, t] {
        const auto& one = DIAL_DIGITS[0];
        auto tw = tree()->create_tween(*this);
        tw->tween_property(gloves, "position", GLOVES_FINAL_POSITION, t / 3);
        tw->parallel().tween_property(roulette, "rotation_degrees", static_cast<double>(one.stop_angle),
                                      one.base_time - ADJUST_SFX_TWEEN_TIME);
        host_.play_sfx(SFX_DIAL_TURN);
    });
    tree()->after(*this, 3.3 * t, [this, &gloves, &roulette] {
        const auto& one = DIAL_DIGITS[0];
        auto fade = tree()->create_tween(*this);
        fade->tween_property(gloves, "rotation_degrees", 0.0, ADJUST_SFX_TWEEN_TIME);
        fade->tween_property(gloves, "modulate", engine::Color{1, 1, 1, 0}, 1.8);
        auto back = tree()->create_tween(*this);
        back->tween_property(roulette, "rotation_degrees", 0.0, one.base_time - ADJUST_SFX_TWEEN_TIME);
        host_.play_sfx(SFX_DIAL_RELEASE);
    });
    // The saved flag is cleared only here, so a demonstration that never gets this far stays
    // pending. The dial is unlocked directly because _set_ui_phone_disabled would still refuse.
    tree()->after(*this, 4.3 * t, [this] {
        Global& global = Global::of(*this);
        global.tutorial_phone = false;
        global.save_record();
        dial_->_buttons_roulette_disabled(false);
        dial_->set_hang_up_disabled(false);
        tutorial_phone = false;
    });
}

void PhoneCalls::_put_on_hook(bool complete_caption) {
    host_._set_mouse_new_position();
    host_.hide_caption(complete_caption);
    host_.play_sfx(SFX_HANG_DOWN_PHONE);

    // Dropped before the tones are stopped, so an end of the ring-back arriving from here on is
    // ignored by _on_calling_tone_finished.
    is_phone_UI_active = false;
    call_button_->disabled = false;
    phone_top_->visible = true;
    dial_->visible = false;
    dial_->set_hang_up_disabled(true);

    dial_->hang_up_reset();
    host_.stop_sfx(SFX_DIAL_TONE);
    host_.stop_sfx(SFX_CALLING_TONE);
    host_.set_paper_buttons_lifted(false);
}

void PhoneCalls::_on_go_back_button_pressed() {
    if (!is_phone_UI_active) return;
    _put_on_hook(true);

    if (!host_.is_alarm_on()) {
        // The desk stays locked if something else is still open on it.
        if (host_._nothing_on_camera()) host_._ui_disabled(false);
        host_.set_checklist_button_visible(true);
    } else {
        host_.set_danger_button_disabled(false);
        host_.set_case_disabled(false);
    }
    // Comes after the unlocking above, so the door buttons end up disabled while the alarm light
    // shows.
    if (host_.is_alarm_light_shown()) host_.disable_door_buttons();
    dial_->_buttons_roulette_disabled(true);
}

void PhoneCalls::_on_calling_tone_finished() {
    if (!is_phone_UI_active) return;  // the call was ended while it rang
    host_.hide_caption(false);
    // The dial tone tells the player that nobody answers. Hanging up is unlocked as the way out,
    // since no lines follow that would lead to _end_call.
    if (is_calling_number_busy) {
        host_.play_sfx(SFX_DIAL_TONE);
        dial_->set_hang_up_disabled(false);
        return;
    }
    const bool skip =
        calling_number == DDD_NUMBER && Global::of(*this).is_3312_active && host_.is_neighbor_on();
    _set_ui_phone_disabled(true);
    host_.show_call_answer(skip);
}

// Someone in neither list counts as at home: a single flat gives 0 only if its resident is listed
// as out, and a pair only if both are. If just one of a pair is listed at home, that one answers.
int PhoneCalls::call_case(int number) const {
    if (number == DDD_NUMBER) return host_.is_neighbor_on() && host_.is_alarm_on() ? 1 : 0;
    const Global& global = Global::of(*this);
    // Stands in for a list that is null, which then reads as empty.
    static const KeyList none;
    const KeyList& home = global.char_at_home_list ? *global.char_at_home_list : none;
    const KeyList& out = global.char_out_home_list ? *global.char_out_home_list : none;
    for (const Flat& flat : FLATS) {
        if (flat.number != number) continue;
        if (!flat.second) return contains(out, flat.first) ? 0 : 1;
        const bool first_home = contains(home, flat.first);
        const bool second_home = contains(home, flat.second);
        if (first_home != second_home) return first_home ? flat.only_first : flat.only_second;
        if (contains(out, flat.first) && contains(out, flat.second)) return 0;
        return flat.both;
    }
    return 0;
}

// The case is fixed at this moment; a change in who is at home during the ringing does not alter
// the answer.
void PhoneCalls::_call_event(int number) {
    calling_number = number;
    _text_on_call_selection(number, call_case(number));
}

void PhoneCalls::_text_on_call_selection(int number, int call_case) {
    const CallLines* lines = replies_(number, call_case, host_.current_visitor());
    if (!lines) {
        text_on_call = {""};
        is_calling_number_busy = true;
        return;
    }
    // The cleaning starts on dialling, before the ringing ends, and hanging up early does not
    // cancel it here.
    if (number == DDD_NUMBER && call_case == 1) host_.start_cleaning();
    text_on_call = lines->in(Global::of(*this).language);
}

void PhoneCalls::_end_call() {
    // Stopped even when the handset is already down, so no pause between lines is left running.
    host_.stop_call_line_timer();
    if (!is_phone_UI_active) return;  // already on the hook
    is_calling_number_busy = false;
    _put_on_hook(false);
    host_.set_checklist_button_visible(true);

    if (!host_.is_alarm_on()) {
        if (host_._nothing_on_camera()) host_._ui_disabled(false);
    } else {
        if (Global::of(*this).is_3312_active)
            host_.reset_case_and_hide_danger();
        else
            host_.set_danger_button_disabled(false);
        host_.set_case_disabled(false);
    }
    dial_->_buttons_roulette_disabled(true);
}

void PhoneCalls::_set_ui_phone_disabled(bool value) {
    if (tutorial_phone) return;
    // Locking needs no resident at the window; unlocking does.
    if (!value && !host_.is_neighbor_on()) return;
    // The phone can be picked up now: the dial is made while the player reaches for it, rather
    // than on the frame it opens.
    if (!value && call_button_->disabled && tree())
        for (const std::string& name : dial_->pictures_shown()) tree()->textures().make_ahead(name);
    dial_->_buttons_roulette_disabled(value);
    dial_->set_hang_up_disabled(value);
    call_button_->disabled = value;
}

// Only locks. Closing the folder or the checklist does not unlock the phone here.
void PhoneCalls::_phone_disabled_options() {
    if (!host_.is_folder_open() || !host_.is_checklist_open()) return;
    dial_->_buttons_roulette_disabled(true);
    dial_->set_hang_up_disabled(true);
    call_button_->disabled = true;
}

}  // namespace game
