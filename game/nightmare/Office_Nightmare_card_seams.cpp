// Where the card game meets the night office: the text pacing's card-game outcomes, the rules'
// end, the farewell, and the impaling of the card-game clown when the D.D.D. is called on him.
// The office's own part of each is here; what belongs to the card game comes with it.
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/nightmare/Office_Nightmare.hpp"

namespace game {

bool Office_Nightmare::_card_game_holds_line() { return false; }

void Office_Nightmare::_card_game_after_lines() {}

void Office_Nightmare::skip_rules() {}

void Office_Nightmare::end_card_game() {}

bool Office_Nightmare::_card_clown_says_farewell() const { return false; }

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
