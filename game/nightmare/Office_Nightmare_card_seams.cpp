// Where the card game meets the night office: the text pacing's card-game outcomes, the rules'
// end, the farewell, the impaling of the card-game clown when the D.D.D. is called on him, and the
// desk put away for the match. The game's own part of each is the card table's.
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/nightmare/Office_Nightmare.hpp"

namespace game {

bool Office_Nightmare::_card_game_holds_line() { return cards_->keeps_speech_box(); }

void Office_Nightmare::_card_game_after_lines() { cards_->after_speech(); }

void Office_Nightmare::skip_rules() { cards_->end_rules(); }

void Office_Nightmare::end_card_game() { cards_->end_card_game(); }

bool Office_Nightmare::_card_clown_says_farewell() const {
    const Clownba* clown = clownba();
    return clown && clown->almost_last_text && cards_->phase() == CardPhase::Won;
}

void Office_Nightmare::pause_button_action(bool value) {
    if (!cards_->clownba_clean) return OfficeCore::pause_button_action(value);
    constexpr bool WHILE_PAUSED = true;
    if (!tree()->paused) {
        cards_->hide_for_pause();
        tree()->after(
            *this, 0.8, [this, value] { get("Camera/Pause_Button").visible = value; }, WHILE_PAUSED);
    } else {
        tree()->after(
            *this, 0.6,
            [this, value] {
                cards_->show_after_pause();
                get("Camera/Pause_Button").visible = value;
            },
            WHILE_PAUSED);
    }
}

Clownba* Office_Nightmare::clownba() const { return dynamic_cast<Clownba*>(current_visitor()); }

void Office_Nightmare::show_skip(bool visible) { get<engine::Node2D>("Camera/Text/Skip").visible = visible; }

void Office_Nightmare::clear_desk_for_cards() {
    _ui_disabled(true);
    // Only the papers that are open are put away: the secrets paper's own close does more (it moves
    // the paper and marks the secret found) than clearing the desk should.
    _on_exit_pressed();
    for (int f = 0; f < 3; ++f)
        if (get<engine::Node2D>(std::string("Camera/Folder_") + "ABC"[f]).visible)
            folders()._on_exit_pressed(f);
    if (get<engine::Node2D>("Camera/Morvasco").visible) _on_exit_morvasco_pressed();
    if (get<engine::Node2D>("Camera/Today_list").visible) _on_today_exit_pressed();
    for (const char* path :
         {"Background/Work_Area/Today_list/Today_List_Sprite", "Camera/Morvasco",
          "Background/Work_Area/Morvasco/Morvasco_Button", "Background/Danger/Button_Danger",
          "Background/Danger/Case_Close", "Background/Danger/Case_Open",
          "Background/Work_Area/Today_list/Today_List_Button", "Background/Work_Area/Checklists/Paper",
          "Background/Folder_A", "Background/Folder_B", "Background/Folder_C",
          "Background/Work_Area/Door_Access/Unlock", "Background/Work_Area/Door_Access/Lock",
          "Background/Work_Area/Phone_Body", "Background/Work_Area/Door_Access"})
        get<engine::Node2D>(path).visible = false;
    // The desk phone draws its own body and handset over the office's: all of it goes.
    phone().visible = false;
}

bool Office_Nightmare::_door_panel_shown() const { return get("Background/Work_Area/Door_Access").visible; }

bool Office_Nightmare::_cleaning_spares_visitor() {
    if (current_char != CLOWNBA) return false;
    _impale_card_clown();
    return true;
}

void Office_Nightmare::_impale_card_clown() {
    // The cleaning is over for the office; Global.is_3312_active stays set until the night's state
    // is reset. Nothing is counted and no agent comes: the clown stays the visitor at the window.
    is_3312_active = false;
    get("Camera/Text/Skip").visible = false;
    get<engine::Timer>("Waiting_3312").stop();
    get<engine::Button>("Background/Danger/Button_Danger").set_pressed(false, false);
    if (auto* clown = current_visitor()) clown->position = CHAR_AT_SPAWN_POS;
    // The alarm goes off and the shutter rises.
    _on_button_danger_pressed();
    cards_->impale();
}

void Office_Nightmare::_on_lines_ended(Visitor* visitor) {
    _card_game_after_lines();
    auto& g = G();
    if (is_3312_active || (g.start_tutorial && _door_panel_shown())) {
        OfficeCore::_on_lines_ended(visitor);
    } else if (g.start_tutorial) {
        // The card-game rules have ended: the first deal.
        g.start_tutorial = false;
        skip_rules();
    } else if (_card_clown_says_farewell()) {
        end_card_game();
    }
}

void Office_Nightmare::_on_skip_pressed() {
    if (!G().start_tutorial || _door_panel_shown()) return OfficeCore::_on_skip_pressed();
    // Skip during the card-game rules deals the first hand at once.
    _play_sfx(OfficeSound::Accept);
    skip_rules();
}

}  // namespace game
