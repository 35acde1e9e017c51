// The dialogue box: visitor lines and phone lines, typed out one at a time with a pause after each.
#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/core/Utf8.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

// Types visitor lines and phone lines into one label, each kind with its own queue and timer but
// with a shared count, n_texts, of the lines still to come. Showing a line takes it from its
// queue, starts the reveal and sets the timer; the timeout shows the next line or ends the talk.
// Because label and count are shared, a visitor who starts to speak must first end the call. The
// end of the talk drives the rest of the game: it stops the tutorial, sends the agent away or
// starts the wait for the cleaning.
double OfficeCore::text_visible_ratio() const {
    return n<engine::Label>("Camera/Text/Label").visible_ratio();
}

void OfficeCore::_start_line(engine::Label& label, double seconds_per_char) {
    // A new line never lets the reveal of the old one go on driving the label.
    tree()->kill_tweens_of(label);
    // Counts characters, not bytes, so ten Chinese characters of three bytes each take the time of
    // ten letters at the same rate.
    const double t = static_cast<double>(engine::utf8_length(label.text)) * seconds_per_char;
    tree()->create_tween(label)->tween_property_from(label, "visible_ratio", 0.0, 1.0, t);
}

void OfficeCore::text_selection() {
    if (chester_good_bye) return;
    Visitor* visitor = current_visitor();
    if (!visitor) return;
    text_on_talk = visitor->get_text();
    visitor->set_sfx_volume();
    nodes_.dialogue->visible = true;
    // A visitor speaking ends the call; its remaining lines are dropped and its timer stopped.
    time_between_text_call_->stop();
    if (phone_->is_phone_UI_active) phone_->_end_call();
    add_text();
}

void OfficeCore::add_text() {
    auto& label = n<engine::Label>("Camera/Text/Label");
    label.set_visible_ratio(0.0);
    // With an empty queue the label keeps its old text, which is typed out again.
    if (!text_on_talk.empty()) {
        label.text = text_on_talk.front();
        text_on_talk.erase(text_on_talk.begin());
        label.set_visible_ratio(0.0);
    }
    n_texts = static_cast<int>(text_on_talk.size());
    auto& g = G();
    if (g.start_tutorial && _briefing_shows_today_list()) {
        // n_texts counts the lines after the one being shown. In a briefing of 10 lines, the list
        // would appear with the 4th line and go with the 6th.
        if (n_texts == 6)
            _show_today_list(true);
        else if (n_texts == 4)
            _show_today_list(false);
    }
    label.visible = true;
    Visitor* visitor = current_visitor();
    if (!visitor) {
        tree()->kill_tweens_of(label);
        return;
    }
    visitor->play_random_sfx();
    const double rate = g.language == CHINESE_VALUE ? CHAR_READ_RATE * 2 : CHAR_READ_RATE;
    _start_line(label, rate);
    const double t = static_cast<double>(engine::utf8_length(label.text)) * rate;
    // The timer runs from the start of the line, so it has to cover the typing time as well as the
    // pause.
    time_between_text_->start(t + TIME_BETWEEN_TEXT + (g.start_tutorial ? TUTORIAL_EXTRA_TIME : 0.0));
}

void OfficeCore::_on_time_between_text_timeout() {
    if (n_texts > 0) {
        add_text();
        return;
    }
    Visitor* visitor = current_visitor();
    // During these questions the box stays open after the last line: an answer leads to the next
    // question, and otherwise the text box opens unless this was the last text.
    if (is_chester_question) {
        if (!visitor) return;
        if (is_answer_text)
            visitor->next_question();
        else if (!visitor->get_if_is_last_text())
            text_box(true);
        return;
    }
    if (is_all_question_ok) {
        is_all_question_ok = false;
        chester_good_bye = true;
        win_badge();
        return;
    }
    if (_line_end_holds()) return;
    time_between_text_->stop();
    nodes_.dialogue->visible = false;
    _on_lines_ended(visitor);
}

void OfficeCore::_on_lines_ended(Visitor* visitor) {
    auto& g = G();
    // The cleaning is tested before the tutorial. Its flag is kept both here and in the global
    // state, and both are cleared before the agent is sent away.
    if (is_3312_active) {
        is_3312_active = false;
        g.is_3312_active = false;
        if (visitor) visitor->delete_visitor();
    } else if (g.start_tutorial) {
        _stop_tutorial();
    }
}

// Skips _on_lines_ended(), so a running tutorial or cleaning is not ended by this, and the phone's
// timer is left alone.
void OfficeCore::stop_speech() {
    // The line is over for the speaker too: its voice chain sees it fully shown and stops.
    auto& label = n<engine::Label>("Camera/Text/Label");
    tree()->kill_tweens_of(label);
    label.set_visible_ratio(1.0);
    time_between_text_->stop();
    text_on_talk.clear();
    n_texts = 0;
    nodes_.dialogue->visible = false;
}

void OfficeCore::add_text_call() {
    auto& label = n<engine::Label>("Camera/Text/Label");
    label.set_visible_ratio(0.0);
    if (!phone_->text_on_call.empty()) {
        label.text = phone_->text_on_call.front();
        phone_->text_on_call.erase(phone_->text_on_call.begin());
        label.set_visible_ratio(0.0);
    }
    n_texts = static_cast<int>(phone_->text_on_call.size());
    label.visible = true;
    _play_random_sfx();
    const double rate = G().language == CHINESE_VALUE ? CHAR_READ_RATE * 2 : CHAR_READ_RATE;
    _start_line(label, rate);
    const double t = static_cast<double>(engine::utf8_length(label.text)) * rate;
    time_between_text_call_->start(t + TIME_BETWEEN_TEXT);
}

void OfficeCore::_on_time_between_text_call_timeout() {
    if (n_texts > 0) {
        add_text_call();
        return;
    }
    time_between_text_call_->stop();
    nodes_.dialogue->visible = false;
    phone_->_end_call();
    if (is_3312_active) {
        // The desk is locked while the D.D.D. is on its way.
        auto& id_button = n<engine::Button>("Background/Work_Area/ID/ID_Button");
        id_button.disabled = true;
        n("Background/Work_Area/ID").visible = false;
        n("Background/Work_Area/ID/ID_Sprite").visible = false;
        n<engine::Button>("Background/Work_Area/Entry_Request/Button").disabled = true;
        // An open entry request must leave the paper stack too, or it would go on counting as an
        // open paper after it is hidden.
        if (n("Camera/Entry_Request").visible) {
            n("Camera/Entry_Request").visible = false;
            papers_list_update(1, 1);
        }
        n("Background/Work_Area/Entry_Request/Paper").visible = false;
        n("Background/Work_Area/Entry_Request").visible = false;
        phone_->call_button().disabled = true;
        n<engine::Button>("Background/Danger/Case_Close").disabled = true;
        // The wait for the agent begins only after the last line of the call has had its time.
        n<engine::Timer>("Waiting_3312").start();
    }
}

void OfficeCore::_play_random_sfx() {
    // add_text_call sets the ratio to 0 before calling this, so each new phone line can start a
    // voice. The sounds must follow PhoneVoice1 in number, since an offset from 0 to 3 is added to
    // it.
    if (text_visible_ratio() >= VISIBLE_RATIO) return;
    _play_sfx(office_sound_number(OfficeSound::PhoneVoice1) + random->randi_range(0, 3));
}

}  // namespace game
