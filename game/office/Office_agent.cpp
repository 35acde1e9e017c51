// The D.D.D. agent: the briefing that opens every shift, and the cleaning after a call to 3312.
#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

// Brings the D.D.D. agent to the window for two occasions that share the Skip button and the
// dialogue box. At the start of a shift the shutter opens and the agent speaks its code 1 lines
// until they run out or are skipped. During a cleaning, the wait timer or Skip removes the
// visitor, puts the agent in its place and has it speak code 0. The dialogue code ends both: its
// last timeout stops the tutorial or sends the agent away.
void OfficeCore::_start_tutorial() {
    // The agent speaks 4 s after this call: 3 s before the shutter moves, then 1 s counted from
    // the start of the slide, not from its end.
    tree()->after(*this, 3.0, [this] {
        _play_sfx(OfficeSound::Shutter);
        auto& shutter = *nodes_.shutter;
        tree()->create_tween(shutter)->tween_property(shutter, "position", SECURE_WINDOW_INITIAL_POS_Y,
                                                      TWEEN_FAST_TIME);
        tree()->after(*this, 1.0, [this] {
            Visitor* agent = current_visitor();
            if (!agent) return;
            agent->change_current_text(1);
            n("Camera/Text/Skip").visible = true;
            text_selection();
        });
    });
}

void OfficeCore::_stop_tutorial() {
    // On a skip the line timer may still be running; with no lines left its timeout cannot type
    // another one.
    n_texts = 0;
    text_on_talk.clear();
    n("Camera/Text/Skip").visible = false;
    if (Visitor* agent = current_visitor()) agent->delete_visitor(true);
    nodes_.dialogue->visible = false;
    // A skip can fall between the two briefing lines where add_text shows and then puts back the
    // today list, so the second call is made up for here.
    if (!n("Background/Work_Area/Today_list").visible) _show_today_list(false);
    _ui_disabled(false);
    _set_unlock_buttons(false);
    n<engine::Button>("Background/Work_Area/Door_Access/Lock").disabled = true;
    auto& today = n<engine::Button>("Background/Work_Area/Today_list/Today_List_Button");
    today.visible = true;
    today.disabled = false;
    n("Background/Work_Area/Today_list/Today_List_Sprite").visible = false;
    G().start_tutorial = false;
}

void OfficeCore::_on_skip_pressed() {
    _play_sfx(OfficeSound::Accept);
    if (G().start_tutorial)
        _stop_tutorial();
    else
        _skip_ddd();
}

void OfficeCore::_on_skip_mouse_entered() {
    _play_sfx(OfficeSound::Select);
    n<engine::Button>("Camera/Text/Skip").text_style.outline_color = {0.5, 0.5, 0.5, 1};
}

void OfficeCore::_on_skip_mouse_exited() {
    n<engine::Button>("Camera/Text/Skip").text_style.outline_color = {0, 0, 0, 1};
}

void OfficeCore::_place_cleaning_agent() {
    _spawn_character(CHAR_DDD_AGENT);
    current_char = "DDD_Angent";
}

void OfficeCore::_agent_speaks_after_cleaning() {
    // The removed visitor has gone by now; the agent is the only one at the window.
    tree()->after(*this, 1.0, [this] {
        if (Visitor* agent = current_visitor()) {
            agent->change_current_text(0);
            text_selection();
        }
    });
}

void OfficeCore::_on_waiting_3312_timeout() {
    if (_cleaning_spares_visitor()) return;
    n("Camera/Text/Skip").visible = false;
    n<engine::Timer>("Waiting_3312").stop();
    auto& danger = *nodes_.danger_button;
    danger.set_pressed(false, false);
    danger.visible = true;
    if (Visitor* removed = current_visitor()) removed->delete_free();
    _place_cleaning_agent();
    _on_button_danger_pressed();
    on_neighbor_gone();
    _agent_speaks_after_cleaning();
}

void OfficeCore::_skip_ddd() {
    if (!is_3312_active) return;
    if (phone_->is_phone_UI_active) phone_->_end_call();
    if (_cleaning_spares_visitor()) {
        time_between_text_call_->stop();
        nodes_.dialogue->visible = false;
        phone_->text_on_call = {""};
        return;
    }
    // Taken before the agent is spawned, so that delete_free() below reaches the visitor being
    // removed and not the agent.
    Visitor* removed = current_visitor();
    _place_cleaning_agent();
    time_between_text_call_->stop();
    nodes_.dialogue->visible = false;
    n("Camera/Text/Skip").visible = false;
    phone_->text_on_call = {""};
    // Skip can come before the wait is over; left running, the timer would carry out the cleaning
    // a second time.
    n<engine::Timer>("Waiting_3312").stop();
    auto& danger = *nodes_.danger_button;
    danger.set_pressed(false, false);
    danger.visible = true;
    if (removed) removed->delete_free();
    _on_button_danger_pressed();
    on_neighbor_gone();
    _agent_speaks_after_cleaning();
}

}  // namespace game
